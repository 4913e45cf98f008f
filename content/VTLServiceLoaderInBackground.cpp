/*
 * Subscribes to the download helper's static events, checks cache and network, and starts the
 * helper now or after the network wait. The subscription comes before the task, so that a quick
 * completion is not missed. The handlers are dropped when the wanted bundle arrives or when this
 * component is destroyed, whichever is first.
 */
#include "content/VTLServiceLoaderInBackground.h"

#include "content/BundlePlatform.h"
#include "content/InternetWait.h"
#include "content/VTLNormalHostingLoader.h"
#include "content/VTLNormalHostingLoaderHelper.h"
#include "engine/bundle/BundleService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

const std::string VTLServiceLoaderInBackground::GAME_SECOND_LOAD_IMAGES = "images";

void VTLServiceLoaderInBackground::CheckAndStartDownloadSecondAssetsInBackground() {
    VTLNormalHostingLoaderHelper::onDownloadProgress.Add([](float, const std::string&) {}, this);
    VTLNormalHostingLoaderHelper::onDownloaded.Add(
        [this](const std::shared_ptr<engine::ContentBundle>& loaded, const std::string& url) {
            OnDownloaded(loaded, url);
        },
        this);
    const bool cached = BundlePlatform::Bundles(engine()).cache().IsCached(
        VTLNormalHostingLoader::Get_BUNDLE_URL_SECOND_LOAD(), engine::VersionKey::FromInteger(1));
    if (cached || BundlePlatform::IsNetworkReachable(engine())) return StartTask();
    // The callback starts the task without checking cache or network again.
    StartCoroutine(WaitingInternet([this] { StartTask(); }));
}

engine::Routine VTLServiceLoaderInBackground::WaitingInternet(std::function<void()> callBack) {
    return WaitForInternet(checkingInternetDelay, std::move(callBack));
}

void VTLServiceLoaderInBackground::StartTask() {
    engine::GameObject& helper = gameObject().CreateChild("VTLNormalHostingLoaderHelper");
    // The version 1 here matches the one in the cache check, so the two have to change together.
    helper.AddComponent<VTLNormalHostingLoaderHelper>().LoadFromServer(
        VTLNormalHostingLoader::Get_BUNDLE_URL_SECOND_LOAD(), 1);
}

void VTLServiceLoaderInBackground::OnDownloaded(const std::shared_ptr<engine::ContentBundle>& loaded,
                                                const std::string& url) {
    // The event is static and shared by the helpers, so a bundle from another address is ignored
    // and the subscription stays.
    if (url != VTLNormalHostingLoader::Get_BUNDLE_URL_SECOND_LOAD()) return;
    // This runs inside the handler being removed, so the code after it uses only the arguments and
    // members.
    Unsubscribe();
    engine::Log::Info("Asset was loaded");
    bundle = loaded;
}

void VTLServiceLoaderInBackground::Unsubscribe() {
    VTLNormalHostingLoaderHelper::onDownloadProgress.RemoveAll(this);
    VTLNormalHostingLoaderHelper::onDownloaded.RemoveAll(this);
}

void VTLServiceLoaderInBackground::OnDestroy() { Unsubscribe(); }
