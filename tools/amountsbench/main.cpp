// amountsbench: the time from a changed amount to every row of a six-species
// equation answered (2KMnO4 + 16HCl -> 2KCl + 2MnCl2 + 8H2O + 5Cl2), as the
// median of many changes: once through the balancer window (boxes read, rows,
// limiting reagent, percent yield and working written) and once in the core
// alone (amounts to moles, every row's text, the working).
//
//   amountsbench <folder with Elements.mdb> [changes, default 10000]

#include "common/services.h"
#include "core/reactions/stoichiometry.h"
#include "solvers/balancerwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

class SilentDialogs final : public services::Dialogs {
public:
    void information(QWidget*, const QString&, const QString& text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
};

double medianMicroseconds(int calls, const std::function<void(int)>& call)
{
    std::vector<qint64> times(static_cast<std::size_t>(calls));
    QElapsedTimer timer;
    for (int i = 0; i < calls; ++i) {
        timer.start();
        call(i);
        times[std::size_t(i)] = timer.nsecsElapsed();
    }
    auto middle = times.begin() + std::ptrdiff_t(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return double(*middle) / 1000.0;
}

QString amountText(int i)
{
    return QString::number(10 + i % 97) + QStringLiteral(".0");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: amountsbench <folder with Elements.mdb> [changes]\n");
        return 2;
    }
    // The window reads Elements.mdb from the program folder, as the program does:
    // a copy goes beside this tool when none is there.
    const QString source = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Elements.mdb"));
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Elements.mdb"));
    if (!QFile::exists(beside) && !QFile::copy(source, beside)) {
        std::fprintf(stderr, "cannot copy %s beside the tool\n", qPrintable(source));
        return 2;
    }
    const int changes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;

    SilentDialogs dialogs;
    std::unique_ptr<QWidget> window(solvers::createBalancerWindow(dialogs));
    window->show();
    auto* equation = window->findChild<QLineEdit*>(QStringLiteral("txtEquation"));
    equation->setText(QStringLiteral("KMnO4 + HCl -> KCl + MnCl2 + H2O + Cl2"));
    window->findChild<QPushButton*>(QStringLiteral("cmdBalance"))->click();
    QLineEdit* amount = nullptr;
    QLineEdit* lastRow = nullptr;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->objectName() == QLatin1String("txtAmount") && box->property("index").toInt() == 0)
            amount = box;
        if (box->objectName() == QLatin1String("txtAnswer") && box->property("index").toInt() == 5)
            lastRow = box;
    }
    if (!amount || !lastRow) {
        std::fprintf(stderr, "the equation was not balanced into six rows\n");
        return 1;
    }
    const double windowMedian = medianMicroseconds(changes, [&](int i) { amount->setText(amountText(i)); });
    std::printf("window, amount changed to all six rows answered: median %.1f us over %d changes (last row: %s)\n", windowMedian, changes,
                qPrintable(lastRow->text()));

    // The same arithmetic and texts without widgets.
    const std::vector<stoichiometry::Species> species = {
        {"KMnO4", "2", 158.032, true}, {"HCl", "16", 36.458, true}, {"KCl", "2", 74.548, false},
        {"MnCl2", "2", 125.838, false}, {"H2O", "8", 18.015, false}, {"Cl2", "5", 70.9, false}};
    const std::vector<stoichiometry::Display> displays(species.size());
    QString sink;
    const double coreMedian = medianMicroseconds(changes, [&](int i) {
        std::vector<std::optional<stoichiometry::Amount>> amounts(species.size());
        amounts[0] = stoichiometry::Amount{10.0 + i % 97, stoichiometry::Unit::Grams, 0, 3};
        const auto outcome = stoichiometry::compute(species, amounts);
        const auto& result = std::get<stoichiometry::Result>(outcome);
        for (std::size_t row = 0; row < species.size(); ++row)
            sink = stoichiometry::rowText(result, species, row, displays[row]);
        sink = stoichiometry::working(result, species, amounts, displays);
    });
    std::printf("core, amounts to every row's text and the working: median %.1f us over %d changes\n", coreMedian, changes);
    return 0;
}
