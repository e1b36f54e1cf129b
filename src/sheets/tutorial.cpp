#include "sheets/tutorial.h"

#include <QWidget>

namespace sheets {

QWidget* createTutorial(const QString&)
{
    return new QWidget; // placeholder until the tutorials are built
}

} // namespace sheets
