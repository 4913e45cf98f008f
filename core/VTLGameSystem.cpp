#include "core/VTLGameSystem.h"

#include <cassert>
#include <utility>

#include "content/MossburyVersionUpdateManager.h"
#include "core/CoreServices.h"
#include "core/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/io/Preferences.h"
#include "engine/platform/PlatformServices.h"
#include "online/StandaloneAnalyticsStartup.h"
#include "online/VTLDataServerService.h"
#include "online/VTLFacebookService.h"
#include "online/VTLFireBaseManager.h"
#include "online/VTLServerParsingService.h"

namespace {

constexpr const char* IS_MIGRATED_KEY = "isMigratedFromOldVersion";
constexpr float ACTION_WAIT_SECONDS = 0.35f;

engine::Routine WaitThenRun(std::function<void()> action) {
    co_await engine::WaitForSeconds(ACTION_WAIT_SECONDS);
    if (action) action();
}

}  // namespace

VTLGameSystem* VTLGameSystem::ins = nullptr;

VTLGameSystem& VTLGameSystem::Instance() {
    if (!ins || ins->destroyed()) {
        engine::Engine* engine = engine::Engine::Current();
        assert(engine && "VTLGameSystem::Instance needs a running engine");
        engine::GameObject& object = engine->CreateObject("GameSystem");
        ins = &object.AddComponent<VTLGameSystem>();
        engine->DontDestroyOnLoad(object);
        ins->Initialize();
    }
    return *ins;
}

void VTLGameSystem::OnDestroy() {
    if (ins == this) ins = nullptr;
}

void VTLGameSystem::Initialize() {
    AddServerParsingService();
    dataServerService = std::make_shared<VTLDataServerService>(*this);
    facebookService = std::make_shared<VTLFacebookService>(engine());
    // 4. [online] "TapdaqVideoRequestService": a child object with VTLTapdaqVideoRequestService,
    //    kept in tapdaqVideoRequestService.
    // 5. [online] "TapdaqAdapterService": a child object made a child first, then given a
    //    VTLTapdaqAdapter, kept in _tapdaqMediatorService.
    // 6. [online] a VTLInterstialSystem, kept in interstitialSystem.
    AddFireBaseManager();
    AddFlurryHelper();
    // 9. [online] a Vantrel::HelpModule::VTLHelpManager, kept in _helpService, then its Initialize().
}

// Step 1: the game-server client, a child object so that it lives with the container.
void VTLGameSystem::AddServerParsingService() {
    engine::GameObject& object = gameObject().CreateChild("ServerParsingService");
    serverParsingService = engine::RefTo(&object.AddComponent<VTLServerParsingService>());
}

// Step 7: the analytics sender every screen reaches as fireBaseManager.
void VTLGameSystem::AddFireBaseManager() {
    engine::GameObject& object = gameObject().CreateChild("FirebaseManager");
    fireBaseManager = engine::RefTo(&object.AddComponent<VTLFireBaseManager>());
}

// Step 8: the stand-alone analytics service's own start-up component.
void VTLGameSystem::AddFlurryHelper() {
    gameObject().CreateChild("FlurryHelper").AddComponent<StandaloneAnalyticsStartup>();
}

bool VTLGameSystem::isMigratedFromOldVersion() const {
    return CoreServices::Preferences(engine()).GetInt(IS_MIGRATED_KEY, 0) == 1;
}

void VTLGameSystem::SetIsMigratedFromOldVersion(bool value) {
    CoreServices::Preferences(engine()).SetInt(IS_MIGRATED_KEY, value ? 1 : 0);
}

void VTLGameSystem::WaittingForAction(std::function<void()> action) {
    StartCoroutine(WaitThenRun(std::move(action)));
}

void VTLGameSystem::ShowNoInternet() {
    LocalizationManager* localization = LocalizationManager::Instance();
    engine::NativeDialog dialog;
    dialog.closeLabel = localization->GetLocalizedTextForTag("txt-ok").value_or("");
    dialog.message = localization->GetLocalizedTextForTag("txt-no-internet").value_or("");
    engine::PlatformServices::Of(engine()).ShowDialog(dialog, nullptr);
}

void VTLGameSystem::ShowRate() {
    engine::GameObject* prompt = engine().Instantiate("Templates/RateSystem");
    if (!prompt) return;
    prompt->transform().localScale = {1, 1, 1};
    prompt->transform().localPosition = {0, 0, 0};
    prompt->name = "RateSystem";
}
