#include "engine/net/WebClient.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <stdlib.h>
#include <unistd.h>

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "engine/net/PercentEncoding.h"

namespace engine {
namespace {

constexpr const char* kSystemCaBundle = "/etc/ssl/certs/ca-certificates.crt";
// The announced length only sizes the first buffer; a host announcing more than this cannot make
// us reserve it before the bytes arrive.
constexpr uint64_t kLargestReservation = 64u << 20;

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Form fields: a space is "+", everything else but the unreserved bytes percent-encoded.
std::string FormEscape(const std::string& text) {
    std::string out = PercentEncoded(text, " ");
    std::replace(out.begin(), out.end(), ' ', '+');
    return out;
}

const char* ReasonPhrase(long code) {
    switch (code) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return code < 500 ? "Client Error" : "Server Error";
    }
}

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// curl names how long a failed connection took ("... port 8443 after 0 ms: ..."); without it, one
// failure met twice reads the same twice, so callers can tell a repeat from a new failure.
std::string WithoutElapsedTime(std::string text) {
    static const std::regex elapsed(" after [0-9]+ ms");
    return std::regex_replace(text, elapsed, "");
}

// The trusted authorities in a private temporary file; empty when it cannot be written.
std::string WriteCaBundleFile(const std::string& bundle) {
    std::string path = (std::filesystem::temp_directory_path() / "spotwell-ca-XXXXXX").string();
    const int fd = ::mkstemp(path.data());
    if (fd < 0) return {};
    const bool written = ::write(fd, bundle.data(), bundle.size()) == static_cast<ssize_t>(bundle.size());
    ::close(fd);
    if (written) return path;
    ::unlink(path.c_str());
    return {};
}

}  // namespace

// One request in flight. Once handed to the transfer thread only that thread touches it, until it
// comes back through the exchange's finished list.
struct WebClient::Transfer {
    using Clock = std::chrono::steady_clock;

    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    uint64_t limitBytes = 0;
    long averageBytesPerSecond = 0;
    long averageSeconds = 0;
    long stallBytesPerSecond = 0;
    long stallSeconds = 0;
    // Filled on the transfer thread.
    std::vector<uint8_t> body;
    std::string statusLine;
    std::string limitError;
    int curlCode = CURLE_OK;
    long responseCode = 0;
    struct Window {
        std::optional<Clock::time_point> start;
        uint64_t startBytes = 0;
    };
    Window averageWindow;
    Window stallWindow;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        if (transfer.body.size() + bytes > transfer.limitBytes) return transfer.RefuseAsTooLarge();
        // An exception must not unwind through libcurl; a short count fails the transfer instead.
        try {
            uint64_t wanted =
                std::min({transfer.request->expectedBytes_.load(), transfer.limitBytes, kLargestReservation});
            if (transfer.body.capacity() < wanted) transfer.body.reserve(wanted);
            transfer.body.insert(transfer.body.end(), data, data + bytes);
        } catch (const std::bad_alloc&) {
            return 0;
        }
        transfer.request->receivedBytes_ = transfer.body.size();
        return bytes;
    }
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        std::string line(data, size * count);
        // After a redirect a new status line starts a new reply.
        if (StartsWith(line, "HTTP/")) transfer.statusLine = Trimmed(line);
        return size * count;
    }
    static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t sent) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        WebRequest& request = *transfer.request;
        if (total > 0 && static_cast<uint64_t>(total) > transfer.limitBytes) {
            transfer.RefuseAsTooLarge();
            return 1;
        }
        if (total > 0) request.expectedBytes_ = static_cast<uint64_t>(total);
        const auto moved = static_cast<uint64_t>(now + sent);
        if (transfer.Stalls(moved) || transfer.AveragesTooSlow(moved)) return 1;
        return request.aborted_ ? 1 : 0;
    }

    size_t RefuseAsTooLarge() {
        limitError = "The reply from " + request->url() + " is larger than the limit of " +
                     std::to_string(limitBytes) + " bytes";
        std::vector<uint8_t>().swap(body);
        return 0;
    }

    // Judged over whole windows, so that a slow start (the connection, the TLS handshake) is no failure
    // alone.
    bool AveragesTooSlow(uint64_t moved) {
        if (!WindowTooSlow(averageWindow, moved, averageBytesPerSecond, averageSeconds)) return false;
        limitError = "The transfer from " + request->url() + " averaged under " +
                     std::to_string(averageBytesPerSecond) + " bytes per second for " +
                     std::to_string(averageSeconds) + " s";
        return true;
    }
    // libcurl's own speed limit averages over the last five seconds, so the bytes of a request's body
    // would keep a host that never answers above the limit for that long after sending.
    bool Stalls(uint64_t moved) {
        if (!WindowTooSlow(stallWindow, moved, stallBytesPerSecond, stallSeconds)) return false;
        limitError = "The transfer from " + request->url() + " moved under " +
                     std::to_string(stallBytesPerSecond) + " bytes per second for " +
                     std::to_string(stallSeconds) + " s";
        return true;
    }
    static bool WindowTooSlow(Window& window, uint64_t moved, long bytesPerSecond, long seconds) {
        if (seconds <= 0 || bytesPerSecond <= 0) return false;
        const auto now = Clock::now();
        if (!window.start) {
            window = {now, moved};
            return false;
        }
        if (now - *window.start < std::chrono::seconds(seconds)) return false;
        if (moved - window.startBytes <
            static_cast<uint64_t>(bytesPerSecond) * static_cast<uint64_t>(seconds))
            return true;
        window = {now, moved};
        return false;
    }
};

