// The game server's players and their progress in SQLite, in the host's state folder: write-ahead
// logging synced at every commit, so that an acknowledged push survives a power cut, a busy time-out
// so concurrent requests wait for each other instead of failing, and every statement with bound
// parameters. Pushes that arrive while a commit is syncing are stored together in the next one, so
// that the sync's cost is shared instead of queued. A write that fails (a full disk, a read-only file)
// is logged with the file's path, once until a write succeeds again.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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
    // Stores the progress and counts the push; creates the player when needed. Returns once the
    // commit that holds it is synced.
    bool SaveProgress(const std::string& socialId, const std::string& email, const std::string& name,
                      const std::string& progress);
    std::optional<StoredPlayer> Find(const std::string& socialId);
    // The sum of all players' pushes, which shows whether a push was lost.
    long long TotalPushes();

  private:
    struct PendingPush;

    PlayerStore(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}
    // Stores `batch` in one transaction; true when it committed.
    bool CommitPushes(const std::vector<std::shared_ptr<PendingPush>>& batch);
    bool Execute(const char* sql);
    // A statement without results, its outcome as a step's: SQLITE_DONE or the error code.
    int Run(const char* sql);
    // Called with the lock held: true for SQLITE_DONE, else logs the failure unless one is logged since
    // the last write that went through.
    bool WriteDone(int code);

    // One connection shared by the host's request threads; SQLite's own lock would serialise the
    // writes anyway, and this keeps prepared statements off each other.
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    std::filesystem::path file_;
    bool writeFailureLogged_ = false;

    // Pushes waiting for the next commit; whichever waiting request finds no commit running makes it.
    std::mutex pushMutex_;
    std::condition_variable pushCommitted_;
    std::vector<std::shared_ptr<PendingPush>> pendingPushes_;
    bool committing_ = false;
};

}  // namespace assethost
