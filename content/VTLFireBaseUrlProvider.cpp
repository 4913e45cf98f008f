/*
 * Builds storage addresses from the configured bucket and a fixed folder, resolves them to
 * references and asks for download addresses. CheckUpdate stores each address it fetches under a
 * key made from the bundle name, and CheckOldUrlFromPreferences reads that key back. Both judge
 * the cache by address and version together, through IsCachedAt.
 */
#include "content/VTLFireBaseUrlProvider.h"

#include "content/BundlePlatform.h"
#include "core/CoreServices.h"
#include "engine/bundle/BundleService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"

namespace {

constexpr const char* kIosFolder = "/AssetBundles/Production/iOS";

engine::Engine& RunningEngine() { return *engine::Engine::Current(); }

std::string BucketAddress(const std::string& path) {
    return "gs://" + CoreServices::Settings(RunningEngine()).Get(BundlePlatform::STORAGE_BUCKET_SETTING) +
           path;
}

// None, with the failure logged, when the address names no reference.
std::optional<engine::StorageReference> ReferenceOf(const std::string& address) {
    std::string error;
    auto reference = BundlePlatform::Storage(RunningEngine()).GetReferenceFromUrl(address, error);
    if (!reference) engine::Log::Error("Error appear : " + error);
    return reference;
}

bool IsCachedAt(const std::string& url, int version) {
    // The cache key is unsigned, so a version of -1 would turn into 4294967295; negative versions
    // count as not cached.
    if (version < 0) return false;
    return BundlePlatform::Bundles(RunningEngine())
        .cache()
        .IsCached(url, engine::VersionKey::FromInteger(static_cast<uint32_t>(version)));
}

// Leaves the address unset; CheckOldUrlFromPreferences adds one itself when only the cached bundle
// is lacking.
VTLUrlUpdateResponse Failure(int code, const std::string& message) {
    VTLUrlUpdateResponse response;
    response.errorCode = code;
    response.message = message;
    return response;
}

VTLUrlUpdateResponse Found(const std::string& url, bool cached) {
    VTLUrlUpdateResponse response;
    response.url = url;
    response.cached = cached;
    return response;
}

// Bundle "animals" gets the key "animalsversion1.0.0". The suffix keeps this entry apart from the
// one VTLBundleDownloadService stores under the bare bundle name.
std::string OldUrlKey(const DownloadTaskInfo& task) {
    return task.bundleName + VTLFireBaseUrlProvider::OLD_URL_KEY_SUFFIX;
}

}  // namespace

std::optional<engine::StorageReference> VTLFireBaseUrlProvider::GetDownloadRefWithBundleName(
    const std::string& bundleName) {
    engine::Log::Info("Start request to firebase");
    auto reference = ReferenceOf(BucketAddress(BUNDLE_FOLDER + bundleName + ".hd"));
    if (reference) engine::Log::Info("----------End request to firebase");
    return reference;
}

std::optional<engine::StorageReference> VTLFireBaseUrlProvider::GetDownloadRefWithFileName(
    const std::string& fileName) {
    return ReferenceOf(BucketAddress(BUNDLE_FOLDER + fileName));
}

std::string VTLFireBaseUrlProvider::GetDownloadUrlWithBundleName(const std::string& bundleName) {
    auto folder = ReferenceOf(BucketAddress(kIosFolder));
    if (!folder) return {};
    // The name is added through Child, which can refuse it, rather than joined into the address as
    // text.
    auto child = folder->Child(bundleName + ".hd");
    if (!child) {
        engine::Log::Error("Error appear : the bundle name " + bundleName + " leaves the folder");
        return {};
    }
    engine::Log::Info("Url: " + child->path());
    return child->path();
}

std::pair<bool, VTLUrlUpdateResponse> VTLFireBaseUrlProvider::CheckOldUrlFromPreferences(
    const DownloadTaskInfo& downloadTask) {
    const std::string url = CoreServices::Preferences(RunningEngine()).GetString(OldUrlKey(downloadTask));
    if (url.empty())
        return {false, Failure(VTLResponse::OLD_URL_NOT_EXIST_CODE, VTLResponse::OLD_URL_NOT_EXIST_MSG)};
    if (IsCachedAt(url, downloadTask.version)) return {true, Found(url, true)};
    // An address is known but the cache lacks the bundle at this version. The result is false, yet
    // the response carries the address so that the caller can still use it.
    VTLUrlUpdateResponse response =
        Failure(VTLResponse::OLD_CACHE_NOT_EXIST_CODE, VTLResponse::OLD_CACHE_NOT_EXIST_MSG);
    response.url = url;
    return {false, response};
}

// `callBack` may run before this function returns, when there is no network or no reference, so
// callers must be ready for an answer during the call. It is invoked without a check and must not
// be empty.
void VTLFireBaseUrlProvider::CheckUpdate(const DownloadTaskInfo& downloadTask,
                                         std::function<void(bool, const VTLUrlUpdateResponse&)> callBack) {
    if (!BundlePlatform::IsNetworkReachable(RunningEngine())) {
        callBack(false, Failure(VTLResponse::NO_INTERNET_CODE, VTLResponse::NO_INTERNET_MSG));
        return;
    }
    auto reference = GetDownloadRefWithBundleName(downloadTask.bundleName);
    if (!reference) {
        callBack(false, Failure(VTLResponse::FAIL_GETTING_URL_CODE, VTLResponse::FAIL_GETTING_URL_MSG));
        return;
    }
    // The task and the callback are captured by value, because the answer comes after the caller's
    // references may have ended.
    reference->GetDownloadUrlAsync()->ContinueWithOnMainThread([downloadTask, callBack = std::move(callBack)](
                                                                   const engine::StorageTask& answer) {
        if (answer.IsFaulted() || answer.IsCanceled()) {
            callBack(false, Failure(VTLResponse::FAIL_GETTING_URL_CODE, VTLResponse::FAIL_GETTING_URL_MSG));
            return;
        }
        const std::string& url = answer.Result();
        engine::Log::Info("CHECKING CACHE");
        const bool cached = IsCachedAt(url, downloadTask.version);
        engine::Log::Info(downloadTask.bundleName + " version : " + std::to_string(downloadTask.version) +
                          " status cached: " + (cached ? "True" : "False"));
        // Stored whether or not the bundle is cached, so CheckOldUrlFromPreferences next looks for
        // the newest address.
        CoreServices::Preferences(RunningEngine()).SetString(OldUrlKey(downloadTask), url);
        if (!cached) engine::Log::Info("That's ok but need to download");
        // True means that the address was obtained; whether a download is still needed is told by
        // `cached` in the response.
        callBack(true, Found(url, cached));
    });
}