// What the main thread and the transfer thread share, under the mutex.
struct WebClient::Exchange {
    std::mutex mutex;
    std::condition_variable finishedSignal;
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::vector<std::unique_ptr<Transfer>> finished;
    bool stopping = false;
    CURLM* multi = nullptr;
};

WebClient::WebClient(WebClientOptions options)
    : options_(std::move(options)), exchange_(std::make_unique<Exchange>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    exchange_->multi = curl_multi_init();
    if (options_.maxConnectionsPerHost > 0)
        curl_multi_setopt(exchange_->multi, CURLMOPT_MAX_HOST_CONNECTIONS, options_.maxConnectionsPerHost);
    caBundle_ = ReadWholeFile(kSystemCaBundle);
    if (!options_.extraCaFile.empty()) {
        std::string extra = ReadWholeFile(options_.extraCaFile);
        if (extra.empty()) {
            Log::Error("The certificate authority file '" + options_.extraCaFile + "' could not be read.");
        }
        caBundle_ += "\n" + extra;
    }
    caBundleFile_ = WriteCaBundleFile(caBundle_);
    thread_ = std::thread([this] { RunTransfers(); });
}

WebClient::~WebClient() {
    {
        std::lock_guard lock(exchange_->mutex);
        exchange_->stopping = true;
    }
    curl_multi_wakeup(exchange_->multi);
    thread_.join();
    // Whoever still waits on a request sees it end rather than wait forever.
    for (auto* list : {&exchange_->incoming, &exchange_->finished}) {
        for (auto& transfer : *list) {
            transfer->request->result_ = WebResult::ConnectionError;
            transfer->request->error_ = "Request aborted";
        }
        list->clear();
    }
    curl_multi_cleanup(exchange_->multi);
    if (!caBundleFile_.empty()) ::unlink(caBundleFile_.c_str());
}

// The transfer thread: takes new transfers in, moves all of them along, and hands finished ones back.
// A wake-up from the main thread (a new request, an abort, the end) cuts the wait short.
void WebClient::RunTransfers() {
    CURLM* multi = exchange_->multi;
    std::vector<std::unique_ptr<Transfer>> running;
    for (;;) {
        {
            std::lock_guard lock(exchange_->mutex);
            if (exchange_->stopping) break;
            for (auto& transfer : exchange_->incoming) {
                curl_multi_add_handle(multi, transfer->easy);
                running.push_back(std::move(transfer));
            }
            exchange_->incoming.clear();
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(running.begin(), running.end(),
                                   [&](const auto& t) { return t->easy == message->easy_handle; });
            if (it == running.end()) continue;
            (*it)->curlCode = message->data.result;
            curl_easy_getinfo((*it)->easy, CURLINFO_RESPONSE_CODE, &(*it)->responseCode);
            curl_multi_remove_handle(multi, (*it)->easy);
            {
                std::lock_guard lock(exchange_->mutex);
                exchange_->finished.push_back(std::move(*it));
            }
            exchange_->finishedSignal.notify_all();
            running.erase(it);
        }
        constexpr int kLongestWaitMs = 1000;
        curl_multi_poll(multi, nullptr, 0, kLongestWaitMs, nullptr);
    }
    std::lock_guard lock(exchange_->mutex);
    for (auto& transfer : running) {
        curl_multi_remove_handle(multi, transfer->easy);
        exchange_->finished.push_back(std::move(transfer));
    }
}

