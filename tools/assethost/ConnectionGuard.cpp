// httplib hands its task queue an opaque job per accepted connection and reads headers with a time-out
// per read only, so the guard works around it: each job runs on a worker whose slot this thread knows,
// the TLS message callback (run on that same thread) learns the connection's socket and counts the
// bytes that arrive, and the watchdog shuts down a socket whose slot is past its deadline. The slot
// holds a duplicate of the socket, so a shutdown never reaches a descriptor number that httplib closed
// and the system gave to another connection.
#include "tools/assethost/ConnectionGuard.h"

#include <fcntl.h>
#include <functional>
#include <list>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/ssl.h>

namespace assethost {

using Clock = std::chrono::steady_clock;

struct ConnectionGuard::Slot {
    std::mutex mutex;
    // The duplicate of the connection's socket; -1 until its first TLS record.
    int socket = -1;
    bool reading = false;
    bool cut = false;
    bool closeAfterReply = false;
    std::size_t bytes = 0;
    Clock::time_point deadline;

    void Begin(Clock::time_point until) {
        std::lock_guard lock(mutex);
        reading = true;
        cut = false;
        closeAfterReply = false;
        bytes = 0;
        deadline = until;
    }
    void End() {
        std::lock_guard lock(mutex);
        if (socket >= 0) ::close(socket);
        socket = -1;
        reading = false;
    }
    // Before the first record there is no socket to cut; the next record brings one and the watchdog
    // cuts it then.
    void Cut() {
        if (socket < 0 || cut) return;
        ::shutdown(socket, SHUT_RDWR);
        cut = true;
    }
};

namespace {

thread_local ConnectionGuard::Slot* workerSlot = nullptr;
thread_local const ConnectionLimits* workerLimits = nullptr;

constexpr std::size_t kTlsRecordHeaderBytes = 5;
constexpr auto kWatchInterval = std::chrono::milliseconds(100);

void CountReceivedRecord(int writing, int /*version*/, int contentType, const void* data, std::size_t size,
                         SSL* connection, void* /*argument*/) {
    ConnectionGuard::Slot* slot = workerSlot;
    if (!slot || writing || contentType != SSL3_RT_HEADER || size < kTlsRecordHeaderBytes) return;
    const auto* header = static_cast<const unsigned char*>(data);
    const std::size_t recordBytes = kTlsRecordHeaderBytes + (std::size_t{header[3]} << 8 | header[4]);
    std::lock_guard lock(slot->mutex);
    if (slot->socket < 0) slot->socket = ::fcntl(SSL_get_fd(connection), F_DUPFD_CLOEXEC, 0);
    if (!slot->reading) return;
    slot->bytes += recordBytes;
    if (slot->bytes > workerLimits->headerBytes) slot->Cut();
}

}  // namespace

// Starts a worker whenever a connection would otherwise wait for one, up to the bound; past it, jobs
// wait in order. Workers stay until the server stops listening.
class ConnectionGuard::Pool : public httplib::TaskQueue {
  public:
    explicit Pool(ConnectionGuard& guard) : guard_(guard) {}

    void enqueue(std::function<void()> job) override {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (jobs_.size() > idle_ && workers_.size() < guard_.limits_.maxWorkers) {
            auto slot = std::make_shared<Slot>();
            {
                std::lock_guard guardLock(guard_.mutex_);
                guard_.slots_.push_back(slot);
            }
            workers_.emplace_back([this, slot] { Work(*slot); });
        }
        ready_.notify_one();
    }

    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        ready_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

  private:
    void Work(Slot& slot) {
        workerSlot = &slot;
        workerLimits = &guard_.limits_;
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                ++idle_;
                ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                --idle_;
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            slot.Begin(Clock::now() + guard_.limits_.headerTime);
            job();
            slot.End();
        }
    }

    ConnectionGuard& guard_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::list<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

ConnectionGuard::ConnectionGuard(ConnectionLimits limits) : limits_(limits), watchdog_([this] { Watch(); }) {}

ConnectionGuard::~ConnectionGuard() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    watchdog_.join();
}

void ConnectionGuard::Install(httplib::SSLServer& server) {
    server.new_task_queue = [this] { return new Pool(*this); };
    SSL_CTX_set_msg_callback(server.ssl_context(), CountReceivedRecord);
}

void ConnectionGuard::HeadersRead() {
    Slot* slot = workerSlot;
    if (!slot) return;
    std::lock_guard lock(slot->mutex);
    slot->reading = false;
}

void ConnectionGuard::ReplySent() {
    Slot* slot = workerSlot;
    if (!slot) return;
    std::lock_guard lock(slot->mutex);
    if (slot->closeAfterReply) return slot->Cut();
    slot->reading = true;
    slot->bytes = 0;
    slot->deadline = Clock::now() + workerLimits->headerTime;
}

void ConnectionGuard::CloseAfterReply() {
    Slot* slot = workerSlot;
    if (!slot) return;
    std::lock_guard lock(slot->mutex);
    slot->closeAfterReply = true;
}

void ConnectionGuard::Watch() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kWatchInterval, [this] { return stopping_; })) {
        const Clock::time_point now = Clock::now();
        for (const std::shared_ptr<Slot>& slot : slots_) {
            std::lock_guard slotLock(slot->mutex);
            if (slot->reading && now > slot->deadline) slot->Cut();
        }
    }
}

}  // namespace assethost
