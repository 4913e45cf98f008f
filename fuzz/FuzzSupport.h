// What every fuzz target shares: a log that stays quiet and does not grow with the run, and a
// scratch file for the readers that take a path rather than bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

// Call first for every input: silences the log's echo and empties its capture, which would
// otherwise hold every line of a run of millions of inputs.
void BeginInput();

// The input's bytes as a file named `name` in a folder of this process's own, emptied each time.
std::filesystem::path ScratchFile(std::string_view name, std::span<const uint8_t> bytes);

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
