#pragma once

// The main of a window test executable: a GUI application with the look the
// program starts with, so every window is measured and drawn as users see it.

#include "app/appearance.h"
#include "support/testmain.h"

#include <QApplication>

#define VORELLE_TEST_MAIN()                         \
    int main(int argc, char** argv)                 \
    {                                               \
        QApplication app(argc, argv);               \
        app::applyProgramLook();                    \
        return testsupport::runAll(argc, argv);     \
    }
