#include "tools/assethost/PlayerStore.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace assethost {
namespace {

constexpr int kBusyTimeoutMs = 5000;

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        ok_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) == SQLITE_OK;
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(const std::string& text) {
        if (ok_)
            ok_ = sqlite3_bind_text(statement_, ++index_, text.data(), static_cast<int>(text.size()),
                                    SQLITE_TRANSIENT) == SQLITE_OK;
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return ok_ ? sqlite3_step(statement_) : SQLITE_ERROR; }
    std::string Text(int column) const {
        const auto* text = sqlite3_column_text(statement_, column);
        return text ? std::string(reinterpret_cast<const char*>(text),
                                  static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }
    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    long long Int(int column) const { return sqlite3_column_int64(statement_, column); }

  private:
    sqlite3_stmt* statement_ = nullptr;
    bool ok_ = false;
    int index_ = 0;
};

}  // namespace

std::unique_ptr<PlayerStore> PlayerStore::Open(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        engine::Log::Error("Cannot open the player database " + file.string() + ": " + sqlite3_errmsg(db));
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<PlayerStore> store(new PlayerStore(db, file));
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (!store->Execute("PRAGMA journal_mode=WAL") || !store->Execute("PRAGMA synchronous=FULL") ||
        !store->Execute("CREATE TABLE IF NOT EXISTS players (social_id TEXT PRIMARY KEY, identifier TEXT NOT "
                        "NULL DEFAULT '', email TEXT NOT NULL DEFAULT '', name TEXT NOT NULL DEFAULT '', "
                        "progress TEXT, pushes INTEGER NOT NULL DEFAULT 0)"))
        return nullptr;
    return store;
}

PlayerStore::~PlayerStore() { sqlite3_close(db_); }

bool PlayerStore::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    engine::Log::Error(std::string("Player database: ") + (message ? message : "unknown error"));
    sqlite3_free(message);
    return false;
}

bool PlayerStore::UpsertLogin(const std::string& socialId, const std::string& identifier,
                              const std::string& email) {
    std::lock_guard lock(mutex_);
    Statement statement(
        db_,
        "INSERT INTO players (social_id, identifier, email) VALUES (?, ?, ?) ON CONFLICT(social_id) "
        "DO UPDATE SET identifier = excluded.identifier, email = excluded.email");
    if (!WriteDone(statement.Bind(socialId).Bind(identifier).Bind(email).Step())) return false;
    writeFailureLogged_ = false;
    return true;
}

struct PlayerStore::PendingPush {
    std::string socialId;
    std::string email;
    std::string name;
    std::string progress;
    bool done = false;
    bool stored = false;
};

bool PlayerStore::SaveProgress(const std::string& socialId, const std::string& email, const std::string& name,
                               const std::string& progress) {
    auto push = std::make_shared<PendingPush>(PendingPush{socialId, email, name, progress});
    std::unique_lock lock(pushMutex_);
    pendingPushes_.push_back(push);
    while (!push->done) {
        if (committing_) {
            pushCommitted_.wait(lock);
            continue;
        }
        committing_ = true;
        std::vector<std::shared_ptr<PendingPush>> batch;
        batch.swap(pendingPushes_);
        lock.unlock();
        const bool stored = CommitPushes(batch);
        lock.lock();
        for (const std::shared_ptr<PendingPush>& pending : batch) {
            pending->stored = stored;
            pending->done = true;
        }
        committing_ = false;
        pushCommitted_.notify_all();
    }
    return push->stored;
}

// One transaction for the whole batch: a failure is the database's (full, read-only), never one
// push's, so the batch stands or falls together.
bool PlayerStore::CommitPushes(const std::vector<std::shared_ptr<PendingPush>>& batch) {
    std::lock_guard lock(mutex_);
    if (!WriteDone(Run("BEGIN IMMEDIATE"))) return false;
    for (const std::shared_ptr<PendingPush>& push : batch) {
        Statement statement(
            db_,
            "INSERT INTO players (social_id, email, name, progress, pushes) VALUES (?, ?, ?, ?, 1) "
            "ON CONFLICT(social_id) DO UPDATE SET email = excluded.email, name = excluded.name, "
            "progress = excluded.progress, pushes = pushes + 1");
        statement.Bind(push->socialId).Bind(push->email).Bind(push->name).Bind(push->progress);
        if (!WriteDone(statement.Step())) {
            Run("ROLLBACK");
            return false;
        }
    }
    if (!WriteDone(Run("COMMIT"))) {
        Run("ROLLBACK");
        return false;
    }
    writeFailureLogged_ = false;
    return true;
}

int PlayerStore::Run(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK ? SQLITE_DONE
                                                                          : sqlite3_errcode(db_);
}

bool PlayerStore::WriteDone(int code) {
    if (code == SQLITE_DONE) return true;
    if (!writeFailureLogged_)
        engine::Log::Error("Cannot write the player database " + file_.string() + ": " +
                           sqlite3_errstr(code));
    writeFailureLogged_ = true;
    return false;
}

std::optional<StoredPlayer> PlayerStore::Find(const std::string& socialId) {
    std::lock_guard lock(mutex_);
    Statement statement(
        db_, "SELECT social_id, identifier, email, name, progress, pushes FROM players WHERE social_id = ?");
    if (statement.Bind(socialId).Step() != SQLITE_ROW) return std::nullopt;
    StoredPlayer player{statement.Text(0), statement.Text(1), statement.Text(2),
                        statement.Text(3), std::nullopt,      statement.Int(5)};
    if (!statement.IsNull(4)) player.progress = statement.Text(4);
    return player;
}

long long PlayerStore::TotalPushes() {
    std::lock_guard lock(mutex_);
    Statement statement(db_, "SELECT COALESCE(SUM(pushes), 0) FROM players");
    return statement.Step() == SQLITE_ROW ? statement.Int(0) : 0;
}

}  // namespace assethost
