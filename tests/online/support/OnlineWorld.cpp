/*
 * Builds a complete device in one process and drives its sign-in and data pull against a local
 * host. The constructor makes an engine, installs platform, storage, settings and network services
 * on it, then fills the data model and starts the game system. After that the waiting goes through
 * StepUntil, which alternates a game frame with a short pump of the web client until a condition
 * holds. SignIn and SignInAndPull start a request, wait for its callback to write a local outcome
 * string, and return that string. The engine is also the process-wide current one, so only one
 * world can be current at a time.
 */
#include "tests/online/support/OnlineWorld.h"

#include <chrono>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "app/GameServiceAssembly.h"
#include "core/CoreServices.h"
#include "core/VTLGameData.h"
#include "core/VTLGameSystem.h"
#include "core/VTLImageRef.h"
#include "core/VTLLevelModel.h"
#include "engine/core/GameObject.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"
#include "engine/io/Reachability.h"
#include "engine/io/Settings.h"
#include "engine/io/WholeFile.h"
#include "engine/net/PercentEncoding.h"
#include "engine/net/WebClient.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingPlatformServices.h"
#include "online/OnlinePlatform.h"
#include "online/VTLDataServerService.h"
#include "online/VTLFacebookService.h"

namespace onlinetest {
namespace {

std::string HtmlUnescaped(std::string text) {
    // The ampersand entity comes last so that text is decoded once only: "&amp;lt;" holds no
    // "&lt;" in the first pass and ends as "&lt;", not as "<".
    const std::vector<std::pair<std::string, std::string>> entities{
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        // The search resumes behind the inserted character, so a replacement never takes part in a
        // new match.
        for (size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + plain.size()))
            text.replace(at, entity.size(), plain);
    }
    return text;
}

}  // namespace

OnlineWorld::OnlineWorld(const GameHost& host, std::filesystem::path dataFolder, int levels,
                         long stallSeconds, bool online)
    : host(host), dataFolder(std::move(dataFolder)), engine(std::make_unique<engine::Engine>()) {
    // The engine is made current before the services are installed and the game system starts.
    engine::Engine::SetCurrent(engine.get());
    runner = std::make_unique<engine::HeadlessRunner>(*engine);
    // The browser is played by AnswerSignIn, never the desktop's.
    engine::PlatformServices::Install(*engine, std::make_unique<engine::RecordingPlatformServices>(*engine));
    // The constructor's parameter has been moved from by now, so the folder is read from the
    // member through this->.
    CoreServices::Install(*engine, std::make_unique<engine::DataFolder>(this->dataFolder));
    CoreServices::Install(*engine,
                          std::make_unique<engine::Preferences>(this->dataFolder / "preferences.json"));
    auto settings = std::make_unique<engine::Settings>();
    CoreServices::DefineSettings(*settings);
    engine::LaunchOptions options;
    options.settingsFile = (this->dataFolder / "settings.json").string();
    // An ofstream creates no folders, so the data folder must exist before the settings file is
    // written.
    std::filesystem::create_directories(this->dataFolder);
    // The temporary stream closes at the end of this statement, so the file is complete when Load
    // reads it. It also overwrites settings left by an earlier world in the same folder, while the
    // saved records stay.
    std::ofstream(options.settingsFile) << "{}";
    options.settings = {{CoreServices::API_HOST_SETTING, host.Origin()}};
    settings->Load(options, [](const std::string&) { return std::nullopt; });
    CoreServices::Install(*engine, std::move(settings));
    OnlinePlatform::Install(*engine, host.caFile(), (this->dataFolder / "credentials.json").string(),
                            stallSeconds);
    SetOnline(online);

    VTLGameData& model = engine->CreateObject("GameData").AddComponent<VTLGameData>();
    // Level numbers start at 1, so level 3 gets the row {3, "pic3", "test"}; with zero levels the
    // catalogue stays empty.
    for (int level = 1; level <= levels; ++level)
        model.imageRefs.push_back({level, "pic" + std::to_string(level), "test"});
    // Without a save file, or with one that does not parse, this list stays as constructed and is
    // mapped like a loaded one.
    VTLLevelModelList saved;
    const engine::FileReadResult save =
        engine::WholeFile::Read(this->dataFolder / VTLGameData::PLAYER_DATA_FILE_NAME);
    if (save.bytes)
        if (auto records = engine::Json::Deserialize<VTLLevelModelList>(*save.bytes)) saved = *records;
    // The mapping comes after the loop above because the saved records are laid over catalogue
    // rows that must already exist.
    model.MapDataFromModel(saved);
    // The assembly function has to be set before the Instance call that follows, whose result is
    // not needed here.
    VTLGameSystem::SetServiceAssembly(*engine, AssembleGameServices);
    VTLGameSystem::Instance();
}

