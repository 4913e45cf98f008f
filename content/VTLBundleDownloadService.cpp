/*
 * Runs bundle fetches as coroutines on the component and publishes their start, progress and
 * result through static events. Both web routes download through DownloadAndReport, which holds
 * its request in `download` while it waits; the packaged-file route keeps its request in
 * `bundleLoadRequest`. Update polls those two fields each frame, so they are how a waiting
 * routine's progress reaches listeners.
 */
#include "content/VTLBundleDownloadService.h"

#include "content/BundlePlatform.h"
#include "content/VTLFireBaseUrlProvider.h"
#include "content/VTLStreamingLoaderHelper.h"
#include "core/CoreServices.h"
#include "engine/bundle/BundleService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"

engine::Event<> VTLBundleDownloadService::onStartTask;
engine::Event<const DoneTaskInfo&> VTLBundleDownloadService::onCompleteTask;
engine::Event<float> VTLBundleDownloadService::onDownloadProgress;

std::string VTLBundleDownloadService::GetStreamingAssetsPath() {
    return VTLStreamingLoaderHelper::GetStreamingAssetsPath();
}

engine::Routine VTLBundleDownloadService::StartDownloadTask(DownloadTaskInfo task) {
    while (!BundlePlatform::Bundles(engine()).cache().ready()) co_await engine::NextFrame();
    // Raised only after the cache wait, so a listener hears of the start when the request is about
    // to be made.
    onStartTask.Raise();
    downloadTask = task;
    co_await DownloadAndReport(BundlePlatform::TestBundleFolder(engine()) + task.bundleName + ".hd", task);
}

void VTLBundleDownloadService::DownloadFromFireBase(const DownloadTaskInfo& task) {
    onStartTask.Raise();
    // DownloadFromFireBaseWithUrl receives only an address, so the task reaches it through this
    // field.
    downloadTask = task;
    engine::Preferences& preferences = CoreServices::Preferences(engine());
    if (!BundlePlatform::IsNetworkReachable(engine())) {
        // The bundle cache is looked up by address, so an address kept from an earlier online call
        // can still find the bundle without a network.
        StartCoroutine(DownloadFromFireBaseWithUrl(preferences.GetString(task.bundleName)));
        return;
    }
    auto reference = VTLFireBaseUrlProvider::GetDownloadRefWithBundleName(task.bundleName);
    if (!reference) return;
    // The answer comes frames later; this component may be gone by then.
    reference->GetDownloadUrlAsync()->ContinueWithOnMainThread(
        [self = engine::RefTo(this), bundleName = task.bundleName](const engine::StorageTask& answer) {
            if (answer.IsFaulted() || answer.IsCanceled() || !self) return;
            // Kept before the download starts, so a later offline call has the address even if
            // this download fails.
            CoreServices::Preferences(self->engine()).SetString(bundleName, answer.Result());
            self->StartCoroutine(self->DownloadFromFireBaseWithUrl(answer.Result()));
        });
}

engine::Routine VTLBundleDownloadService::DownloadFromFireBaseWithUrl(std::string url) {
    while (!BundlePlatform::Bundles(engine()).cache().ready()) co_await engine::NextFrame();
    co_await DownloadAndReport(url, downloadTask);
}

// A later call may replace `download` while this one waits; each routine goes on with its own.
engine::Routine VTLBundleDownloadService::DownloadAndReport(std::string url, DownloadTaskInfo task) {
    auto request = BundlePlatform::Bundles(engine()).LoadFromCacheOrDownload(url, 1);
    download = request;
    co_await engine::WaitFor(request);
    if (!request->error().empty()) engine::Log::Error(request->error());
    // Raised after a logged error too, so listeners must check the bundle; StartLoadFromLocal
    // instead stays silent when it has none.
    onCompleteTask.Raise(DoneTaskInfo(task, request->bundle()));
    // Cleared only by the routine whose request is still held; an older download finishing late
    // would otherwise wipe the newer one's progress.
    if (download == request) download.reset();
}

engine::Routine VTLBundleDownloadService::StartLoadFromLocal(DownloadTaskInfo task) {
    const std::string address = GetStreamingAssetsPath() + "/AssetBundles/Android/" + task.bundleName + ".hd";
    engine::Log::Info("Steaming path: " + address);
    auto request = BundlePlatform::Bundles(engine()).LoadFromFileAsync(address);
    bundleLoadRequest = request;
    co_await engine::WaitFor(request);
    if (!request->bundle()) {
        engine::Log::Error("The bundle at " + address + " could not be loaded: " + request->error());
        co_return;
    }
    onCompleteTask.Raise(DoneTaskInfo(task, request->bundle()));
}

void VTLBundleDownloadService::Update() {
    // Zero is raised on every frame in which no download is held, so it does not mean that one has
    // just begun.
    onDownloadProgress.Raise(download ? download->progress() : 0.0f);
    if (bundleLoadRequest) onDownloadProgress.Raise(bundleLoadRequest->progress());
}
