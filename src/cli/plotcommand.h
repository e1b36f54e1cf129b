#pragma once

#include <QStringList>

// `vorelle plot X Y [--from Z --to Z] [--celsius] [--zero] [--svg FILE|--png FILE|--csv FILE]`
// and `vorelle plot --list`: the plot window's picture or data, without a window.
namespace cli {

// `operands` are the arguments after "plot". Returns the exit status: 0
// written, 2 a command line that cannot be understood, 4 the output could
// not be written.
int runPlot(char* argv[], const QStringList& operands);

// The help's line for the command.
QStringList plotHelpRow();

} // namespace cli
