// The game's set-up of the version migration: the version file in the data folder and the six
// strategies that migrate releases 100 to 105 to the running release 106.
#pragma once

#include <memory>

#include "content/VTLVersionManager.h"
#include "engine/core/Event.h"

class MossburyVersionUpdateManager {
  public:
    static engine::Event<bool> OnCompletedUpdateVersion;
    static engine::Event<bool> OnCompletedMigrationWithIncentive;

    MossburyVersionUpdateManager();

    // Runs the whole check; it always returns, whatever a strategy or the version file does.
    void InitAndExecute();
    int GetRunningVersion() const;
    int GetInstalledVersion() const;

    std::shared_ptr<Vantrel::VersionManagerFramework::VTLVersionManager> vm;
};
