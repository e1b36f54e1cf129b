#include "plots/plotwindow.h"

#include "common/services.h"
#include "core/files/filewriter.h"
#include "plots/drawing/plotpicture.h"
#include "plots/plotview.h"

#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

// What leaves the plot window: the picture and the points as files (PNG,
// SVG, CSV, through the one file writer) and on the clipboard.
namespace plots {
namespace {

QString fromLatin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

PlotPicture PlotWindow::picture() const
{
    return PlotPicture(m_view->data(), QSizeF(m_view->size()), {font(), locale(), fromZero(), true});
}

QImage PlotWindow::image(qreal scale) const
{
    return renderImage(picture(), scale);
}

QString PlotWindow::savePng(const QString& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image(m_resolution->currentData().toInt()).save(&buffer, "PNG"))
        return tr("The picture could not be made.");
    return files::write(path, png);
}

QString PlotWindow::saveSvg(const QString& path)
{
    return files::write(path, picture().svg());
}

QString PlotWindow::saveCsv(const QString& path)
{
    return files::write(path, plotting::csvText(m_view->data()).toUtf8());
}

void PlotWindow::save(const QString& caption, const QString& extension, const QString& filter,
                      const std::function<QString(const QString&)>& write)
{
    const plotting::PlotRequest shown = request();
    const QString suggested = QStringLiteral("%1-%2.%3")
                                  .arg(fromLatin1(plotting::quantityInfo(shown.y).key), fromLatin1(plotting::quantityInfo(shown.x).key), extension);
    const auto finish = [this, extension, write](QString path) {
        if (path.isEmpty())
            return; // cancelled
        if (!path.endsWith(u'.' + extension, Qt::CaseInsensitive))
            path += u'.' + extension;
        const QString reason = write(path);
        if (reason.isEmpty())
            m_status->setText(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
        else
            //: %1 the file, %2 the reason ("No space left on device")
            m_dialogs.information(this, windowTitle(), tr("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), reason));
    };
    if (m_askPath) {
        finish(m_askPath(this, caption, suggested, filter));
        return;
    }
    // The desktop's file dialog, shown without a loop of its own: the press
    // returns at once, and the file is written when a name is chosen.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    auto* dialog = new QFileDialog(this, caption, QDir(folder).filePath(suggested), filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    connect(dialog, &QFileDialog::fileSelected, this, finish);
    dialog->open();
}

void PlotWindow::copy()
{
    if (m_tabs->currentWidget() == m_table && m_table->selectionModel()->hasSelection()) {
        copyTableSelection();
        return;
    }
    auto* mime = new QMimeData;
    mime->setImageData(image(m_resolution->currentData().toInt()));
    mime->setText(plotting::csvText(m_view->data()));
    QGuiApplication::clipboard()->setMimeData(mime);
    m_status->setText(tr("Plot copied"));
}

void PlotWindow::copyTableSelection()
{
    // The selected rows as tab-separated text with the header, as spreadsheets paste it.
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    QStringList header;
    for (int column = 0; column < m_model->columnCount(); ++column)
        header << m_model->horizontalHeaderItem(column)->text();
    lines << header.join(u'\t');
    for (const int row : rows) {
        QStringList cells;
        for (int column = 0; column < m_model->columnCount(); ++column)
            cells << m_model->item(row, column)->text();
        lines << cells.join(u'\t');
    }
    QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
}

} // namespace plots
