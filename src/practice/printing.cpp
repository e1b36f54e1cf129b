#include "practice/printing.h"

#include "printdialog/printdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLibrary>
#include <QStandardPaths>

namespace practice {
namespace {

struct PrintModule {
    VorelleHasPrinter hasPrinter = nullptr;
    VorellePrint print = nullptr;
};

// Opened once, on first use; the module stays loaded (QLibrary never unloads
// on destruction) and is not opened at all until a worksheet is printed.
const PrintModule& printModule()
{
    static const PrintModule module = [] {
        QLibrary file(printModulePath());
        PrintModule entries;
        if (!file.load())
            return entries;
        entries.hasPrinter = reinterpret_cast<VorelleHasPrinter>(file.resolve(kVorelleHasPrinter));
        entries.print = reinterpret_cast<VorellePrint>(file.resolve(kVorellePrint));
        if (!entries.hasPrinter || !entries.print)
            entries = {};
        return entries;
    }();
    return module;
}

int paintSheet(QPagedPaintDevice* device, void* context)
{
    return paintWorksheet(*device, *static_cast<const Worksheet*>(context));
}

} // namespace

QString printModulePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libvorelle-print.so"));
}

std::optional<QString> DesktopWorksheetOutput::pdfPath(QWidget* owner, const QString& suggested)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString path = QFileDialog::getSaveFileName(owner, QCoreApplication::translate("Worksheet", "Save worksheet as PDF"), QDir(folder).filePath(suggested),
                                                      QCoreApplication::translate("Worksheet", "PDF files (*.pdf)"));
    if (path.isEmpty())
        return std::nullopt;
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf");
}

bool DesktopWorksheetOutput::printerAvailable()
{
    const PrintModule& module = printModule();
    return module.hasPrinter && module.hasPrinter();
}

int DesktopWorksheetOutput::print(QWidget* owner, const Worksheet& sheet)
{
    const PrintModule& module = printModule();
    if (!module.print)
        return -1;
    const QByteArray name = QCoreApplication::translate("Worksheet", "%1, seed %2").arg(worksheetTitle()).arg(sheet.seed).toUtf8();
    return module.print(owner, name.constData(), &paintSheet, const_cast<Worksheet*>(&sheet));
}

} // namespace practice
