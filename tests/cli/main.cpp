#include "support/testmain.h"

VORELLE_TEST_MAIN_CORE()
