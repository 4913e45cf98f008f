/*
 * Turns the packaged JSON tables and the save file into typed lists. The tables share one reader
 * that gives an empty list on failure, so callers need no error path. The save file takes a longer
 * path: a file that fails to parse is set aside, then null records are dropped and counts clamped
 * before the records are handed on.
 */
#include "content/VTLDataLoader.h"

#include <optional>

#include "core/CoreServices.h"
#include "core/VTLGameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace {

// The rows of a packaged JSON table.
template <class Row>
std::vector<Row> LoadTable(const char* resourcePath) {
    std::optional<std::string> text = CoreServices::Resources(*engine::Engine::Current()).Text(resourcePath);
    if (!text) {
        engine::Log::Error(std::string("The packaged table ") + resourcePath + " is missing.");
        return {};
    }
    std::string error;
    std::optional<std::vector<Row>> rows = engine::Json::Deserialize<std::vector<Row>>(*text, &error);
    // A table that gives neither rows nor an error message counts as empty and is not logged.
    if (!rows && !error.empty())
        engine::Log::Error(std::string("The packaged table ") + resourcePath + ": " + error);
    return rows.value_or(std::vector<Row>{});
}

}  // namespace

VTLDataLoader::VTLDataLoader() = default;

std::vector<VTLImageRef> VTLDataLoader::LoadImageRefs() const {
    return LoadTable<VTLImageRef>(IMAGE_REF_RESOURCE);
}

std::vector<std::shared_ptr<MarkerModel>> VTLDataLoader::LoadMarkers() const {
    return LoadTable<std::shared_ptr<MarkerModel>>(MARKER_RESOURCE);
}

std::vector<std::string> VTLDataLoader::LoadImageNames() const {
    return LoadTable<std::string>(IMAGE_REF_RESOURCE);
}

VTLLevelModelList VTLDataLoader::LoadLevelModels() {
    const std::string fileName = VTLGameData::PLAYER_DATA_FILE_NAME;
    std::string text = saveLoadControl.LoadJsonFromDocumentDirectory(fileName);
    std::string error;
    std::optional<VTLLevelModelList> records = engine::Json::Deserialize<VTLLevelModelList>(text, &error);
    // Only a parse error sets the file aside. No records and no error message means there is
    // nothing saved, and the list is simply empty.
    if (!records && !error.empty()) {
        std::optional<std::string> movedTo = saveLoadControl.MoveAside(fileName);
        engine::Log::Error("The save file " + fileName + " is not a list of level records (" + error +
                           "); it was kept as " + movedTo.value_or(fileName) +
                           " and the progress starts afresh.");
        // Loading also works with no data model registered. If the file could not be moved, its
        // original name is passed on instead.
        if (VTLGameData::instance) VTLGameData::instance->NoteDamagedSave(movedTo.value_or(fileName));
        return {};
    }
    VTLLevelModelList saved = records.value_or(VTLLevelModelList{});
    const size_t before = saved.size();
    // Must come before the clamping loop, which dereferences every record. A file holding [a,
    // null, b] is cut from 3 entries to 2, and that difference triggers the log line below.
    std::erase(saved, nullptr);
    if (saved.size() != before)
        engine::Log::Error("The save file " + fileName + " held empty records; they were left out.");
    // An edited or damaged file may hold counts at the int limit, which the next attempt would overflow.
    for (const auto& record : saved) record->ClampCounts();
    return saved;
}
