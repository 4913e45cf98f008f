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
#include "online/VTLFireBaseManager.h"
#include "online/VTLInterstialSystem.h"
#include "online/VTLTapdaqAdapter.h"
#include "online/VTLTapdaqVideoRequestService.h"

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
    // The services join here in this order, each with the issue that builds it:
    // 1. [online] "ServerParsingService": a child object with VTLServerParsingService, kept in
    //    serverParsingService.
    // 2. [online] a VTLDataServerService (it takes the game-server client from this container),
    //    kept in dataServerService.
    // 3. [online] a VTLFacebookService, which starts the social-network SDK, kept in facebookService.
    AddTapdaqVideoRequestService();
    AddTapdaqAdapter();
    interstitialSystem = std::make_shared<VTLInterstialSystem>();
    AddFireBaseManager();
    AddFlurryHelper();
    // 9. [online] a Vantrel::HelpModule::VTLHelpManager, kept in _helpService, then its Initialize().
}

// Step 4: the rewarded-video service; it finds the adapter when it starts, after step 5.
void VTLGameSystem::AddTapdaqVideoRequestService() {
    engine::GameObject& object = gameObject().CreateChild("TapdaqVideoRequestService");
    tapdaqVideoRequestService = engine::RefTo(&object.AddComponent<VTLTapdaqVideoRequestService>());
}

// Step 5: the ad adapter, on an object that is a child before the component is added.
void VTLGameSystem::AddTapdaqAdapter() {
    engine::GameObject& object = gameObject().CreateChild("TapdaqAdapterService");
    _tapdaqMediatorService = engine::RefTo(&object.AddComponent<VTLTapdaqAdapter>());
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
