// A bucket's base address is a storage host that hands out download addresses: GET
// <base>download-url?path=<escaped object path> answers {"downloadUrl": "..."} for an object it holds
// and an HTTP error for one it does not, so a missing object fails the fetch instead of giving a
// dead address.
#include "engine/net/CloudStorage.h"

#include "engine/io/JsonNode.h"
#include "engine/io/RelativePath.h"
#include "engine/net/PercentEncoding.h"
#include "engine/net/WebClient.h"

namespace engine {
namespace {

constexpr std::string_view kScheme = "gs://";

CloudStorage*& DefaultSlot() {
    static CloudStorage* storage = nullptr;
    return storage;
}

// "/a/b" from any mix of slashes; none when a part is "..".
std::optional<std::string> NormalPath(const std::string& path) {
    if (HasParentPart(path)) return std::nullopt;
    std::string normal;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".") normal += "/" + part;
        start = end + 1;
    }
    return normal;
}

}  // namespace

void StorageTask::ContinueWithOnMainThread(std::function<void(const StorageTask&)> continuation) {
    if (!continuation) return;
    if (done_) return continuation(*this);
    continuations_.push_back(std::move(continuation));
}

void StorageTask::Cancel() {
    if (done_) return;
    if (client_ && probe_) client_->Abort(probe_);
    End({}, {}, true);
}

void StorageTask::End(std::string result, std::string error, bool canceled) {
    done_ = true;
    canceled_ = canceled;
    result_ = std::move(result);
    error_ = std::move(error);
    probe_.reset();
    auto continuations = std::move(continuations_);
    for (auto& continuation : continuations) continuation(*this);
}

std::optional<StorageReference> StorageReference::Child(const std::string& childPath) const {
    auto path = NormalPath(path_ + "/" + childPath);
    if (!path) return std::nullopt;
    return StorageReference(*storage_, bucket_, *path);
}

std::shared_ptr<StorageTask> StorageReference::GetDownloadUrlAsync() const {
    return storage_->FetchDownloadUrl(*this);
}

CloudStorage::CloudStorage(WebClient& client, std::map<std::string, std::string> buckets)
    : client_(client), buckets_(std::move(buckets)) {}

CloudStorage::~CloudStorage() {
    if (DefaultSlot() == this) DefaultSlot() = nullptr;
    auto pending = std::move(pending_);
    for (auto& task : pending) task->Cancel();
}

CloudStorage* CloudStorage::DefaultInstance() { return DefaultSlot(); }
void CloudStorage::SetDefaultInstance(CloudStorage* storage) { DefaultSlot() = storage; }

std::optional<StorageReference> CloudStorage::GetReferenceFromUrl(const std::string& url,
                                                                  std::string& error) {
    if (url.rfind(kScheme, 0) != 0) {
        error = "Not a cloud storage address: " + url;
        return std::nullopt;
    }
    std::string rest = url.substr(kScheme.size());
    size_t slash = rest.find('/');
    std::string bucket = rest.substr(0, slash);
    if (!buckets_.count(bucket)) {
        error = "Unknown storage bucket: " + bucket;
        return std::nullopt;
    }
    auto path = NormalPath(slash == std::string::npos ? std::string() : rest.substr(slash));
    if (!path) {
        error = "A storage path may not hold \"..\": " + url;
        return std::nullopt;
    }
    return StorageReference(*this, bucket, *path);
}

std::shared_ptr<StorageTask> CloudStorage::FetchDownloadUrl(const StorageReference& reference) {
    auto task = std::make_shared<StorageTask>();
    std::string base = buckets_.at(reference.bucket());
    if (base.empty() || base.back() != '/') base += '/';
    task->path_ = reference.path();
    task->client_ = &client_;
    task->probe_ = client_.Get(base + "download-url?path=" + PercentEncoded(reference.path()));
    pending_.push_back(task);
    return task;
}

namespace {

// The reply's download address; empty, with the reason in `error`, when it holds none the client
// may fetch.
std::string DownloadAddressIn(const WebRequest& reply, std::string& error) {
    if (reply.result() != WebResult::Success) {
        error = reply.error();
        return {};
    }
    std::string parseError;
    const std::optional<JsonNode> body = JsonNode::Parse(reply.text(), &parseError);
    const JsonNode downloadUrl = body ? (*body)["downloadUrl"] : JsonNode();
    if (!downloadUrl.IsString()) {
        error = "the storage host's reply holds no download address";
        return {};
    }
    std::string address = downloadUrl.AsString();
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) {
        error = "the storage host gave an address that is not a web address";
        return {};
    }
    return address;
}

}  // namespace

void CloudStorage::BeginFrame() {
    auto pending = pending_;
    for (const auto& task : pending) {
        if (task->done_) continue;
        if (!task->probe_->IsDone()) continue;
        std::string error;
        std::string address = DownloadAddressIn(*task->probe_, error);
        if (!address.empty()) {
            task->End(std::move(address), {}, false);
        } else {
            task->End({}, "No download address for " + task->path_ + ": " + error, false);
        }
    }
    std::erase_if(pending_, [](const auto& task) { return task->done_; });
}

}  // namespace engine
