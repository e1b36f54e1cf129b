#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdio>

// What the command line writes, and whether it arrived: every answer,
// message and JSON object passes here, so that one rule decides what may
// reach a terminal or a script.
namespace cli {

// The exit status when an answer or a file could not be written.
inline constexpr int kWriteFailed = 4;

// `text` on `stream` after forTerminal(): no control or invisible character
// reaches the terminal, only its escape (\x1B, \u202E).
void write(std::FILE* stream, const QString& text);
// Bytes as they are (a picture, CSV already made safe); a failure of stdout is kept.
void writeBytes(std::FILE* stream, const QByteArray& bytes);

// `object` as one line of JSON: every figure with at most 15 significant
// digits (numbers::formatGeneralC), every hidden character of a string
// (quoting::isHidden) as a JSON escape, a character beyond the basic plane as
// itself, a surrogate without its partner as the text \uD83D (JSON readers
// refuse a lone one). Ends with a line feed.
QByteArray jsonLine(const QJsonObject& object);

// True once a write to stdout failed.
bool stdoutFailed();

// Pushes what stdout still buffers, while a failure can still change the exit
// status; says on stderr when a write to stdout failed and returns at least
// kWriteFailed then.
int delivered(int status);

} // namespace cli
