/*
 * Runs the first download as a chain that starts in a coroutine: subscribe to the hosting loader's
 * result event, clear old results, create the hosting loader, then pass the cache and network
 * gate. The gate runs again after each network wait, and both of its open paths end in
 * StartDownloading. Results come back through the static event, are filed by bundle name in
 * `doneTaskList`, and are then announced through this class's own event. InitLoader has to come
 * before the gate, because StartDownloading hands over no task while `loader` is empty.
 */
#include "content/VTLServiceLoader.h"

#include <algorithm>

#include "content/BundlePlatform.h"
#include "content/InternetWait.h"
#include "content/LoaderWidgets.h"
#include "content/VTLNormalHostingLoader.h"
#include "engine/bundle/BundleService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

const std::string VTLServiceLoader::GAME_FIRST_LOAD_IMAGES = "firstload";
int VTLServiceLoader::VERSION = 1;
engine::Event<const DoneTaskTable&> VTLServiceLoader::onDownloadCompleteAllTasks;

std::shared_ptr<engine::ContentBundle> VTLServiceLoader::GetGameImagesBundle() const {
    auto found = doneTaskList.find(GAME_FIRST_LOAD_IMAGES);
    return found == doneTaskList.end() ? nullptr : found->second->bundle;
}

// Only the last lines are kept: the whole text is laid out again whenever it changes, and a host
// that keeps failing would otherwise make every frame slower than the one before.
void VTLServiceLoader::SetDebugText(const std::string& text) {
    allLogs = allLogs + "\n" + text;
    // Each entry is stored with a leading newline, so the newline count is the line count. A 13th
    // line gives extra = 1, and erasing up to the second newline drops the oldest line while the
    // text still begins with a newline.
    const auto lines = std::count(allLogs.begin(), allLogs.end(), '\n');
    for (auto extra = lines - DEBUG_TEXT_LINES; extra > 0; --extra) allLogs.erase(0, allLogs.find('\n', 1));
    if (textDebugLog) textDebugLog->SetText(allLogs);
}

void VTLServiceLoader::Start() { StartCoroutine(StartRoutine()); }

// The one-second wait lets every component of the loading scene start first, the version
// migration included, so the migration flag is settled before any address is read.
engine::Routine VTLServiceLoader::StartRoutine() {
    engine::GameObject* debugObject = engine().Find("TextDebugLog");
    // The debug widget is optional: without it the lines still collect in `allLogs`.
    textDebugLog = engine::RefTo(debugObject ? debugObject->GetComponent<engine::Text>() : nullptr);
    SetDebugText("Start in service loader");
    ShowWidget(slider.get(), false);
    co_await engine::WaitForSeconds(1.0f);
    // The event is static and can outlive this component, so the handler is registered under
    // `this` and OnDestroy removes it by that key.
    VTLNormalHostingLoader::DoneLoadFromNormalHosting.Add(
        [this](const DoneTaskTable& doneTasks) { DoneLoadFromNormalHosting(doneTasks); }, this);
    doneTaskList.clear();
    InitLoader();
    CheckCacheAndInternet();
}

void VTLServiceLoader::InitLoader() {
    SetDebugText("Init loader, init VTLNormalHostingLoader!");
    engine::GameObject& object = engine().CreateObject("VTLNormalHostingLoader");
    VTLNormalHostingLoader& hosting = object.AddComponent<VTLNormalHostingLoader>();
    loader = engine::RefTo(&hosting);
    hosting.InitLoaderWith(textProgress.get(), textDescription.get(), slider.get());
}

void VTLServiceLoader::CheckCacheAndInternet() {
    SetDebugText("check cache and internet!");
    const bool cached = BundlePlatform::Bundles(engine()).cache().IsCached(
        VTLNormalHostingLoader::Get_BUNDLE_URL_FIRST_LOAD(),
        engine::VersionKey::FromText(std::to_string(VERSION)));
    SetDebugText(std::string("Cache is ") + (cached ? "True" : "False"));
    // A cached bundle takes the same download path, but without a network check and with the
    // slider hidden.
    if (cached) {
        ShowWidget(slider.get(), false);
        return StartDownloading();
    }
    if (BundlePlatform::IsNetworkReachable(engine())) {
        ShowWidget(slider.get(), true);
        return StartDownloading();
    }
    engine::Log::Info("Internet not reachable!");
    ShowWidget(textDescription.get(), true);
    if (textDescription) textDescription->SetEnabled(true);
    ShowWidget(slider.get(), false);
    SetDebugText("Waiting internet!");
    // The callback repeats the whole check instead of downloading directly, so the slider is set
    // by the branch that now applies, and a network lost again leads to another wait.
    StartCoroutine(WaitingInternet([this] {
        ShowWidget(textDescription.get(), false);
        if (textDescription) textDescription->SetEnabled(false);
        CheckCacheAndInternet();
    }));
}

engine::Routine VTLServiceLoader::WaitingInternet(std::function<void()> callBack) {
    return WaitForInternet(checkingInternetDelay, std::move(callBack));
}

void VTLServiceLoader::StartDownloading() {
    SetDebugText("Start downloading!");
    DownloadTaskInfo task(1, GAME_FIRST_LOAD_IMAGES, VERSION, "Loading assets...");
    task.url = VTLNormalHostingLoader::Get_BUNDLE_URL_FIRST_LOAD();
    if (loader) loader->StartTasks({task});
}

void VTLServiceLoader::DoneLoadFromNormalHosting(const DoneTaskTable& doneTasks) {
    // The incoming key is ignored and the bundle name used instead, which is what
    // GetGameImagesBundle looks up; a later result with the same name replaces the earlier one.
    // Filing comes before the event so that its handlers can already fetch the bundle.
    for (const auto& [name, done] : doneTasks) doneTaskList[done->downloadTaskInfo.bundleName] = done;
    onDownloadCompleteAllTasks.Raise(doneTasks);
}

void VTLServiceLoader::OnDestroy() { VTLNormalHostingLoader::DoneLoadFromNormalHosting.RemoveAll(this); }
