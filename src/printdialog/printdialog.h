#pragma once

// The interface of the print module (libvorelle-print.so, beside the program).
// The system print dialog needs Qt's print support library, which would cost
// every start of the program if the program linked it; so the dialog lives in
// this small module, opened on the first "Print worksheet…" (see
// practice/printing.cpp). Plain C functions, looked up by name.

class QPagedPaintDevice;
class QWidget;

extern "C" {

// Draws the document on the printer; returns the pages drawn.
using VorellePaint = int (*)(QPagedPaintDevice* device, void* context);

// Whether the system knows at least one printer.
using VorelleHasPrinter = bool (*)();
inline constexpr const char* kVorelleHasPrinter = "vorelle_has_printer";

// Shows the system print dialog over `parent` (modal to it). When the user
// prints, calls `paint` with the chosen printer and returns the pages drawn;
// returns 0 when the user cancels, -1 when printing failed.
using VorellePrint = int (*)(QWidget* parent, const char* documentName, VorellePaint paint, void* context);
inline constexpr const char* kVorellePrint = "vorelle_print";
}
