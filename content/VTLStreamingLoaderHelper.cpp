/*
 * Starts an asynchronous load, keeps the request where Update can read its progress, and on
 * success hands the bundle to the listeners before the helper's object is destroyed.
 */
#include "content/VTLStreamingLoaderHelper.h"

#include "content/BundlePlatform.h"
#include "engine/bundle/BundleService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::Event<float> VTLStreamingLoaderHelper::onDownloadProgress;
engine::Event<const std::shared_ptr<engine::ContentBundle>&> VTLStreamingLoaderHelper::onDownloaded;

std::string VTLStreamingLoaderHelper::GetStreamingAssetsPath() {
    return std::string("file://") + SPOTWELL_CONTENT_DIR + "/packaged";
}

std::string VTLStreamingLoaderHelper::GetUrlFromStreaming(const std::string& bundleName) {
    return GetStreamingAssetsPath() + "/AssetBundles/Android/" + bundleName + ".hd";
}

// The routine runs on the loader, so it outlives this helper if the helper is destroyed first;
// it then stops touching it.
engine::Routine VTLStreamingLoaderHelper::LoadFromStreamingWithUrl(std::string url) {
    // Once the wait is over `this` may be gone, so `self` is tested before any member is used. The
    // request is also held in a local and the address is taken by value, so neither depends on the
    // helper or the caller.
    engine::Ref<VTLStreamingLoaderHelper> self = engine::RefTo(this);
    auto request = BundlePlatform::Bundles(engine()).LoadFromFileAsync(url);
    bundleLoadRequest = request;
    co_await engine::WaitFor(request);
    if (!self) co_return;
    if (!request->bundle()) {
        engine::Log::Error("The bundle at " + url + " could not be loaded: " + request->error());
        co_return;
    }
    CompletedTask(request->bundle());
}

void VTLStreamingLoaderHelper::CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle) {
    onDownloaded.Raise(bundle);
    engine().Destroy(gameObject());
}

void VTLStreamingLoaderHelper::Update() {
    // Progress is 0 until the routine has stored its request.
    onDownloadProgress.Raise(bundleLoadRequest ? bundleLoadRequest->progress() : 0.0f);
}
