#pragma once

// Vorelle's second face: sub-commands that print in the terminal what the
// windows show. main() asks before any window or GUI object exists.
namespace cli {

// True when the arguments name a sub-command or one of the command line's own
// options (--help, --version, --json). Without arguments, or with options of
// the window toolkit (-platform, -session, ...), the windows start.
bool isCommandLine(int argc, char* argv[]);

// Runs the sub-command and returns the exit status: 0 when every query was
// answered, 1 when the reference data hold no answer to one, 2 for input that
// cannot be read (or a command line that cannot be understood), 3 when a
// reference file is missing or cannot be read; the worst of these when
// several queries end differently. 4 when stdout failed (a full disk, a closed
// stream): a message says so on stderr, and no later answer is attempted.
int run(int argc, char* argv[]);

} // namespace cli
