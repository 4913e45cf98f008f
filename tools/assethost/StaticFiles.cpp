// Bodies go out in large slices read with pread straight from the file: a 20 MB bundle costs a few dozen
// writes, not work per byte.
#include "tools/assethost/StaticFiles.h"

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <httplib.h>

#include "engine/core/Log.h"
#include "engine/io/RelativePath.h"

namespace assethost {
namespace {

namespace fs = std::filesystem;

constexpr size_t kSliceBytes = size_t{1} << 20;

bool IsInside(const fs::path& candidate, const fs::path& root) {
    auto [rootPart, candidatePart] =
        std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return rootPart == root.end();
}

const char* ContentTypeFor(const fs::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".png") return "image/png";
    if (extension == ".txt") return "text/plain";
    if (extension == ".xml") return "application/xml";
    return "application/octet-stream";
}

void AnswerText(httplib::Response& response, int status, const char* text) {
    response.status = status;
    response.set_content(text, "text/plain");
}

// One open file and the faults of the one reply that streams it; closed with the reply.
class FileBody {
  public:
    FileBody(int fd, uint64_t length, BodyFaults faults) : fd_(fd), length_(length), faults_(faults) {}
    ~FileBody() { ::close(fd_); }
    FileBody(const FileBody&) = delete;
    FileBody& operator=(const FileBody&) = delete;

    bool Send(size_t offset, size_t length, httplib::DataSink& sink) {
        if (buffer_.empty()) buffer_.resize(static_cast<size_t>(std::min<uint64_t>(length_, kSliceBytes)));
        const size_t wanted = std::min(length, buffer_.size());
        const ssize_t got = ::pread(fd_, buffer_.data(), wanted, static_cast<off_t>(offset));
        if (got <= 0) {
            // The length is already announced; ending the connection is the only honest answer left.
            engine::Log::Error("A served file ended early at byte " + std::to_string(offset));
            return false;
        }
        return faults_.Write(sink, buffer_.data(), static_cast<size_t>(got), length);
    }

  private:
    int fd_;
    uint64_t length_;
    BodyFaults faults_;
    std::vector<char> buffer_;
};

// The oversized reply: the file's bytes, then zero bytes up to `total`, in chunks with no announced
// length, so that only the client's count of what arrived can stop it.
class OversizedBody {
  public:
    OversizedBody(std::string file, uint64_t total) : file_(std::move(file)), total_(total) {}

    bool Send(httplib::DataSink& sink) {
        if (sent_ >= total_) {
            sink.done();
            return true;
        }
        const size_t part = static_cast<size_t>(std::min<uint64_t>(total_ - sent_, kSliceBytes));
        if (filler_.empty()) filler_.assign(kSliceBytes, '\0');
        const char* data = sent_ < file_.size() ? file_.data() + sent_ : filler_.data();
        const size_t size = sent_ < file_.size() ? std::min<size_t>(part, file_.size() - sent_) : part;
        if (!sink.write(data, size)) return false;
        sent_ += size;
        return true;
    }

  private:
    std::string file_;
    uint64_t total_;
    uint64_t sent_ = 0;
    std::string filler_;
};

std::string ReadAll(int fd, uint64_t length) {
    std::string bytes(static_cast<size_t>(length), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t part = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (part <= 0) break;
        got += static_cast<size_t>(part);
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace

StaticFiles::StaticFiles(fs::path root, const FaultInjector& faults)
    : root_(std::move(root)), faults_(faults) {}

ResolvedPath StaticFiles::Resolve(std::string_view requestPath) const {
    if (requestPath.empty() || requestPath.front() != '/') return {PathCheck::Refused, {}};
    const std::string_view relative = requestPath.substr(1);
    if (relative.find('\0') != std::string_view::npos) return {PathCheck::Refused, {}};
    if (!relative.empty() && relative.front() == '/') return {PathCheck::Refused, {}};
    if (engine::HasParentPart(relative)) return {PathCheck::Refused, {}};

    std::error_code error;
    const fs::path real = fs::canonical(root_ / fs::path(relative), error);
    if (error) return {PathCheck::Missing, {}};
    if (!IsInside(real, root_)) return {PathCheck::Refused, {}};
    if (!fs::is_regular_file(real, error)) return {PathCheck::Missing, {}};
    return {PathCheck::File, real};
}

void StaticFiles::AddRoutes(httplib::Server& server) const {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    };
    const auto refuse = [this](const httplib::Request& request, httplib::Response& response) {
        RefuseMethod(request, response);
    };
    // GET also answers HEAD in httplib.
    server.Get(".*", serve);
    server.Post(".*", refuse);
    server.Put(".*", refuse);
    server.Patch(".*", refuse);
    server.Delete(".*", refuse);
    server.Options(".*", refuse);
}

void StaticFiles::Serve(const httplib::Request& request, httplib::Response& response) const {
    const ResolvedPath resolved = Resolve(request.path);
    if (resolved.check == PathCheck::Refused) return AnswerText(response, 403, "Forbidden\n");
    if (resolved.check == PathCheck::Missing) return AnswerText(response, 404, "Not Found\n");

    const int fd = ::open(resolved.file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        return AnswerText(response, 404, "Not Found\n");
    }
    const uint64_t length = static_cast<uint64_t>(info.st_size);
    const char* contentType = ContentTypeFor(resolved.file);
    response.status = 200;
    if (const auto& oversize = faults_.Settings().oversizeBytes) {
        auto body = std::make_shared<OversizedBody>(ReadAll(fd, length), *oversize);
        ::close(fd);
        response.set_chunked_content_provider(
            contentType, [body](size_t, httplib::DataSink& sink) { return body->Send(sink); });
        return;
    }
    if (length == 0) {
        ::close(fd);
        response.set_content("", contentType);
        return;
    }
    auto body = std::make_shared<FileBody>(fd, length, faults_.ForBody(length));
    response.set_content_provider(static_cast<size_t>(length), contentType,
                                  [body](size_t offset, size_t left, httplib::DataSink& sink) {
                                      return body->Send(offset, left, sink);
                                  });
}

void StaticFiles::RefuseMethod(const httplib::Request& request, httplib::Response& response) const {
    const PathCheck check = Resolve(request.path).check;
    if (check == PathCheck::Refused) return AnswerText(response, 403, "Forbidden\n");
    if (check == PathCheck::Missing) return AnswerText(response, 404, "Not Found\n");
    response.set_header("Allow", "GET, HEAD");
    AnswerText(response, 405, "Method Not Allowed\n");
}

}  // namespace assethost
