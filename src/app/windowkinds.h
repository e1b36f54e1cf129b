#pragma once

#include "common/services.h"

namespace app {

class Forms;

// Registers every window kind of the program, once, with its caption, client
// size, border and placement.
void registerWindowKinds(Forms& forms, const services::Services& services);

} // namespace app
