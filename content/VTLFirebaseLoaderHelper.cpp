#include "content/VTLFirebaseLoaderHelper.h"

#include "content/BundlePlatform.h"
#include "engine/bundle/BundleService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::Event<float> VTLFirebaseLoaderHelper::onDownloadProgress;
engine::Event<const std::shared_ptr<engine::ContentBundle>&> VTLFirebaseLoaderHelper::onDownloaded;

void VTLFirebaseLoaderHelper::LoadFromFirebase(const std::string& address, int bundleVersion) {
    url = address;
    version = bundleVersion;
    loadDataAsync = StartCoroutine(LoadFromFirebaseWithUrl(url, version));
}

engine::Routine VTLFirebaseLoaderHelper::LoadFromFirebaseWithUrl(std::string address, int bundleVersion) {
    engine::BundleService& bundles = BundlePlatform::Bundles(engine());
    while (!bundles.cache().ready()) co_await engine::NextFrame();
    download = bundles.LoadFromCacheOrDownload(address, bundleVersion);
    co_await engine::WaitFor(download);
    if (!download->error().empty()) engine::Log::Error(download->error());
    CompletedTask(download->bundle());
    download.reset();
}

void VTLFirebaseLoaderHelper::CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle) {
    onDownloaded.Raise(bundle);
    engine().Destroy(gameObject());
}

void VTLFirebaseLoaderHelper::Update() { onDownloadProgress.Raise(download ? download->progress() : 0.0f); }

// The download itself is not stopped: the request begun anew on resume is served from the cache
// when the stopped one got as far as storing its bundle.
void VTLFirebaseLoaderHelper::OnApplicationPause(bool paused) {
    if (paused) {
        engine::Log::Info("The download of " + url + " is paused; its routine is stopped.");
        StopCoroutine(loadDataAsync);
        return;
    }
    // Never two routines: a resume without a pause before it must not start a second download.
    StopCoroutine(loadDataAsync);
    loadDataAsync = StartCoroutine(LoadFromFirebaseWithUrl(url, version));
}
