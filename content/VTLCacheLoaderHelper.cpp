/*
 * Waits for the bundle cache, carries out one cached download and publishes the outcome through
 * static events, after which the helper's scene object is destroyed. Meanwhile Update raises the
 * progress of the request held in `download`, or zero before there is one.
 */
#include "content/VTLCacheLoaderHelper.h"

#include "content/BundlePlatform.h"
#include "engine/bundle/BundleService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::Event<float> VTLCacheLoaderHelper::onDownloadProgress;
engine::Event<const std::shared_ptr<engine::ContentBundle>&> VTLCacheLoaderHelper::onDownloaded;

// The routine runs on the loader, so it outlives this helper if the helper is destroyed first;
// it then stops touching it.
engine::Routine VTLCacheLoaderHelper::LoadFromCacheWithUrl(std::string url, int version) {
    engine::Ref<VTLCacheLoaderHelper> self = engine::RefTo(this);
    // Taken before the first wait, because engine() is a member call and the helper may be gone
    // afterwards.
    engine::BundleService& bundles = BundlePlatform::Bundles(engine());
    while (!bundles.cache().ready()) {
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    auto request = bundles.LoadFromCacheOrDownload(url, version);
    download = request;
    co_await engine::WaitFor(request);
    if (!self) co_return;
    if (!request->error().empty()) engine::Log::Error(request->error());
    CompletedTask(request->bundle());
    download.reset();
}

void VTLCacheLoaderHelper::CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle) {
    // In answer to this event the loader files the bundle and starts the next task's helper.
    onDownloaded.Raise(bundle);
    engine().Destroy(gameObject());
}

void VTLCacheLoaderHelper::Update() { onDownloadProgress.Raise(download ? download->progress() : 0.0f); }
