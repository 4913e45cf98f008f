#include "core/SaveLoadControl.h"

#include <filesystem>
#include <system_error>

#include "core/CoreServices.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/JsonNode.h"
#include "engine/io/WholeFile.h"

namespace Vantrel::Common {

SaveLoadControl::SaveLoadControl() : defaultPath(CoreServices::DataFolderPath() + "/") {}

void SaveLoadControl::Initialize() { defaultPath = CoreServices::DataFolderPath() + "/"; }

void SaveLoadControl::saveJsonDirectly(const std::string& data, const std::string& name) {
    saveFile(data, defaultPath + name);
}

// A text editor may put a byte-order mark before the text; it is no part of the JSON.
std::string SaveLoadControl::LoadJsonFromDocumentDirectory(const std::string& fileName) {
    std::string text = loadFile(defaultPath + fileName);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::optional<std::string> SaveLoadControl::MoveAside(const std::string& fileName) {
    std::string error;
    std::optional<std::filesystem::path> movedTo =
        engine::WholeFile::MoveAside(defaultPath + fileName, &error);
    if (!movedTo) {
        engine::Log::Error(error);
        return std::nullopt;
    }
    return movedTo->filename().string();
}

bool SaveLoadControl::IsFileExist(const std::string& fileName) {
    std::error_code ignored;
    return std::filesystem::exists(CoreServices::DataFolderPath() + "/" + fileName, ignored);
}

void SaveLoadControl::DeleteFile(const std::string& fileName) {
    std::error_code ignored;
    std::filesystem::remove(CoreServices::DataFolderPath() + "/" + fileName, ignored);
}

bool SaveLoadControl::IsValidJson(std::string_view strInput, std::ostream& output) {
    bool object = strInput.starts_with('{') && strInput.ends_with('}');
    bool array = strInput.starts_with('[') && strInput.ends_with(']');
    if (!object && !array) return false;
    std::string error;
    if (engine::JsonNode::Parse(strInput, &error)) return true;
    output << error << '\n';
    return false;
}

void SaveLoadControl::saveFile(const std::string& contents, const std::string& path) {
    if (auto error = engine::AtomicFile::Write(path, contents)) engine::Log::Error(*error);
}

std::string SaveLoadControl::loadFile(const std::string& path) {
    engine::FileReadResult read = engine::WholeFile::Read(path);
    if (!read.bytes) {
        // A new player has no files yet: that is no failure.
        engine::Log::Info(read.missing ? path + " does not exist yet; nothing was saved there so far."
                                       : read.error);
        return {};
    }
    return std::move(*read.bytes);
}

}  // namespace Vantrel::Common
