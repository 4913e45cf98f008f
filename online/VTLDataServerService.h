// The progress pull after sign-in: fetches the game server's copy, lets the conflict rule pick the
// winner (the server copy replaces the local save, or the local records go to the server) and
// announces the end through one of two static events. One per run, in the game system's
// dataServerService.
#pragma once

#include <memory>

#include "core/VTLData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class VTLGameSystem;
class VTLServerParsingService;

class VTLDataServerService {
  public:
    // The pull ended and the conflict rule was applied.
    static engine::Event<> onCompleted;
    // The pull did not start or brought nothing back.
    static engine::Event<> onFialed;

    // Takes the game-server client that the game system holds now.
    explicit VTLDataServerService(VTLGameSystem& gameSystem);

    // Starts a pull for the signed-in player; offline or signed out, onFialed is raised before it returns.
    void PullDataFromServer();
    // The pull's completion: applies the conflict rule to the server copy, or fails on none.
    void GetDataFromServerCallBack(std::shared_ptr<VTLData> results);

  private:
    VTLGameSystem& gameSystem_;
    engine::Ref<VTLServerParsingService> _serverParsingService;
};
