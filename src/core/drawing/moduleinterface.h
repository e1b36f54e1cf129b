#pragma once

// The interface of the drawing module (libvorelle-draw.so, beside the program).
// Skeletal drawings come from RDKit, a large library that would cost every
// start of the program if the program linked it; so the drawing lives in this
// small module, opened on the first drawing (see drawing.cpp). Plain C
// functions, looked up by name; every text passed is UTF-8.

extern "C" {

// Results of the module's functions.
enum VorelleDrawResult : int {
    kVorelleDrawn = 0,
    kVorelleUnreadableSmiles = 1, // RDKit could not read the SMILES string
    kVorelleDrawFailed = 2,       // anything else went wrong (the reason is in *out)
};

// Draws the skeletal formula of `smiles` as an SVG document into *svgOut
// (NUL-terminated, released with vorelle_draw_free). `locants` holds one
// entry per atom of the SMILES string, in its order: the locant written beside
// that atom, or 0 for none; `count` 0 (and `locants` null) draws no locants.
// On failure *svgOut holds the reason.
using VorelleDrawSvg = int (*)(const char* smiles, const int* locants, int count, char** svgOut);
inline constexpr const char* kVorelleDrawSvg = "vorelle_draw_svg";

// Renders an SVG document as a PNG image `scale` times its own size, on white,
// into *pngOut (*pngSize bytes, released with vorelle_draw_free). Needs the
// GUI application object (the text is drawn with the system's fonts).
using VorelleRenderPng = int (*)(const char* svg, double scale, char** pngOut, int* pngSize);
inline constexpr const char* kVorelleRenderPng = "vorelle_render_png";

// Releases what the functions above handed out.
using VorelleDrawFree = void (*)(char* data);
inline constexpr const char* kVorelleDrawFree = "vorelle_draw_free";
}
