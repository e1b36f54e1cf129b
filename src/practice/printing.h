#pragma once

#include "practice/worksheet.h"

#include <QString>

#include <optional>

class QWidget;

namespace practice {

// Where a worksheet goes: a PDF file the user names, and the system print
// dialog where a printer exists. The window asks through this seam; tests
// pass their own.
class WorksheetOutput {
public:
    virtual ~WorksheetOutput() = default;
    // The path the user chose for the PDF, or nothing when cancelled.
    virtual std::optional<QString> pdfPath(QWidget* owner, const QString& suggested) = 0;
    // Whether a printer exists (opens the print module on first use).
    virtual bool printerAvailable() = 0;
    // Offers the print dialog; the pages printed, 0 when cancelled, -1 on failure.
    virtual int print(QWidget* owner, const Worksheet& sheet) = 0;
};

// The desktop's: a file dialog, and the print module beside the program.
class DesktopWorksheetOutput final : public WorksheetOutput {
public:
    std::optional<QString> pdfPath(QWidget* owner, const QString& suggested) override;
    bool printerAvailable() override;
    int print(QWidget* owner, const Worksheet& sheet) override;
};

// The print module's file, beside the program.
QString printModulePath();

} // namespace practice
