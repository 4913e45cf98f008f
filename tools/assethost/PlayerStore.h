// The game server's players and their progress in SQLite, in the host's state folder: write-ahead
// logging synced at every commit, so that an acknowledged push survives a power cut, a busy time-out
// so concurrent requests wait for each other instead of failing, and every statement with bound
// parameters. A write that fails (a full disk, a read-only file) is logged with the file's path, once
// until a write succeeds again.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace assethost {

struct StoredPlayer {
    std::string socialId;
    std::string identifier;
    std::string email;
    std::string name;
    // The progress record's JSON text; none until the first push.
    std::optional<std::string> progress;
    long long pushes = 0;
};

class PlayerStore {
  public:
    // None, logged, when the database cannot be opened or set up.
    static std::unique_ptr<PlayerStore> Open(const std::filesystem::path& file);
    ~PlayerStore();
    PlayerStore(const PlayerStore&) = delete;
    PlayerStore& operator=(const PlayerStore&) = delete;

    // Creates the player or updates the login's identifier and e-mail.
    bool UpsertLogin(const std::string& socialId, const std::string& identifier, const std::string& email);
    // Stores the progress and counts the push; creates the player when needed.
    bool SaveProgress(const std::string& socialId, const std::string& email, const std::string& name,
                      const std::string& progress);
    std::optional<StoredPlayer> Find(const std::string& socialId);
    // The sum of all players' pushes, which shows whether a push was lost.
    long long TotalPushes();

  private:
    PlayerStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}
    bool Execute(const char* sql);
    // Called with the lock held: true for SQLITE_DONE, else logs the failure unless it is logged already.
    bool WriteDone(int code);

    // One connection shared by the host's request threads; SQLite's own lock would serialise the
    // writes anyway, and this keeps prepared statements off each other.
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    bool writeFailureLogged_ = false;
};

}  // namespace assethost
