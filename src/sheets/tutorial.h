#pragma once

#include <QString>

class QWidget;

namespace sheets {

// One of the two tutorial windows ("Matterphases", "Balancechem").
QWidget* createTutorial(const QString& kind);

} // namespace sheets
