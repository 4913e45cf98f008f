// The protected credential store: text entries by key (the game-server token) in a file of their own
// that only the owner can read, written at once on every change. Values are never logged.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/KeyValueFile.h"

namespace engine {

class SecureStore {
  public:
    // Loads the file and closes it to other users when it was left open to them.
    explicit SecureStore(std::filesystem::path file);

    std::optional<std::string> Get(std::string_view key) const;
    // Both write the file at once; false (and an error log without the value) when that fails, in
    // which case the entry still changes for the rest of the run.
    bool Set(std::string_view key, std::string_view value);
    bool Delete(std::string_view key);

  private:
    bool Save();

    KeyValueFile file_;
    KeyValueMap entries_;
};

}  // namespace engine
