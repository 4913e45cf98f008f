// The preference store.
#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/io/FileWriter.h"
#include "engine/io/UserFolders.h"

namespace engine {

// entries_ is filled by calling file_.Load(), which works because file_ is declared first in the
// class and so constructed first. Reordering the members would call Load on an object that does
// not exist yet.
Preferences::Preferences(std::filesystem::path file)
    : file_(std::move(file), FileAccess::OwnerOnly, "Preferences"), entries_(file_.Load()) {}

std::filesystem::path Preferences::DefaultPath(const EnvironmentReader& environment) {
    return UserFolders::AppConfigFolder(environment) / "preferences.json";
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) return fallback;
    const int* value = std::get_if<int>(&entry->second);
    return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&entry->second);
    return value != nullptr ? *value : std::string(fallback);
}

// True for either type, so GetInt can still give its fallback for a key that exists but holds a
// text.
bool Preferences::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void Preferences::Set(std::string_view key, KeyValue value) {
    auto entry = entries_.find(key);
    // Setting an equal value does not mark the store dirty, which spares a write when callers set
    // the same thing every frame. The variant comparison includes the type: the text "5" replaces
    // the integer 5.
    if (entry != entries_.end() && entry->second == value) return;
    if (entry != entries_.end()) {
        entry->second = std::move(value);
    } else {
        entries_.emplace(std::string(key), std::move(value));
    }
    dirty_ = true;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
    auto entry = entries_.find(key);
    if (entry == entries_.end()) return;
    entries_.erase(entry);
    dirty_ = true;
}

std::optional<std::string> Preferences::Flush() {
    if (!dirty_) return std::nullopt;
    // dirty_ is cleared only after the save succeeded; an early return keeps it set.
    if (auto error = file_.Save(entries_)) return error;
    dirty_ = false;
    return std::nullopt;
}

void Preferences::HandTo(FileWriter& writer) {
    if (!dirty_) return;
    // Making a folder syncs nothing; only the file's replacement waits for the disk.
    if (auto error = AtomicFile::CreateFolders(file_.Path().parent_path())) {
        // The store stays dirty on this path, so the next call tries the folder again.
        ReportFailure(*error);
        return;
    }
    failureLogged_ = false;
    // The text is encoded here on the calling thread, so the writer gets a finished snapshot and
    // not the live map. A change made after this call sets dirty_ again and leads to a new
    // snapshot.
    writer.Write(file_.Path(), KeyValueFile::Encode(entries_), file_.access());
    dirty_ = false;
}

void Preferences::FlushIfDirty() {
    if (!dirty_) return;
    auto error = Flush();
    if (!error) {
        failureLogged_ = false;
        return;
    }
    ReportFailure(*error);
}

void Preferences::ReportFailure(const std::string& error) {
    // A failure that repeats every frame gives one log line; FlushIfDirty and HandTo reset the
    // flag when they get past it.
    if (!failureLogged_) Log::Error("Preferences were not saved: " + error);
    failureLogged_ = true;
}

}  // namespace engine
