#include "printdialog/printdialog.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

extern "C" {

Q_DECL_EXPORT bool vorelle_has_printer()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

Q_DECL_EXPORT int vorelle_print(QWidget* parent, const char* documentName, VorellePaint paint, void* context)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(documentName));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("PrintDialog", "Print worksheet"));
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    const int pages = paint(&printer, context);
    return pages > 0 ? pages : -1;
}
}
