#include "app/about.h"

#include <QWidget>

namespace app {

QWidget* createAboutWindow(services::Shell&)
{
    return new QWidget; // placeholder until the About window is built
}

} // namespace app
