#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// Fuzz input bytes as the text a user might have typed (UTF-8, invalid
// sequences become replacement characters as they would from a paste).
inline QString fuzzText(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Stops the run with a message libFuzzer records as a crash.
#define FUZZ_CHECK(condition)                                                          \
    do {                                                                               \
        if (!(condition)) {                                                            \
            fprintf(stderr, "check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            abort();                                                                   \
        }                                                                              \
    } while (false)
