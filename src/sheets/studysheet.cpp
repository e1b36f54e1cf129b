#include "sheets/studysheet.h"

#include <QWidget>

namespace sheets {

QWidget* createStudySheet(const QString&)
{
    return new QWidget; // placeholder until the study sheets are built
}

} // namespace sheets
