#pragma once

#include <QString>
#include <QWidget>

class QFrame;

namespace sheets {

struct StudySheetDescription;

// A read-only table of organic compounds: a close button, column headings, a
// rule under them and one label per cell, rows on a fixed pitch with every
// second row in dark blue. The close button only hides the sheet; the close box
// unloads it (the window model sees to that).
class StudySheet : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StudySheet)

public:
    explicit StudySheet(const StudySheetDescription& description, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void closeClicked();

    QFrame* m_rule = nullptr;
};

// One of the six study sheets, by window kind ("Alcohols", "Aldehydes", ...).
QWidget* createStudySheet(const QString& kind);

} // namespace sheets