std::shared_ptr<WebRequest> WebClient::Get(const std::string& url, const WebHeaders& headers,
                                           uint64_t maxBodyBytes) {
    auto request = std::make_shared<WebRequest>(WebRequest::Method::Get, url);
    request->requestHeaders_ = headers;
    request->maxBodyBytes_ = maxBodyBytes;
    return Begin(std::move(request));
}

std::shared_ptr<WebRequest> WebClient::Head(const std::string& url, const WebHeaders& headers) {
    auto request = std::make_shared<WebRequest>(WebRequest::Method::Head, url);
    request->requestHeaders_ = headers;
    return Begin(std::move(request));
}

std::shared_ptr<WebRequest> WebClient::PostForm(const std::string& url, const WebHeaders& fields,
                                                const WebHeaders& headers) {
    auto request = std::make_shared<WebRequest>(WebRequest::Method::Post, url);
    for (const auto& [name, value] : fields) {
        if (!request->requestBody_.empty()) request->requestBody_ += '&';
        request->requestBody_ += FormEscape(name) + "=" + FormEscape(value);
    }
    request->requestHeaders_ = headers;
    request->requestHeaders_.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    return Begin(std::move(request));
}

std::shared_ptr<WebRequest> WebClient::PostJson(const std::string& url, const std::string& json,
                                                const WebHeaders& headers) {
    auto request = std::make_shared<WebRequest>(WebRequest::Method::Post, url);
    request->requestBody_ = json;
    request->requestHeaders_ = headers;
    request->requestHeaders_.emplace_back("Content-Type", "application/json");
    return Begin(std::move(request));
}

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// libcurl decodes the escapes of a file: path once before opening it, so the check must judge the
// same decoded path ("%2e%2e" is ".."). Empty when an escape is malformed or decodes to NUL.
std::string DecodedFilePath(const std::string& escaped) {
    std::string path;
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            path.push_back(escaped[i]);
            continue;
        }
        if (i + 2 >= escaped.size() || HexValue(escaped[i + 1]) < 0 || HexValue(escaped[i + 2]) < 0)
            return {};
        char decoded = static_cast<char>(HexValue(escaped[i + 1]) * 16 + HexValue(escaped[i + 2]));
        if (decoded == '\0') return {};
        path.push_back(decoded);
        i += 2;
    }
    return path;
}

bool IsInsideFolder(const std::filesystem::path& path, const std::string& root) {
    std::error_code error;
    auto base = std::filesystem::weakly_canonical(root, error);
    if (error || base.empty()) return false;
    // "/a/b/" would iterate with an empty last part and never match.
    if (!base.has_filename()) base = base.parent_path();
    auto [rootEnd, pathAt] = std::mismatch(base.begin(), base.end(), path.begin(), path.end());
    return rootEnd == base.end();
}

// Only the web and the packaged folders may be reached; a file: address must stay inside a root.
std::string RefusalOf(const std::string& url, const std::vector<std::string>& fileRoots) {
    if (StartsWith(url, "https://") || StartsWith(url, "http://")) return {};
    const std::string refusal = "Address not allowed: " + url;
    std::string rest;
    if (StartsWith(url, "file:///")) {
        rest = url.substr(7);
    } else if (StartsWith(url, "file://localhost/")) {
        rest = url.substr(16);
    } else {
        return refusal;
    }
    // A query or fragment has no meaning for a file and would be read as part of its name.
    if (rest.find_first_of("?#") != std::string::npos) return refusal;
    std::string decoded = DecodedFilePath(rest);
    if (decoded.empty()) return refusal;
    std::error_code error;
    auto path = std::filesystem::weakly_canonical(decoded, error);
    if (error) return refusal;
    for (const std::string& root : fileRoots) {
        if (IsInsideFolder(path, root)) return {};
    }
    return refusal;
}

}  // namespace

