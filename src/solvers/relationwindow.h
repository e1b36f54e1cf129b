#pragma once

#include "common/services.h"
#include "core/measures/relations.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

namespace solvers {

// A calculator for relations where all quantities but one are known: each
// quantity has a box and a unit; "Calculate" fills the one empty box (or the
// box it filled last time, when that still shows its answer). One window may
// hold several relations, each with its own "Calculate". A failure is told in
// a message box and the boxes keep what they showed, as in the one-formula
// calculators; "Close" hides the window and keeps its text.
class RelationWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RelationWindow)

public:
    // `kind` is "gaslaw" or "solutions".
    RelationWindow(const QString& kind, services::Dialogs& dialogs, QString dataFolder = {}, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Section {
        relations::Relation relation = relations::Relation::IdealGas;
        std::vector<QLineEdit*> boxes{};
        std::vector<QComboBox*> units{};
        QLineEdit* formula = nullptr;   // the solute, for the molarity relation
        QLabel* molarMass = nullptr;
        int lastSolved = -1;            // the box the last answer went into
        QString lastAnswer{};           // and the text it was given
    };

    void calculateClicked(Section& section);
    std::optional<double> molarMassOf(Section& section);
    // Sets texts now, and again whenever the user picks another language.
    void say(std::function<void()> setTexts);

    services::Dialogs& m_dialogs;
    QString m_dataFolder;
    std::vector<Section> m_sections;
    std::vector<std::function<void()>> m_sayings;
};

// The kinds this class builds, with their captions and client sizes in twips.
struct RelationKind {
    const char* kind;
    const char* caption;
    QSize client;
};
const std::vector<RelationKind>& relationKinds();

QWidget* createRelationWindow(const QString& kind, services::Dialogs& dialogs);

} // namespace solvers
