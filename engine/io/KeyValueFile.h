// The on-disk form shared by the preference store and the credential store: one JSON object whose
// members are 32-bit integers or texts, written crash-safely. A damaged file is moved aside, not lost.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/AtomicFile.h"

namespace engine {

using KeyValue = std::variant<int, std::string>;
using KeyValueMap = std::map<std::string, KeyValue, std::less<>>;

class KeyValueFile {
  public:
    // `label` names the store in log lines ("Preferences", "Credential store"); values never appear there.
    KeyValueFile(std::filesystem::path path, FileAccess access, std::string label)
        : path_(std::move(path)), access_(access), label_(std::move(label)) {}

    const std::filesystem::path& Path() const { return path_; }

    // The stored entries. A missing file gives none silently; an unreadable one logs an error; one that
    // is not such an object logs an error and is moved aside; each of these gives an empty map.
    KeyValueMap Load() const;
    // Replaces the file with the entries, creating its folder. Gives none on success, else the reason.
    std::optional<std::string> Save(const KeyValueMap& entries) const;
    // The file's text for the entries, and who may read it, for a writer of the caller's choosing.
    static std::string Encode(const KeyValueMap& entries);
    FileAccess access() const { return access_; }

  private:
    std::filesystem::path path_;
    FileAccess access_;
    std::string label_;
};

}  // namespace engine
