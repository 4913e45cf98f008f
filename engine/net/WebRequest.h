// One HTTP request and its reply, filled in by the WebClient from the main loop.
#pragma once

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

    const std::string& url() const { return url_; }
    Method method() const { return method_; }

    bool IsDone() const { return result_ != WebResult::InProgress; }
    WebResult result() const { return result_; }
    // 0 until a status line arrived.
    long responseCode() const { return responseCode_; }
    // For an HTTP error "HTTP/1.1 <code> <reason>"; for a network error curl's description.
    const std::string& error() const { return error_; }
    const std::vector<uint8_t>& data() const { return body_; }
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    // 0 to 1 once the size is known; 1 when done.
    float downloadProgress() const;
    uint64_t downloadedBytes() const { return body_.size(); }

private:
    friend class WebClient;

    Method method_;
    std::string url_;
    std::string requestBody_;
    WebHeaders requestHeaders_;
    WebResult result_ = WebResult::InProgress;
    long responseCode_ = 0;
    std::string statusLine_;
    std::string error_;
    std::vector<uint8_t> body_;
    uint64_t expectedBytes_ = 0;
    bool aborted_ = false;
};

}  // namespace engine
