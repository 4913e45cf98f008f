/*
 * Creates the shared service container on demand and lets a function supplied from outside fill
 * it. SetServiceAssembly stores that function per engine; Instance creates the object, registers
 * it in `ins`, keeps it across scene loads and runs the function on it. The assembly has to be
 * installed before the first Instance call, because an existing container is not filled again.
 * When the container is destroyed `ins` is cleared, and the next Instance call builds a new one.
 */
#include "core/VTLGameSystem.h"

#include <cassert>
#include <utility>

#include "core/CoreServices.h"
#include "core/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/io/Preferences.h"
#include "engine/platform/EngineService.h"
#include "engine/platform/PlatformServices.h"

namespace {

constexpr const char* IS_MIGRATED_KEY = "isMigratedFromOldVersion";
constexpr float ACTION_WAIT_SECONDS = 0.35f;

// The engine's service assembly, kept as an engine service so that each engine has its own.
struct InstalledServiceAssembly {
    VTLGameSystem::ServiceAssembly assemble;
};

// The action is taken by value so that the coroutine owns it; a reference could outlive the
// caller's object during the wait.
engine::Routine WaitThenRun(std::function<void()> action) {
    co_await engine::WaitForSeconds(ACTION_WAIT_SECONDS);
    if (action) action();
}

}  // namespace

VTLGameSystem* VTLGameSystem::ins = nullptr;

VTLGameSystem& VTLGameSystem::Instance() {
    // A container marked destroyed counts as absent even while `ins` still points to it.
    if (!ins || ins->destroyed()) {
        engine::Engine* engine = engine::Engine::Current();
        assert(engine && "VTLGameSystem::Instance needs a running engine");
        engine::GameObject& object = engine->CreateObject("GameSystem");
        ins = &object.AddComponent<VTLGameSystem>();
        engine->DontDestroyOnLoad(object);
        // Runs after `ins` is set: an assembly that calls Instance itself then gets this container
        // instead of creating another one.
        ins->Initialize();
    }
    return *ins;
}

void VTLGameSystem::OnDestroy() {
    // An older container that goes away late must not clear the pointer to a newer one.
    if (ins == this) ins = nullptr;
}

void VTLGameSystem::SetServiceAssembly(engine::Engine& engine, ServiceAssembly assembly) {
    engine::InstallService(
        engine, "ServiceAssembly",
        std::make_unique<InstalledServiceAssembly>(InstalledServiceAssembly{std::move(assembly)}));
}

void VTLGameSystem::Initialize() {
    const auto* installed = engine::FindService<InstalledServiceAssembly>(engine());
    if (installed && installed->assemble) installed->assemble(*this);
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
    // A tag without text gives an empty string, so the dialog is still shown.
    dialog.closeLabel = localization->GetLocalizedTextForTag("txt-ok").value_or("");
    dialog.message = localization->GetLocalizedTextForTag("txt-no-internet").value_or("");
    engine::PlatformServices::Of(engine()).ShowDialog(dialog, nullptr);
}

void VTLGameSystem::ShowRate() {
    engine::GameObject* prompt = engine().Instantiate("Templates/RateSystem");
    if (!prompt) return;
    prompt->transform().SetLocalScale({1, 1, 1});
    prompt->transform().SetLocalPosition({0, 0, 0});
    prompt->name = "RateSystem";
}
