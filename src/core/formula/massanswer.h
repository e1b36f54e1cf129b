#pragma once

#include <QString>

#include <cstdint>
#include <variant>

// What a question for an element's atomic mass is answered with. The formula
// mass asks it and the reference files (core/compounds) answer it, so the
// answer is declared here, below both: the formula room needs nothing of the
// rooms above it.
namespace refdb {

// Failure numbers of our own; the database engine's are its result codes (positive).
inline constexpr std::int32_t kDriverMissing = -1;
inline constexpr std::int32_t kEmptyValue = -2;
inline constexpr std::int32_t kNotANumber = -3;
inline constexpr std::int32_t kNotAFile = -4; // a folder, named pipe, device or socket where the file should be
inline constexpr std::int32_t kNotATable = -5; // a view (or index, trigger) in the table's place
inline constexpr std::int32_t kTooSlow = -6;   // the question took longer than the time limit
inline constexpr std::int32_t kInUse = 5;      // the engine's "busy": another program holds the file

struct NoMatch {};
struct Failure {
    QString description;
    std::int32_t number = 0;
};

} // namespace refdb

namespace lookups {

// An atomic mass, no element of that symbol, or a failure to read it.
using MassAnswer = std::variant<double, refdb::NoMatch, refdb::Failure>;

} // namespace lookups
