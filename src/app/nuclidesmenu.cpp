#include "app/nuclidesmenu.h"

#include "app/forms.h"
#include "nuclides/isotopeswindow.h"
#include "nuclides/nuclidewindows.h"
#include "periodic/periodicpage.h"

#include <QCoreApplication>
#include <QMenu>

namespace app {

void addNuclideEntries(QMenu* view, Forms& forms, const periodic::PeriodicPage& page)
{
    if (view->findChild<QAction*>(QStringLiteral("mnuIsotopes")))
        return;
    view->addSeparator();
    const auto entry = [&](const char* name, const QString& caption, auto opened) {
        QAction* action = view->addAction(caption);
        action->setObjectName(QLatin1String(name));
        QObject::connect(action, &QAction::triggered, view, opened);
    };
    entry("mnuIsotopes", QCoreApplication::translate("app::ViewMenu", "Isotopes…"),
          [&forms, &page] { showIsotopes(forms, page.shownAtomicNumber()); });
    entry("mnuNuclideChart", QCoreApplication::translate("app::ViewMenu", "Chart of the Nuclides…"),
          [&forms] { forms.show(QString::fromLatin1(nucleus::kChartKind)); });
    entry("mnuDecay", QCoreApplication::translate("app::ViewMenu", "Radioactive Decay…"),
          [&forms] { forms.show(QString::fromLatin1(nucleus::kDecayKind)); });
}

void showIsotopes(Forms& forms, int atomicNumber)
{
    auto* window = qobject_cast<nucleus::IsotopesWindow*>(forms.show(QString::fromLatin1(nucleus::kIsotopesKind)));
    if (window && atomicNumber > 0)
        window->showElement(atomicNumber);
}

} // namespace app
