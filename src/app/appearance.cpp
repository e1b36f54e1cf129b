#include "app/appearance.h"

#include "app/classicstyle.h"
#include "common/fonts.h"

#include <QApplication>

namespace app {

void applyProgramLook()
{
    fonts::installSubstitutions();
    QApplication::setFont(fonts::defaultFont());
    ClassicStyle::install();
}

} // namespace app
