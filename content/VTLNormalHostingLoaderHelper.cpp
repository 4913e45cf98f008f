#include "content/VTLNormalHostingLoaderHelper.h"

#include "content/BundlePlatform.h"
#include "content/VTLBundleManager.h"
#include "content/VTLServiceLoader.h"
#include "engine/bundle/BundleService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kRetryLine = "Asset bundle is null, maybe there is an error while downloading, so try again....";

// Debug lines go to the loading scene's developer log while it is there; later ones are dropped,
// or a background download that keeps failing would grow the log for the rest of the run.
void SetDebugText(const std::string& text) {
    VTLBundleManager* manager = VTLBundleManager::manager.get();
    VTLServiceLoader* loader = manager ? manager->serviceLoader.get() : nullptr;
    if (loader && loader->textDebugLog) loader->SetDebugText(text);
}

}  // namespace

engine::Event<float, const std::string&> VTLNormalHostingLoaderHelper::onDownloadProgress;
engine::Event<const std::shared_ptr<engine::ContentBundle>&, const std::string&> VTLNormalHostingLoaderHelper::onDownloaded;

void VTLNormalHostingLoaderHelper::LoadFromServer(const std::string& address, int bundleVersion) {
    url = address;
    version = bundleVersion;
    SetDebugText("start loading from server with url");
    loadDataAsync = StartCoroutine(LoadDataAsync());
}

// Each pass is one attempt; a failed attempt starts the next at once, with no pause and no limit,
// and each waits for its own request, so the main loop runs on meanwhile.
engine::Routine VTLNormalHostingLoaderHelper::LoadDataAsync() {
    engine::BundleService& bundles = BundlePlatform::Bundles(engine());
    for (;;) {
        while (!bundles.cache().ready()) co_await engine::NextFrame();
        uwr = bundles.GetCached(url, engine::VersionKey::FromText(std::to_string(version)), 0);
        SetDebugText("Start url requesting...");
        co_await engine::WaitFor(uwr);
        std::shared_ptr<engine::ContentBundle> result;
        if (uwr->result() == engine::WebResult::ConnectionError || uwr->result() == engine::WebResult::ProtocolError) {
            engine::Log::Error(uwr->error());
        } else {
            result = uwr->bundle();
        }
        uwr.reset();
        if (CompletedTask(result)) co_return;
    }
}

bool VTLNormalHostingLoaderHelper::CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle) {
    if (bundle) {
        onDownloaded.Raise(bundle, url);
        engine().Destroy(gameObject());
        return true;
    }
    engine::Log::Info(kRetryLine);
    SetDebugText(kRetryLine);
    return false;
}

void VTLNormalHostingLoaderHelper::Update() { onDownloadProgress.Raise(uwr ? uwr->progress() : 0.0f, url); }

engine::Routine VTLNormalHostingLoaderHelper::WaitBeforeAction(float time, std::function<void()> callBack) {
    co_await engine::WaitForSeconds(time);
    if (callBack) callBack();
}
