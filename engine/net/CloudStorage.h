// Cloud storage by "gs://<bucket>/<path>" addresses. Ours keeps each bucket on a storage web host
// (a setting maps the bucket name to the host's base address); a reference names an object, and its
// download address is fetched from that host asynchronously, answering on the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/net/WebRequest.h"

namespace engine {

class CloudStorage;
class WebClient;

// An asynchronous answer: completed with a result, faulted with an error text, or canceled.
class StorageTask {
  public:
    bool IsCompleted() const { return done_; }
    bool IsFaulted() const { return done_ && !canceled_ && !error_.empty(); }
    bool IsCanceled() const { return canceled_; }
    bool IsDone() const { return done_; }
    // The download address once completed without fault.
    const std::string& Result() const { return result_; }
    const std::string& error() const { return error_; }
    // Called on the main thread when the task ends (at once when it has ended already).
    void ContinueWithOnMainThread(std::function<void(const StorageTask&)> continuation);
    void Cancel();

  private:
    friend class CloudStorage;
    void End(std::string result, std::string error, bool canceled);

    std::shared_ptr<WebRequest> probe_;
    std::string path_;
    WebClient* client_ = nullptr;
    bool done_ = false;
    bool canceled_ = false;
    std::string result_;
    std::string error_;
    std::vector<std::function<void(const StorageTask&)>> continuations_;
};

class StorageReference {
  public:
    const std::string& bucket() const { return bucket_; }
    // The object's path inside the bucket, from its root: "/AssetBundles/.../images.hd".
    const std::string& path() const { return path_; }
    // The reference of `childPath` below this one; ".." parts are not allowed (none).
    std::optional<StorageReference> Child(const std::string& childPath) const;
    std::shared_ptr<StorageTask> GetDownloadUrlAsync() const;

  private:
    friend class CloudStorage;
    StorageReference(CloudStorage& storage, std::string bucket, std::string path)
        : storage_(&storage), bucket_(std::move(bucket)), path_(std::move(path)) {}
    CloudStorage* storage_;
    std::string bucket_;
    std::string path_;
};

class CloudStorage : public FrameSystem {
  public:
    // `buckets` maps a bucket name to the base address of the storage host that keeps it.
    CloudStorage(WebClient& client, std::map<std::string, std::string> buckets);
    ~CloudStorage() override;
    CloudStorage(const CloudStorage&) = delete;
    CloudStorage& operator=(const CloudStorage&) = delete;

    // The instance the game's code reaches; none until one is made default.
    static CloudStorage* DefaultInstance();
    static void SetDefaultInstance(CloudStorage* storage);

    // The reference of a "gs://<bucket>/<path>" address; none, with the reason in `error`, for
    // another scheme, an unknown bucket or a ".." part.
    std::optional<StorageReference> GetReferenceFromUrl(const std::string& url, std::string& error);

    // Ends finished fetches and runs their continuations; once per frame.
    void BeginFrame() override;
    bool AwaitsOutsideWork() const override { return !pending_.empty(); }

  private:
    friend class StorageReference;
    std::shared_ptr<StorageTask> FetchDownloadUrl(const StorageReference& reference);

    WebClient& client_;
    std::map<std::string, std::string> buckets_;
    std::vector<std::shared_ptr<StorageTask>> pending_;
};

}  // namespace engine
