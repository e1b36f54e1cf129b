#pragma once

#include "nuclides/nuclidesource.h"

#include <QTreeWidget>

namespace nucleus {

// A decay chain as a list: each step's nuclide, how it decays, its half-life
// and the share of the branch followed, down to the stable end.
class DecayChainView final : public QTreeWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DecayChainView)

public:
    enum Column { Nuclide, Mode, HalfLife, Branch, Columns };

    explicit DecayChainView(QWidget* parent = nullptr);
    void showChain(const Chain& chain);
    // The list's name and headings in the language now installed; the rows
    // are the owner's to show again.
    void retranslate();
};

} // namespace nucleus
