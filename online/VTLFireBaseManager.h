// The game's one analytics sender: every event text goes unchanged to both analytics services.
// Lives on the game system's child object "FirebaseManager" for the whole run.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Component.h"

class VTLFireBaseManager : public engine::Component {
  public:
    // True once the cloud platform reported its dependencies available; nothing in the game reads it.
    bool IsDependencyAvailable() const { return *dependencyAvailable; }
    void SetIsDependencyAvailable(bool value) { *dependencyAvailable = value; }

    // Records the event `_log` with the cloud service, then with the stand-alone one; it neither
    // waits for nor consults the dependency check.
    void LogScreen(const std::string& _log);

  protected:
    // Events go to the run's private data folder from the start.
    void Awake() override;
    void Start() override;

  private:
    // Shared with the check's continuation, which ends on a pool thread and may outlive this component.
    std::shared_ptr<std::atomic<bool>> dependencyAvailable = std::make_shared<std::atomic<bool>>(false);
};
