#include "content/VTLNormalHostingLoader.h"

#include <cstdio>

#include "content/VTLNormalHostingLoaderHelper.h"
#include "core/CoreServices.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Settings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

constexpr const char* kBundlePath = "/uploads/assetbundles/android/";
constexpr const char* kNewPlayerFolder = "version1.0.1/";
constexpr const char* kMigratedPlayerFolder = "version1.0.0/";

// The asset host setting names the host; a value given as an https address is taken as its host
// part, so that both spellings give one address.
std::string AssetHost() {
    std::string host = CoreServices::Settings(*engine::Engine::Current()).Get(CoreServices::ASSET_HOST_SETTING);
    constexpr std::string_view scheme = "https://";
    if (host.rfind(scheme, 0) == 0) host.erase(0, scheme.size());
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}

std::string BundleAddress(const std::string& file) {
    const bool migrated = VTLGameSystem::Instance().isMigratedFromOldVersion();
    return "https://" + AssetHost() + kBundlePath + (migrated ? kMigratedPlayerFolder : kNewPlayerFolder) + file;
}

void ShowObject(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

std::string DescriptionFor(int counter, size_t taskCount) {
    return "Downloading...(" + std::to_string(counter + 1) + "/" + std::to_string(taskCount) + ")";
}

}  // namespace

engine::Event<const DoneTaskTable&> VTLNormalHostingLoader::DoneLoadFromNormalHosting;

std::string VTLNormalHostingLoader::Get_BUNDLE_URL_FIRST_LOAD() { return BundleAddress("firstload.hd"); }
std::string VTLNormalHostingLoader::Get_BUNDLE_URL_SECOND_LOAD() { return BundleAddress("images.hd"); }
std::string VTLNormalHostingLoader::Get_BUNDLE_VERSION_URL() { return BundleAddress("AssetVersion.json"); }

std::string VTLNormalHostingLoader::FormatProgress(float progress) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(progress) * 100.0);
    return text;
}

void VTLNormalHostingLoader::InitLoaderWith(engine::Text* progress, engine::Text* description,
                                            engine::Slider* progressSlider) {
    textProgress = engine::RefTo(progress);
    textDescription = engine::RefTo(description);
    slider = engine::RefTo(progressSlider);
    ShowObject(progress, true);
    ShowObject(description, true);
    ShowObject(progressSlider, true);
    doneTaskList.clear();
    VTLNormalHostingLoaderHelper::onDownloadProgress.Add(
        [this](float value, const std::string& url) { OnDownloadProgress(value, url); }, this);
    VTLNormalHostingLoaderHelper::onDownloaded.Add(
        [this](const std::shared_ptr<engine::ContentBundle>& bundle, const std::string& url) { OnDownloaded(bundle, url); },
        this);
}

void VTLNormalHostingLoader::StartTasks(std::vector<DownloadTaskInfo> taskList) {
    tasks = std::move(taskList);
    StartCurrentTask();
}

void VTLNormalHostingLoader::StartCurrentTask() {
    const DownloadTaskInfo& task = tasks[static_cast<size_t>(completedTaskCounter)];
    if (textDescription) textDescription->SetText(DescriptionFor(completedTaskCounter, tasks.size()));
    engine::GameObject& object = engine().CreateObject("VTLNormalHostingLoaderHelper");
    object.AddComponent<VTLNormalHostingLoaderHelper>().LoadFromServer(task.url, task.version);
}

bool VTLNormalHostingLoader::IsCurrentTask(const std::string& url) const {
    return completedTaskCounter < static_cast<int>(tasks.size()) && tasks[static_cast<size_t>(completedTaskCounter)].url == url;
}

void VTLNormalHostingLoader::OnDownloadProgress(float progress, const std::string& url) {
    if (!IsCurrentTask(url)) return;
    if (textProgress) textProgress->SetText(FormatProgress(progress));
    if (slider) slider->SetValue(progress);
}

void VTLNormalHostingLoader::OnDownloaded(const std::shared_ptr<engine::ContentBundle>& bundle, const std::string& url) {
    if (!IsCurrentTask(url)) return;
    CompletedTask(bundle);
}

void VTLNormalHostingLoader::CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle) {
    const DownloadTaskInfo& task = tasks[static_cast<size_t>(completedTaskCounter)];
    doneTaskList[task.bundleName] = std::make_shared<DoneTaskInfo>(task, bundle);
    ++completedTaskCounter;
    if (completedTaskCounter < static_cast<int>(tasks.size())) return StartCurrentTask();
    CompletedAllTasks();
}

void VTLNormalHostingLoader::CompletedAllTasks() {
    VTLNormalHostingLoaderHelper::onDownloadProgress.RemoveAll(this);
    VTLNormalHostingLoaderHelper::onDownloaded.RemoveAll(this);
    ShowObject(textProgress.get(), false);
    ShowObject(slider.get(), false);
    DoneLoadFromNormalHosting.Raise(doneTaskList);
}

// The events are static and outlive this component; a handler must not call into a dead one.
void VTLNormalHostingLoader::OnDestroy() {
    VTLNormalHostingLoaderHelper::onDownloadProgress.RemoveAll(this);
    VTLNormalHostingLoaderHelper::onDownloaded.RemoveAll(this);
}