// The runner was built on a reference to the engine, so it goes first. The current pointer is
// cleared before the engine is destroyed, so it never points at a dead engine.
OnlineWorld::~OnlineWorld() {
    runner.reset();
    engine::Engine::SetCurrent(nullptr);
    engine.reset();
}

// Installs a new Reachability each time, so a test can also change the network state after
// construction.
void OnlineWorld::SetOnline(bool online) {
    CoreServices::Install(*engine, std::make_unique<engine::Reachability>(
                                       online ? engine::NetworkMode::Online : engine::NetworkMode::Offline,
                                       std::vector<std::string>{}));
}

bool OnlineWorld::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that the last frame fulfilled still counts as success after the deadline.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        runner->Step();
        OnlinePlatform::Web(*engine).WaitAndPump(1);
    }
    return true;
}

engine::RecordingPlatformServices& OnlineWorld::platform() {
    // The cast to a reference throws std::bad_cast if another kind of platform service has been
    // installed since.
    return dynamic_cast<engine::RecordingPlatformServices&>(engine::PlatformServices::Of(*engine));
}

VTLGameSystem& OnlineWorld::system() { return VTLGameSystem::Instance(); }
VTLGameData& OnlineWorld::data() { return *VTLGameData::instance; }

HttpReply OnlineWorld::AnswerSignIn(const std::string& account, const std::string& button) {
    if (platform().openedUrls().empty()) throw std::runtime_error("the game opened no sign-in page");
    const HttpReply page = HttpRequest(platform().openedUrls().back(), host.caFile());
    // A page that is not a plain success goes back to the caller as it is, and no form is sent.
    if (page.status != 200) return page;
    std::string form;
    // The custom raw string delimiter is needed because the pattern itself contains a bracket
    // followed by a quote. Attributes must come in the order type, name, value; an empty value
    // still matches.
    const std::regex hidden(R"re(<input type="hidden" name="([^"]+)" value="([^"]*)">)re");
    // Hidden fields are sent back as the page gave them: the value is first freed of HTML
    // entities, then percent-encoded, so "a&amp;b" travels as one value and its ampersand does not
    // split the form.
    for (auto it = std::sregex_iterator(page.body.begin(), page.body.end(), hidden);
         it != std::sregex_iterator(); ++it)
        form += (form.empty() ? "" : "&") + (*it)[1].str() + "=" +
                engine::PercentEncoded(HtmlUnescaped((*it)[2].str()));
    form += "&account=" + engine::PercentEncoded(account) + "&action=" + button;
    return HttpRequest(host.Origin() + "/oauth/authorize", host.caFile(), form, true);
}

std::string OnlineWorld::SignIn(const std::string& account) {
    VTLFacebookService& social = *system().facebookService;
    std::string outcome;
    social.LoginCompletedCallBack = [&outcome] { outcome = "logged in"; };
    social.LoginFailCallBack = [&outcome] { outcome = "login failed"; };
    // Counted before PerformLogin, so that a page left from an earlier sign-in is not taken for
    // the new one.
    const size_t opened = platform().openedUrls().size();
    social.PerformLogin();
    if (!StepUntil([&] { return !outcome.empty() || platform().openedUrls().size() > opened; }))
        return "timeout";
    // An empty outcome means that the wait ended on a newly opened page; a login that finished
    // without the browser has already set it and is not answered.
    if (outcome.empty()) AnswerSignIn(account);
    StepUntil([&] { return !outcome.empty(); });
    social.LoginCompletedCallBack = nullptr;
    social.LoginFailCallBack = nullptr;
    return outcome.empty() ? "timeout" : outcome;
}

std::string OnlineWorld::SignInAndPull(const std::string& account) {
    VTLFacebookService& social = *system().facebookService;
    std::string outcome = SignIn(account);
    if (outcome != "logged in") return outcome;
    // Kept apart from the user pointer because a null profile is also an answer and must end the
    // wait. If no answer comes in time, the pointer is still null and the result is "no profile"
    // too.
    bool profileRead = false;
    std::shared_ptr<VTLFacebookUser> user;
    social.PullUserInfo([&](std::shared_ptr<VTLFacebookUser> profile) {
        profileRead = true;
        user = std::move(profile);
    });
    StepUntil([&] { return profileRead; });
    if (!user) return "no profile";
    // The string still says "logged in", which would end the next wait at once.
    outcome.clear();
    auto completed = VTLDataServerService::onCompleted.Add([&outcome] { outcome = "completed"; });
    auto failed = VTLDataServerService::onFialed.Add([&outcome] { outcome = "failed"; });
    system().dataServerService->PullDataFromServer();
    StepUntil([&] { return !outcome.empty(); });
    // The handlers refer to a local string while the events are static and outlive this call, so
    // both are removed before returning.
    VTLDataServerService::onCompleted.Remove(completed);
    VTLDataServerService::onFialed.Remove(failed);
    return outcome.empty() ? "timeout" : outcome;
}

}  // namespace onlinetest
