// JSON object of integers and texts on disk.
#include "engine/io/KeyValueFile.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/io/JsonNode.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/WholeFile.h"

namespace engine {

namespace {

// A whole number within the int range.
std::optional<int> Int32Of(const JsonNode& value) {
    // An empty optional here covers everything AsWholeNumber does not accept, so the range test
    // below only sees real numbers.
    std::optional<std::int64_t> number = value.AsWholeNumber();
    // The range is tested on the 64-bit value before it is narrowed: 2147483648 gives none here,
    // where the cast alone would not keep the number.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

// Parses the file's text; none when it is not an object of int32 and text members.
std::optional<KeyValueMap> ParseEntries(const std::string& text, std::string& reason) {
    std::string parseError;
    std::optional<JsonNode> tree = JsonNode::Parse(text, &parseError);
    if (!tree) {
        reason = "it is not JSON text";
        return std::nullopt;
    }
    if (!tree->IsObject()) {
        reason = "it is not a JSON object";
        return std::nullopt;
    }
    KeyValueMap entries;
    for (const std::string& key : tree->Keys()) {
        const JsonNode value = (*tree)[key];
        // The type in the file decides the type in the map: "5" in quotes stays a text and a bare
        // 5 becomes an int. One member of another kind rejects the whole file, so a half-read map
        // never reaches Load.
        if (value.IsString()) {
            entries.emplace(key, value.AsString());
        } else if (std::optional<int> number = Int32Of(value)) {
            entries.emplace(key, *number);
        } else {
            // The reason names the key but not its value, because Load puts this text in a log
            // line.
            reason = "the value of \"" + key + "\" is neither a 32-bit integer nor a text";
            return std::nullopt;
        }
    }
    return entries;
}

}  // namespace

KeyValueMap KeyValueFile::Load() const {
    FileReadResult file = WholeFile::Read(path_);
    // Tested before the bytes, because a missing file has none either and would otherwise be
    // logged as unreadable.
    if (file.missing) return {};
    if (!file.bytes) {
        Log::Error(label_ + " cannot be read: " + file.error);
        return {};
    }
    std::string reason;
    std::optional<KeyValueMap> entries = ParseEntries(*file.bytes, reason);
    if (entries) return std::move(*entries);
    std::string moveError;
    // The damaged file leaves path_ before the empty map is returned, since a later Save writes to
    // that same path and would replace its contents. When the move fails, the log line carries
    // moveError instead of the new path.
    auto movedTo = WholeFile::MoveAside(path_, &moveError);
    Log::Error(label_ + " file " + path_.string() + " is damaged (" + reason + "); " +
               (movedTo ? "kept as " + movedTo->string() : moveError) + "; starting empty.");
    return {};
}

std::string KeyValueFile::Encode(const KeyValueMap& entries) {
    std::string text;
    JsonWriter writer(text);
    writer.BeginObject();
    // The map iterates in key order, so equal maps give equal text: b = "x" and a = 1 become
    // {"a":1,"b":"x"}.
    for (const auto& [key, value] : entries) {
        writer.Key(key);
        if (const int* number = std::get_if<int>(&value)) {
            writer.Int(*number);
        } else {
            writer.String(std::get<std::string>(value));
        }
    }
    writer.EndObject();
    return text;
}

std::optional<std::string> KeyValueFile::Save(const KeyValueMap& entries) const {
    // A folder that cannot be made ends the save here, before any write is tried.
    if (auto error = AtomicFile::CreateFolders(path_.parent_path())) return error;
    return AtomicFile::Write(path_, Encode(entries), access_);
}

}  // namespace engine
