#pragma once

#include "common/services.h"

class QWidget;

namespace app {

// The About window: the program's name, version, maker's links and disclaimer.
QWidget* createAboutWindow(services::Shell& shell);

} // namespace app
