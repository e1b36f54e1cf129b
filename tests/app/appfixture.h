#pragma once

// The program's real window kinds, registered with recording services, and the
// main window shown as at start-up.

#include "app/chemistrymain.h"
#include "app/tabstrip.h"
#include "support/programwindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace apptest {

struct Program : testsupport::ProgramWindows {
    app::ChemistryMain* main = qobject_cast<app::ChemistryMain*>(forms.show(QStringLiteral("ChemistryMain")));

    // Clicks the tab with this caption, as a user does.
    void clickTab(const QString& caption) const
    {
        app::TabStrip* strip = main->tabStrip();
        for (int i = 0; i < strip->count(); ++i) {
            if (strip->caption(i) == caption) {
                QTest::mouseClick(strip->tabButton(i), Qt::LeftButton);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no tab ") + caption));
    }

    QAction* menuAction(const QString& name) const { return main->menuBar()->findChild<QAction*>(name); }

    // The button a user sees on a page: its name and, for arrays, its index.
    QAbstractButton* button(const QString& page, const QString& name, int index) const
    {
        const QList<QAbstractButton*> candidates = main->page(page)->findChildren<QAbstractButton*>(name);
        for (QAbstractButton* candidate : candidates) {
            const QVariant property = candidate->property("index");
            if ((index < 0 && !property.isValid()) || (property.isValid() && property.toInt() == index))
                return candidate;
        }
        return nullptr;
    }

    QStringList visiblePages() const
    {
        QStringList visible;
        for (const QString& name : main->pageNames()) {
            if (main->page(name)->isVisible())
                visible << name;
        }
        return visible;
    }
};

} // namespace apptest
