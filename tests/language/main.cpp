#include "support/guitestmain.h"

VORELLE_TEST_MAIN()
