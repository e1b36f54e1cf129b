#include "common/services.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace services {

void MessageBoxDialogs::information(QWidget* owner, const QString& title, const QString& text)
{
    // Plain text always: a typed "<h1>" or a stored "<img>" is shown as the
    // characters it is, never interpreted.
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void DesktopShell::open(QWidget*, const QString& address)
{
    // openUrl hands the address to the desktop's opener and returns at once; a
    // failure (no browser, no mail program) is deliberately not reported.
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace services
