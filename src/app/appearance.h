#pragma once

namespace app {

// The look every window of the program is built for: the design's fonts mapped
// to installed ones, the default font, and frames drawn the classic way. Call
// once, after the QApplication exists and before the first window is built.
// The program, the screenshots tool and the window tests all start this way.
void applyProgramLook();

} // namespace app
