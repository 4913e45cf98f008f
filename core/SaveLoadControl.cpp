/*
 * Reads and writes whole files below the data folder, either at once or through the engine's
 * background file writer. FinishQueuedWrites ties the two together: reads, moves, deletions,
 * existence checks and direct writes flush the queue first, so they meet the files as earlier
 * calls left them. A failed direct write is logged and also kept by path, until TakeWriteFailure
 * hands it out or a later direct write of that path succeeds.
 */
#include "core/SaveLoadControl.h"

#include <filesystem>
#include <system_error>

#include "core/CoreServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileWriter.h"
#include "engine/io/JsonNode.h"
#include "engine/io/WholeFile.h"

namespace Vantrel::Common {

SaveLoadControl::SaveLoadControl() : defaultPath(CoreServices::DataFolderPath() + "/") {}

void SaveLoadControl::Initialize() { defaultPath = CoreServices::DataFolderPath() + "/"; }

void SaveLoadControl::saveJsonDirectly(const std::string& data, const std::string& name) {
    saveFile(data, defaultPath + name);
}

void SaveLoadControl::saveJsonInBackground(std::string data, const std::string& name) {
    const engine::Engine* running = engine::Engine::Current();
    // Without a running engine or a file writer the write happens here, before the call returns.
    engine::FileWriter* writer = running ? CoreServices::FileWriter(*running) : nullptr;
    if (writer)
        writer->Write(defaultPath + name, std::move(data));
    else
        saveFile(data, defaultPath + name);
}

std::optional<std::string> SaveLoadControl::TakeWriteFailure(const std::string& name) {
    const std::string path = defaultPath + name;
    // Direct failures are looked up first; the writer is asked only when there is none for this
    // path.
    if (auto direct = directWriteFailures.find(path); direct != directWriteFailures.end()) {
        // The reason is moved out before erase destroys the entry, and the erase is what makes it
        // available only once.
        std::string reason = std::move(direct->second);
        directWriteFailures.erase(direct);
        return reason;
    }
    const engine::Engine* running = engine::Engine::Current();
    engine::FileWriter* writer = running ? CoreServices::FileWriter(*running) : nullptr;
    return writer ? writer->TakeFailure(path) : std::nullopt;
}

void SaveLoadControl::FinishQueuedWrites() {
    const engine::Engine* running = engine::Engine::Current();
    if (engine::FileWriter* writer = running ? CoreServices::FileWriter(*running) : nullptr) writer->Flush();
}

// A text editor may put a byte-order mark before the text; it is no part of the JSON.
std::string SaveLoadControl::LoadJsonFromDocumentDirectory(const std::string& fileName) {
    std::string text = loadFile(defaultPath + fileName);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::optional<std::string> SaveLoadControl::MoveAside(const std::string& fileName) {
    // A queued write landing after the rename would put a file back under the old name.
    FinishQueuedWrites();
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
    FinishQueuedWrites();
    std::error_code ignored;
    // The error_code overload does not throw on a file system error but gives false, so such a
    // file counts as absent.
    return std::filesystem::exists(CoreServices::DataFolderPath() + "/" + fileName, ignored);
}

void SaveLoadControl::DeleteFile(const std::string& fileName) {
    FinishQueuedWrites();
    std::error_code ignored;
    std::filesystem::remove(CoreServices::DataFolderPath() + "/" + fileName, ignored);
}

bool SaveLoadControl::IsValidJson(std::string_view strInput, std::ostream& output) {
    // The outer characters decide first: " {}" and "12" give false with nothing written to the
    // output, while "{x}" reaches the parser, whose error is written.
    bool object = strInput.starts_with('{') && strInput.ends_with('}');
    bool array = strInput.starts_with('[') && strInput.ends_with(']');
    if (!object && !array) return false;
    std::string error;
    if (engine::JsonNode::Parse(strInput, &error)) return true;
    output << error << '\n';
    return false;
}

// A direct write must not be overtaken by an older one still queued for the same file.
void SaveLoadControl::saveFile(const std::string& contents, const std::string& path) {
    FinishQueuedWrites();
    if (auto error = engine::AtomicFile::Write(path, contents)) {
        engine::Log::Error(*error);
        directWriteFailures[path] = std::move(*error);
    } else {
        // A success clears the failure of an earlier direct write, so that TakeWriteFailure does
        // not report it any more.
        directWriteFailures.erase(path);
    }
}

std::string SaveLoadControl::loadFile(const std::string& path) {
    FinishQueuedWrites();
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
