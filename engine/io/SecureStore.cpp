// The protected credential store.
#include "engine/io/SecureStore.h"

#include <sys/stat.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The mask 077 picks the permission bits of group and others: 0644 leaves 044 and is narrowed to
// 0600, while 0600 leaves 0 and is not touched. When stat fails, as for a file that does not exist
// yet, there is nothing to narrow.
void CloseToOthers(const std::filesystem::path& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || (info.st_mode & 077) == 0) return;
    if (chmod(path.c_str(), 0600) != 0)
        Log::Error("Credential store " + path.string() + " is readable by others");
}

}  // namespace

SecureStore::SecureStore(std::filesystem::path file)
    : file_(std::move(file), FileAccess::OwnerOnly, "Credential store") {
    // Comes before Load, so the permissions are narrowed before the contents are read.
    CloseToOthers(file_.Path());
    for (auto& [key, value] : file_.Load()) {
        // Only texts belong here; anything else is dropped at the next write.
        if (auto* text = std::get_if<std::string>(&value)) entries_.emplace(key, std::move(*text));
    }
}

std::optional<std::string> SecureStore::Get(std::string_view key) const {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) return std::nullopt;
    // std::get throws on another kind of value; the constructor and Set put only texts into
    // entries_, and both must keep to that.
    return std::get<std::string>(entry->second);
}

bool SecureStore::Set(std::string_view key, std::string_view value) {
    auto entry = entries_.find(key);
    if (entry != entries_.end()) {
        if (std::get<std::string>(entry->second) == value) return true;
        entry->second = std::string(value);
    } else {
        entries_.emplace(std::string(key), std::string(value));
    }
    return Save();
}

bool SecureStore::Delete(std::string_view key) {
    auto entry = entries_.find(key);
    // An absent key is already the wanted state, so this succeeds without a write.
    if (entry == entries_.end()) return true;
    entries_.erase(entry);
    return Save();
}

bool SecureStore::Save() {
    // The whole map goes to the file each time, not just the changed entry.
    auto error = file_.Save(entries_);
    if (!error) return true;
    Log::Error("Credential store was not saved: " + *error);
    return false;
}

}  // namespace engine
