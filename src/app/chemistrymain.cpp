#include "app/chemistrymain.h"

#include "app/forms.h"
#include "app/languagechoice.h"
#include "app/mainpages.h"
#include "app/nuclidesmenu.h"
#include "app/tabstrip.h"
#include "common/geometry.h"
#include "common/taborder.h"
#include "common/terminationsignal.h"
#include "lookup/molarmasspage.h"
#include "periodic/periodicpage.h"
#include "plots/plotwindow.h"

#include <QCoreApplication>
#include <deployment.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QThread>
#include <QTimer>

namespace app {
namespace {

using controls::Kind;
using fonts::arial;

// The client area below the menu bar; with title and menu bars the outer
// window is 9315 twips high.
constexpr geometry::Twips kTabStrip{0, 0, 9375, 8535};
constexpr int kTabRows = 3;

enum class TabAction { Page, Window };

struct TabRow {
    const char* caption;
    const char* toolTip;
    TabAction action;
    const char* target; // page frame or window kind
};

// The strip's tabs in the order the strip numbers them.
constexpr TabRow kTabs[] = {
    {QT_TRANSLATE_NOOP("ChemistryMain", "Periodic Table"), QT_TRANSLATE_NOOP("ChemistryMain", "Activates the Periodic Table"), TabAction::Page, "Period"},
    {QT_TRANSLATE_NOOP("ChemistryMain", "Aromatic Hydrocarbons"), QT_TRANSLATE_NOOP("ChemistryMain", "Shows drawings of aromatic hydrocarbons"), TabAction::Page, "Aromatic"},
    {QT_TRANSLATE_NOOP("ChemistryMain", "Chem Equation Solvers"), "", TabAction::Page, "ChemSolve"},
    {QT_TRANSLATE_NOOP("ChemistryMain", "Chemistry Tutorials"), "", TabAction::Page, "Tutorials"},
    {QT_TRANSLATE_NOOP("ChemistryMain", "Compound Name Searcher"), QT_TRANSLATE_NOOP("ChemistryMain", "Search for names of coupounds at the click of a button"), TabAction::Window, "Compound"},
    {QT_TRANSLATE_NOOP("ChemistryMain", "Compound Symbol Searcher"), "", TabAction::Window, "Compound2"},
    {QT_TRANSLATE_NOOP("ChemistryMain", "Chemical Study Sheets"), QT_TRANSLATE_NOOP("ChemistryMain", "Opens the Chemical Study Sheets"), TabAction::Page, "Study"},
    {QT_TRANSLATE_NOOP("ChemistryMain", "Molar Mass Calculator"), QT_TRANSLATE_NOOP("ChemistryMain", "Activates Molar Mass Calculator"), TabAction::Page, "MolarMass"},
    {QT_TRANSLATE_NOOP("ChemistryMain", "Calculating Molar Weight"), "", TabAction::Page, "molarweight"},
    {QT_TRANSLATE_NOOP("ChemistryMain", "Measurement Conversion"), QT_TRANSLATE_NOOP("ChemistryMain", "Convert various units of measurement"), TabAction::Window, "distance"},
};

// The seven pages, bottom of the stack last: Period lies on top at start.
const controls::ControlSpec kPages[] = {
    {"Period", Kind::Frame, QT_TRANSLATE_NOOP("ChemistryMain", "Periodic Table"), {120, 1080, 9135, 7335}, arial(9.75).withBold(), 0x0000FF},
    {"Tutorials", Kind::Frame, QT_TRANSLATE_NOOP("ChemistryMain", "Chemistry Tutorials"), {120, 1080, 9135, 7335}, arial(9).withBold(), 0x0000C0},
    {"Study", Kind::Frame, QT_TRANSLATE_NOOP("ChemistryMain", "Chemical Study Sheets"), {120, 1080, 9015, 7335}, arial(9.75).withBold(), 0x0000FF},
    {"MolarMass", Kind::Frame, QT_TRANSLATE_NOOP("ChemistryMain", "Molar Mass Calculator"), {120, 1080, 9015, 7335}, arial(9.75).withBold(), 0x0000FF},
    {"molarweight", Kind::Frame, QT_TRANSLATE_NOOP("ChemistryMain", "Calculating Molar Weight"), {120, 1080, 9135, 7335}, arial(8.25).withBold(), 0x0000FF},
    {"Aromatic", Kind::Frame, QT_TRANSLATE_NOOP("ChemistryMain", "Aromatic Hydrocarbons"), {120, 1080, 9135, 7335}, arial(9).withBold(), 0x0000FF},
    {"ChemSolve", Kind::Frame, QT_TRANSLATE_NOOP("ChemistryMain", "Chemical Equation Solvers"), {120, 1080, 9135, 7335}, arial(9).withBold(), 0x0000FF},
};

// The pages buildStaticPage fills.
constexpr const char* kStaticPages[] = {"Tutorials", "Study", "ChemSolve", "molarweight", "Aromatic"};

bool isStaticPage(const QString& name)
{
    return std::any_of(std::begin(kStaticPages), std::end(kStaticPages),
                       [&](const char* page) { return name == QLatin1String(page); });
}

// The order in which the selection handler compares captions: the first match wins.
constexpr const char* kCaptionOrder[] = {
    "Periodic Table", "Compound Name Searcher", "Compound Symbol Searcher", "Chemistry Tutorials",
    "Molar Mass Calculator", "Chem Equation Solvers", "Chemical Study Sheets", "Calculating Molar Weight",
    "Aromatic Hydrocarbons", "Measurement Conversion",
};

// The menu bar's texts, by the object name of their menu or entry: made
// and remade (when the language changes) from here.
struct MenuText {
    const char* object;
    const char* text;
};
constexpr MenuText kMenuTexts[] = {
    {"mnuExit", QT_TRANSLATE_NOOP("ChemistryMain", "Exit")},
    {"mnuTech", QT_TRANSLATE_NOOP("ChemistryMain", "Support Forum")},
    {"mnuHelp", QT_TRANSLATE_NOOP("ChemistryMain", "Help")},
    {"mnuAbout", QT_TRANSLATE_NOOP("ChemistryMain", "About")},
    {"mnuView", QT_TRANSLATE_NOOP("ChemistryMain", "&View")},
    {"mnuPractice", QT_TRANSLATE_NOOP("ChemistryMain", "&Practice")},
    {"mnuPracticeOpen", QT_TRANSLATE_NOOP("ChemistryMain", "Practice and Worksheets…")},
};

QString menuText(const char* object)
{
    for (const MenuText& row : kMenuTexts)
        if (qstrcmp(row.object, object) == 0)
            return QCoreApplication::translate("ChemistryMain", row.text);
    Q_ASSERT_X(false, "menuText", object);
    return {};
}

QList<TabStrip::Tab> tabTexts()
{
    QList<TabStrip::Tab> tabs;
    for (const TabRow& row : kTabs)
        tabs.append({QCoreApplication::translate("ChemistryMain", row.caption),
                     *row.toolTip ? QCoreApplication::translate("ChemistryMain", row.toolTip) : QString()});
    return tabs;
}

// The "Practice" menu, after the designed menus: one entry that opens the
// practice window (built on first use; the menu itself is all start-up gets).
void addPracticeMenu(QMenuBar& bar, Forms& forms, QObject* context)
{
    QMenu* menu = bar.addMenu(menuText("mnuPractice"));
    menu->setObjectName(QStringLiteral("mnuPractice"));
    QAction* open = menu->addAction(menuText("mnuPracticeOpen"));
    open->setObjectName(QStringLiteral("mnuPracticeOpen"));
    QObject::connect(open, &QAction::triggered, context, [&forms] { forms.show(QStringLiteral("Practice")); });
}

// "Name and Draw…" in the View menu, made with the menu's other entries
// when it first opens; the window is built on first use.
void addNamingEntry(QMenu* view, Forms& forms)
{
    if (view->findChild<QAction*>(QStringLiteral("mnuNameDraw")))
        return;
    view->addSeparator();
    QAction* open = view->addAction(QCoreApplication::translate("app::ChemistryMain", "&Name and Draw…"));
    open->setObjectName(QStringLiteral("mnuNameDraw"));
    QObject::connect(open, &QAction::triggered, view, [&forms] { forms.show(QStringLiteral("NameDraw")); });
}

} // namespace

ChemistryMain::ChemistryMain(Forms& forms, const services::Services& services)
    : m_forms(forms)
    , m_services(services)
{
    setObjectName(QString::fromLatin1(kKind));
    setAttribute(Qt::WA_DeleteOnClose, false); // the window model decides when it goes
    auto* client = new QWidget(this);
    setCentralWidget(client);
    buildMenu();
    // Menus added to the design's come after its own, which keep their places.
    buildViewMenu();
    addPracticeMenu(*menuBar(), m_forms, this);
    buildTabStrip();
    buildPages();
}

ChemistryMain::~ChemistryMain() = default;

void ChemistryMain::buildMenu()
{
    QMenuBar* bar = menuBar();
    QAction* exit = bar->addAction(menuText("mnuExit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, [this] { m_forms.unloadAll(QString::fromLatin1(kKind)); });

    QAction* forum = bar->addAction(menuText("mnuTech"));
    forum->setObjectName(QStringLiteral("mnuTech"));
    connect(forum, &QAction::triggered, this,
            [this] { m_services.shell.open(this, QString::fromUtf8(deployment::kSupportForumUrl)); });

    QMenu* help = bar->addMenu(menuText("mnuHelp"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* about = help->addAction(menuText("mnuAbout"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, [this] { m_forms.show(QStringLiteral("About")); });
}

void ChemistryMain::buildViewMenu()
{
    // At start only an empty menu; its entries are made when it first opens
    // (pointer, keyboard or assistive technology), so the window maps as soon
    // as without it. A real menu from the start, so Alt+V and the arrow keys
    // along the menu bar open it like the designed "Help".
    QMenu* view = menuBar()->addMenu(menuText("mnuView"));
    view->setObjectName(QStringLiteral("mnuView"));
    view->menuAction()->setObjectName(QStringLiteral("mnuViewEntry"));
    connect(view, &QMenu::aboutToShow, this, [this, view] {
        m_periodicPage->fillViewMenu(view);
        addNuclideEntries(view, m_forms, *m_periodicPage);
        addViewWindows(view);
        addNamingEntry(view, m_forms);
        addLanguageMenu(view, m_forms, m_services.dialogs);
    });
}

void ChemistryMain::addViewWindows(QMenu* view)
{
    if (view->findChild<QAction*>(QStringLiteral("mnuPlot")))
        return;
    view->addSeparator();
    QAction* plot = view->addAction(tr("&Plot properties…"));
    plot->setObjectName(QStringLiteral("mnuPlot"));
    // Shown once the menu has closed, so the new window keeps the activation
    // the closing menu would hand back to this one.
    connect(plot, &QAction::triggered, this, [this] {
        QTimer::singleShot(0, this, [this] { m_forms.show(QString::fromLatin1(plots::PlotWindow::kKind)); });
    });
}

void ChemistryMain::showElement(int atomicNumber)
{
    const auto periodic = std::find_if(std::begin(kTabs), std::end(kTabs),
                                       [](const TabRow& row) { return QLatin1String(row.target) == QLatin1String("Period"); });
    if (visiblePage() != QLatin1String("Period"))
        m_tabStrip->selectTab(int(periodic - std::begin(kTabs)));
    m_periodicPage->showElement(atomicNumber);
}

void ChemistryMain::showElementIn(Forms& forms, int atomicNumber)
{
    if (auto* main = forms.instanceAs<ChemistryMain>(QString::fromLatin1(kKind)))
        main->showElement(atomicNumber);
}

void ChemistryMain::retranslate()
{
    for (const MenuText& row : kMenuTexts) {
        const QString name = QString::fromLatin1(row.object);
        if (auto* menu = menuBar()->findChild<QMenu*>(name))
            menu->setTitle(menuText(row.object));
        else if (auto* action = findChild<QAction*>(name))
            action->setText(menuText(row.object));
    }
    // The View menu's window entries, made when the menu first opened.
    static const struct {
        const char* object;
        const char* context;
        const char* text;
    } kViewEntries[] = {
        {"mnuIsotopes", "app::ViewMenu", "Isotopes…"},
        {"mnuNuclideChart", "app::ViewMenu", "Chart of the Nuclides…"},
        {"mnuDecay", "app::ViewMenu", "Radioactive Decay…"},
        {"mnuPlot", "app::ChemistryMain", "&Plot properties…"},
        {"mnuNameDraw", "app::ChemistryMain", "&Name and Draw…"},
    };
    for (const auto& entry : kViewEntries)
        if (auto* action = findChild<QAction*>(QLatin1String(entry.object)))
            action->setText(QCoreApplication::translate(entry.context, entry.text));
    m_tabStrip->setAccessibleName(QCoreApplication::translate("ChemistryMain", "Pages"));
    m_tabStrip->setCaptions(tabTexts());
    if (m_periodicPage)
        m_periodicPage->retranslate();
}

void ChemistryMain::buildTabStrip()
{
    m_tabStrip = new TabStrip(centralWidget());
    m_tabStrip->setObjectName(QStringLiteral("TabStrip1"));
    m_tabStrip->setAccessibleName(QCoreApplication::translate("ChemistryMain", "Pages"));
    m_tabStrip->setFont(arial(8.25).withBold().toQFont());
    m_tabStrip->setGeometry(geometry::pixels(kTabStrip));
    m_tabStrip->setTabs(tabTexts());
    // The designed strip holds its ten tabs in three rows.
    m_tabStrip->setMinimumRows(kTabRows);
    connect(m_tabStrip, &TabStrip::tabSelected, this, &ChemistryMain::tabSelected);
}

void ChemistryMain::buildPages()
{
    controls::buildInto(centralWidget(), kPages, m_controls, "ChemistryMain");
    // Stack the pages in table order with Period on top; each page is opaque,
    // so only the top one shows while all are still visible.
    for (auto it = std::rbegin(kPages); it != std::rend(kPages); ++it) {
        QWidget* pageFrame = m_controls.widget(QString::fromLatin1(it->name));
        pageFrame->setAutoFillBackground(true);
        pageFrame->raise();
    }

    // The periodic table is in view at start; the pages under it are filled on
    // first use. Element buttons enter symbols in the calculator's box, which
    // builds the calculator page if it is not there yet.
    m_periodicPage = std::make_unique<periodic::PeriodicPage>(pageFrame(QStringLiteral("Period")),
                                                              [this] { return molarMassPage().symbolBox(); });
    m_builtPages << QStringLiteral("Period");
    connect(m_periodicPage.get(), &periodic::PeriodicPage::isotopesRequested, this, [this](int z) { showIsotopes(m_forms, z); });
    // The stack looks the same with the empty pages under the periodic table
    // hidden, and a screen reader then finds only the page in view.
    hideCoveredPages();
}

lookup::MolarMassPage& ChemistryMain::molarMassPage()
{
    ensurePage(QStringLiteral("MolarMass"));
    return *m_molarMassPage;
}

void ChemistryMain::ensurePage(const QString& name)
{
    if (m_builtPages.contains(name) || !pageNames().contains(name))
        return;
    m_builtPages << name;
    QGroupBox* frame = pageFrame(name);
    if (name == QLatin1String("MolarMass"))
        m_molarMassPage = std::make_unique<lookup::MolarMassPage>(frame, m_services.dialogs);
    else if (isStaticPage(name))
        buildStaticPage(*centralWidget(), m_forms, m_controls, name);
    // Controls made inside a frame that is already on screen stay hidden until
    // shown; the ones no builder hid show as if they had been there from start.
    if (frame->isVisible()) {
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        }
    }
    hideCoveredPages();
    taborder::applyReadingOrder(this); // the new controls join the Tab order where they stand
}

void ChemistryMain::hideCoveredPages()
{
    const QString inView = visiblePage();
    for (const QString& pageName : pageNames()) {
        if (pageName != inView)
            pageFrame(pageName)->hide();
    }
}

QGroupBox* ChemistryMain::pageFrame(const QString& name) const
{
    return qobject_cast<QGroupBox*>(m_controls.widget(name));
}

QGroupBox* ChemistryMain::page(const QString& name)
{
    ensurePage(name);
    return pageFrame(name);
}

const controls::ControlSet& ChemistryMain::controlSet()
{
    for (const QString& name : pageNames())
        ensurePage(name);
    return m_controls;
}

QStringList ChemistryMain::pageNames() const
{
    QStringList names;
    for (const controls::ControlSpec& row : kPages)
        names << QString::fromLatin1(row.name);
    return names;
}

QString ChemistryMain::visiblePage() const
{
    // Pages lie at one place; the one in view is the topmost visible one.
    const QObjectList children = centralWidget()->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* frame = qobject_cast<QGroupBox*>(*it);
        if (frame && !frame->isHidden() && pageNames().contains(frame->objectName()))
            return frame->objectName();
    }
    return {};
}

// The strip reports which tab was selected; what that means is this window's
// to decide, from its own table, without asking the strip back.
void ChemistryMain::tabSelected(int index)
{
    if (index < 0 || index >= int(std::size(kTabs)))
        return;
    const QString caption = QString::fromUtf8(kTabs[index].caption);
    for (const char* candidate : kCaptionOrder) {
        if (caption != QLatin1String(candidate))
            continue;
        const auto row = std::find_if(std::begin(kTabs), std::end(kTabs),
                                      [&](const TabRow& r) { return caption == QLatin1String(r.caption); });
        if (row->action == TabAction::Page)
            showPage(QString::fromLatin1(row->target));
        else
            m_forms.show(QString::fromLatin1(row->target));
        return;
    }
}

void ChemistryMain::showPage(const QString& name)
{
    for (const QString& pageName : pageNames())
        pageFrame(pageName)->setVisible(pageName == name);
    ensurePage(name);
}

void ChemistryMain::closeEvent(QCloseEvent* event)
{
    // The unload-query step: every other window goes first, hidden ones included.
    m_forms.unloadAll(QString::fromLatin1(kKind));
    event->accept();
}

namespace {

// Ends every open menu and modal dialog (message box, file or print dialog) as
// its Cancel or Escape does. Returns whether any was open.
bool endModalDialogs()
{
    bool ended = false;
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        ended = true;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
        ended = true;
    }
    return ended;
}

// Unloads the main window once no modal dialog is open and the event loops the
// dialogs ran have returned. The main window must not go while a dialog's own
// loop is still on the stack: the dialog (its child, often an object on that
// loop's stack frame) would be destroyed under it.
void unloadMainAfterDialogs(Forms& forms, int dialogLoopLevel, int triesLeft)
{
    const int level = QThread::currentThread()->loopLevel();
    if (endModalDialogs())
        dialogLoopLevel = std::max(dialogLoopLevel, level);
    // A dialog shown without a loop of its own (open()) leaves the level as it
    // was; after a few turns of the loop the main window goes all the same.
    if (dialogLoopLevel > 0 && level >= dialogLoopLevel && triesLeft > 0) {
        QTimer::singleShot(10, &forms, [&forms, dialogLoopLevel, triesLeft] {
            unloadMainAfterDialogs(forms, dialogLoopLevel, triesLeft - 1);
        });
        return;
    }
    forms.unload(QString::fromLatin1(ChemistryMain::kKind));
}

} // namespace

void closeMainOnTermination(Forms& forms, services::TerminationSignal& termination)
{
    QObject::connect(&termination, &services::TerminationSignal::requested, &forms,
                     [&forms] { unloadMainAfterDialogs(forms, 0, 100); });
}

} // namespace app
