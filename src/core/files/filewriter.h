#pragma once

#include <QByteArrayView>
#include <QString>

// Writing a file the user named: every file the program writes (pictures,
// CSV, drawings, worksheets) goes through here, from the windows and the
// command line alike.
namespace files {

// Writes `bytes` to the file at `path`. Returns an empty text when every byte
// reached the file, otherwise the reason it did not, as the system gives it
// ("No space left on device", "File too large", "Permission denied").
//
// A regular file (or a path that names none yet) is written whole into a new
// file beside it, which then takes its name: a failure part-way leaves an
// existing file exactly as it was. A symbolic link keeps pointing where it
// did; the file it names is the one replaced. Anything that is not a regular
// file (a device, a named pipe, a terminal, /dev/stdout and the other
// streams under /dev and /proc) is written through, never replaced.
QString write(const QString& path, QByteArrayView bytes);

} // namespace files
