// Times making a worksheet PDF of N questions of all four exercises, R times,
// each with its own seed, and prints the median and the extremes.
// Usage: worksheetbench [questions=40] [runs=25] [copy.pdf]
// With a third argument the last sheet is also written there, to read.

#include "practice/worksheet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv); // the PDF writer needs fonts
    const int questions = argc > 1 ? std::atoi(argv[1]) : 40;
    const int runs = std::max(1, argc > 2 ? std::atoi(argv[2]) : 25);
    const practice::Settings all{{practice::Exercise::ElementSymbols, practice::Exercise::MolarMass, practice::Exercise::Balancing,
                                  practice::Exercise::CompoundNames},
                                 practice::ElementGroup::All};
    QTemporaryDir folder;
    std::vector<double> milliseconds;
    int pages = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const practice::Worksheet sheet = practice::makeWorksheet(all, std::uint64_t(run + 1), questions);
        const QString reason = practice::writeWorksheetPdf(QDir(folder.path()).filePath(QStringLiteral("sheet.pdf")), sheet, &pages);
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!reason.isEmpty()) {
            std::fprintf(stderr, "the worksheet could not be written: %s\n", qPrintable(reason));
            return 1;
        }
    }
    if (argc > 3)
        practice::writeWorksheetPdf(QString::fromLocal8Bit(argv[3]), practice::makeWorksheet(all, std::uint64_t(runs), questions));
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("%d questions, %d pages, %d runs: median %.1f ms (min %.1f, max %.1f)\n", questions, pages, runs,
                milliseconds[milliseconds.size() / 2], milliseconds.front(), milliseconds.back());
    return 0;
}
