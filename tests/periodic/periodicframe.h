#pragma once

#include "common/geometry.h"

#include <QGroupBox>
#include <QWidget>

namespace testsupport {

// The main window's periodic table frame as the page is built into it: a
// window of the main window's client size holding the frame "Period" at its
// place.
inline QGroupBox* periodicFrame(QWidget* window)
{
    window->resize(geometry::pixelSize(9330, 8535));
    auto* frame = new QGroupBox(QStringLiteral("Periodic Table"), window);
    frame->setObjectName(QStringLiteral("Period"));
    frame->setGeometry(geometry::pixels({120, 1080, 9135, 7335}));
    return frame;
}

} // namespace testsupport
