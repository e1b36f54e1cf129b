// The floor: what any Qt window of Vorelle's size costs to start. A menu bar,
// a tab widget of ten tabs and 150 buttons, nothing else.

#include <QApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addAction(QStringLiteral("Exit"), &window, &QWidget::close);
    window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About"));
    auto* tabs = new QTabWidget;
    constexpr int kTabs = 10;
    constexpr int kButtonsPerTab = 15;
    for (int t = 0; t < kTabs; ++t) {
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        for (int b = 0; b < kButtonsPerTab; ++b)
            grid->addWidget(new QPushButton(QStringLiteral("Button %1").arg(t * kButtonsPerTab + b)), b / 5, b % 5);
        tabs->addTab(page, QStringLiteral("Tab %1").arg(t + 1));
    }
    window.setCentralWidget(tabs);
    window.setFixedSize(622, 621);
    window.show();
    return QApplication::exec();
}
