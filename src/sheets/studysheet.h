#pragma once

#include <QString>

class QWidget;

namespace sheets {

// One of the six study sheets, by window kind ("Alcohols", "Aldehydes", ...).
QWidget* createStudySheet(const QString& kind);

} // namespace sheets
