#pragma once

// The guard over the shipped reference files now lives with the other test
// helpers, so that every test folder can use it.
#include "support/shippedfiles.h"