std::shared_ptr<WebRequest> WebClient::Begin(std::shared_ptr<WebRequest> request) {
    if (std::string refusal = RefusalOf(request->url_, options_.fileRoots); !refusal.empty()) {
        request->result_ = WebResult::ConnectionError;
        request->error_ = refusal;
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    // A HEAD reply announces the length of a body it does not send.
    const uint64_t limit = request->maxBodyBytes_ > 0 ? request->maxBodyBytes_ : options_.maxBodyBytes;
    transfer->limitBytes = request->method_ == WebRequest::Method::Head || limit == 0 ? UINT64_MAX : limit;
    transfer->averageBytesPerSecond = options_.averageBytesPerSecond;
    transfer->averageSeconds = options_.averageSeconds;
    transfer->stallBytesPerSecond = options_.stallBytesPerSecond;
    transfer->stallSeconds = options_.stallSeconds;
    CURL* easy = transfer->easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR,
                     options_.fileRoots.empty() ? "http,https" : "http,https,file");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // From a file, libcurl builds the certificate store once and keeps it for later connections;
    // from a blob it would parse every authority again in each TLS handshake.
    curl_blob blob{caBundle_.data(), caBundle_.size(), CURL_BLOB_NOCOPY};
    if (caBundleFile_.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    } else {
        curl_easy_setopt(easy, CURLOPT_CAINFO, caBundleFile_.c_str());
        // libcurl keeps no store built with a folder of authorities, which Debian's build names by default.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, options_.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options_.stallBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, options_.stallSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, 512L * 1024L);
    if (request->method_ == WebRequest::Method::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (request->method_ == WebRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->requestBody_.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request->requestBody_.size()));
    }
    for (const auto& [name, value] : request->requestHeaders_) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    {
        std::lock_guard lock(exchange_->mutex);
        exchange_->incoming.push_back(std::move(transfer));
    }
    ++outstanding_;
    curl_multi_wakeup(exchange_->multi);
    return request;
}

void WebClient::Abort(const std::shared_ptr<WebRequest>& request) {
    if (!request || request->IsDone()) return;
    request->aborted_ = true;
    curl_multi_wakeup(exchange_->multi);
}

// On the main thread, once the transfer thread has let go of the transfer.
void WebClient::Complete(Transfer& transfer) {
    WebRequest& request = *transfer.request;
    request.responseCode_ = transfer.responseCode;
    const bool completed = transfer.curlCode == CURLE_OK && transfer.limitError.empty() && !request.aborted_;
    if (request.aborted_) {
        request.result_ = WebResult::ConnectionError;
        request.error_ = "Request aborted";
    } else if (!transfer.limitError.empty()) {
        request.result_ = WebResult::ConnectionError;
        request.error_ = transfer.limitError;
    } else if (!completed) {
        request.result_ = WebResult::ConnectionError;
        request.error_ = transfer.errorText[0] ? WithoutElapsedTime(transfer.errorText)
                                               : curl_easy_strerror(static_cast<CURLcode>(transfer.curlCode));
    } else if (request.responseCode_ >= 400) {
        request.result_ = WebResult::ProtocolError;
        request.error_ = StartsWith(transfer.statusLine, "HTTP/1.1 ") && transfer.statusLine.size() > 13
                             ? transfer.statusLine
                             : "HTTP/1.1 " + std::to_string(request.responseCode_) + " " +
                                   ReasonPhrase(request.responseCode_);
    } else {
        request.result_ = WebResult::Success;
    }
    if (completed) request.body_ = std::move(transfer.body);
}

void WebClient::Pump() {
    if (outstanding_ == 0) return;
    std::vector<std::unique_ptr<Transfer>> finished;
    {
        std::lock_guard lock(exchange_->mutex);
        finished.swap(exchange_->finished);
    }
    for (auto& transfer : finished) {
        Complete(*transfer);
        --outstanding_;
    }
}

void WebClient::WaitAndPump(int milliseconds) {
    if (outstanding_ == 0) return;
    {
        std::unique_lock lock(exchange_->mutex);
        exchange_->finishedSignal.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                           [this] { return !exchange_->finished.empty(); });
    }
    Pump();
}

}  // namespace engine
