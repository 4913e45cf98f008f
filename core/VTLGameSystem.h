// The service container: one scene object "GameSystem", created on first use and kept across scene
// changes, that builds the online services once and hands them to every screen. It also runs an
// action after a short wait, shows the no-connection notice and opens the rating prompt. The
// services live in layers above this one, so the start-up hands in the assembly that builds them.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MossburyVersionUpdateManager;
class VTLDataServerService;
class VTLFacebookService;
class VTLFireBaseManager;
class VTLInterstialSystem;
class VTLServerParsingService;
class VTLTapdaqAdapter;
class VTLTapdaqVideoRequestService;
namespace Vantrel::HelpModule {
class VTLHelpManager;
}
namespace engine {
class Engine;
}

class VTLGameSystem : public engine::Component {
  public:
    // Creates the container and its services on the first call; the same one afterwards.
    static VTLGameSystem& Instance();

    // Builds the services into a new container, in their start-up order.
    using ServiceAssembly = std::function<void(VTLGameSystem&)>;
    // The assembly of the containers `engine` creates from now on; without one a container starts
    // with no services.
    static void SetServiceAssembly(engine::Engine& engine, ServiceAssembly assembly);

    // Filled by the service assembly; none for a service it does not add.
    std::shared_ptr<VTLFacebookService> facebookService;
    std::shared_ptr<VTLInterstialSystem> interstitialSystem;
    engine::Ref<VTLTapdaqVideoRequestService> tapdaqVideoRequestService;
    engine::Ref<VTLFireBaseManager> fireBaseManager;
    engine::Ref<VTLServerParsingService> serverParsingService;
    std::shared_ptr<VTLDataServerService> dataServerService;
    engine::Ref<VTLTapdaqAdapter> _tapdaqMediatorService;
    std::shared_ptr<Vantrel::HelpModule::VTLHelpManager> _helpService;
    // Set by the start-up components, not by the service assembly.
    std::shared_ptr<MossburyVersionUpdateManager> _mossburyVersionUpdateManager;

    // Stored in the preference "isMigratedFromOldVersion": true only for a stored 1.
    bool isMigratedFromOldVersion() const;
    void SetIsMigratedFromOldVersion(bool value);

    // Runs `action` (when there is one) 0.35 s of game time later, whatever scene is open then.
    void WaittingForAction(std::function<void()> action);
    void ShowNoInternet();
    void ShowRate();

  protected:
    void OnDestroy() override;

  private:
    void Initialize();

    static VTLGameSystem* ins;
};
