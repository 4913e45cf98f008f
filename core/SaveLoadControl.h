// Whole-file text reads and writes in the application's private data folder, every file error
// caught and logged. Writes replace a file atomically, so a crash or a full disk mid-write leaves
// the previous file in place.
#pragma once

#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace Vantrel::Common {

class SaveLoadControl {
  public:
    // The data folder followed by "/".
    SaveLoadControl();

    void saveJsonDirectly(const std::string& data, const std::string& name);
    // The same write handed to the engine's file writer, so that a busy disk does not hold up the
    // frame; written here when the engine has none. Every read, move and removal here waits for
    // the writes queued before it.
    void saveJsonInBackground(std::string data, const std::string& name);
    // Why the last write of `name` that has landed failed, once; none when it succeeded (or was
    // already taken). Background writes count once the writer has done them.
    std::optional<std::string> TakeWriteFailure(const std::string& name);
    // The whole text; the empty text (with the error's message logged) when it cannot be read.
    std::string LoadJsonFromDocumentDirectory(const std::string& fileName);

    template <class T>
    void saveObject(const T& value, const std::string& name) {
        saveObject(value, defaultPath + name, true);
    }
    template <class T>
    void saveObject(const T& value, std::string path, bool isPath) {
        if (!isPath) path = defaultPath + path;
        saveFile(engine::Json::Serialize(value), path);
    }
    // None for a missing file, an empty text, or text that is not a T.
    template <class T>
    std::optional<T> getObject(const std::string& name) {
        return getObject<T>(defaultPath + name, true);
    }
    template <class T>
    std::optional<T> getObject(std::string path, bool isPath) {
        if (!isPath) path = defaultPath + path;
        return engine::Json::Deserialize<T>(loadFile(path));
    }

    // Renames a damaged file aside (fileName + ".corrupt", numbered when that name is taken) so that
    // the next save does not replace it; gives the name it now has, or none (logged) when it stayed.
    std::optional<std::string> MoveAside(const std::string& fileName);

    static bool IsFileExist(const std::string& fileName);
    static void DeleteFile(const std::string& fileName);

    // Whether the text is one JSON object or array, without surrounding blanks; a parse failure is
    // written to the standard output.
    static bool IsValidJson(std::string_view strInput, std::ostream& output = std::cout);

  private:
    void Initialize();
    void saveFile(const std::string& contents, const std::string& path);
    std::string loadFile(const std::string& path);
    static void FinishQueuedWrites();

    std::string defaultPath;
    std::map<std::string, std::string> directWriteFailures;
};

}  // namespace Vantrel::Common
