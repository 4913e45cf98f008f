// One HTTP request and its reply. The web client's transfer thread counts the bytes as they come;
// everything else is filled in on the main thread when the client hands the finished reply over.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// DataProcessingError: the transfer worked but its content could not be used (a bundle layer's verdict).
enum class WebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

class WebRequest {
  public:
    enum class Method { Get, Head, Post };

    WebRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }

    bool IsDone() const { return result_ != WebResult::InProgress; }
    WebResult result() const { return result_; }
    // 0 until a status line arrived.
    long responseCode() const { return responseCode_; }
    // For an HTTP error "HTTP/1.1 <code> <reason>"; for a network error curl's description.
    const std::string& error() const { return error_; }
    // The reply's body once done; empty before, and after a reply above the size limit.
    const std::vector<uint8_t>& data() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    // 0 to 1 once the size is known; 1 when done with success, 0 when done with a failure.
    float downloadProgress() const;
    uint64_t downloadedBytes() const { return receivedBytes_; }

  private:
    friend class WebClient;

    Method method_;
    std::string url_;
    std::string requestBody_;
    WebHeaders requestHeaders_;
    uint64_t maxBodyBytes_ = 0;
    WebResult result_ = WebResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::vector<uint8_t> body_;
    // Written by the transfer thread, read by anyone.
    std::atomic<uint64_t> receivedBytes_{0};
    std::atomic<uint64_t> expectedBytes_{0};
    std::atomic<bool> aborted_{false};
};

}  // namespace engine
