// The two values that the game keeps in the .NET binary object stream format: one boxed 32-bit integer
// (the version file, 54 bytes) and one byte array. Bytes travel as std::string, like every file here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Nrbf {
  public:
    static std::string WriteInt32(std::int32_t value);
    static std::string WriteByteArray(std::string_view bytes);

    // Any stream that is not exactly the form that the writers give (cut short, other records, other
    // types, bytes after the end) gives none, with the reason in *error when given, else in the error log.
    static std::optional<std::int32_t> ReadInt32(std::string_view stream, std::string* error = nullptr);
    static std::optional<std::string> ReadByteArray(std::string_view stream, std::string* error = nullptr);
};

}  // namespace engine
