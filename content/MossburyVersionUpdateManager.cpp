/*
 * Sets up the version manager with the game's strategies when constructed, and runs its check on
 * request without letting an exception out into start-up.
 */
#include "content/MossburyVersionUpdateManager.h"

#include <exception>
#include <string>

#include "content/StrategyRelease.h"
#include "engine/core/Log.h"

using Vantrel::VersionManagerFramework::VTLVersionManager;

// Static, so listeners are shared by all instances and do not depend on one being alive.
engine::Event<bool> MossburyVersionUpdateManager::OnCompletedUpdateVersion;
engine::Event<bool> MossburyVersionUpdateManager::OnCompletedMigrationWithIncentive;

MossburyVersionUpdateManager::MossburyVersionUpdateManager() : vm(std::make_shared<VTLVersionManager>()) {
    vm->Initialize();
    // Each strategy names 106 as its own target, so release 103, for example, has a direct step to
    // 106 and needs no chain through 104 and 105.
    vm->AddMigrationStrategy(std::make_shared<StrategyRelease100ToReleaseV106>());
    vm->AddMigrationStrategy(std::make_shared<StrategyRelease101ToReleaseV106>());
    vm->AddMigrationStrategy(std::make_shared<StrategyRelease102ToReleaseV106>());
    vm->AddMigrationStrategy(std::make_shared<StrategyRelease103ToReleaseV106>());
    vm->AddMigrationStrategy(std::make_shared<StrategyRelease104ToReleaseV106>());
    vm->AddMigrationStrategy(std::make_shared<StrategyRelease105ToReleaseV106>());
}

void MossburyVersionUpdateManager::InitAndExecute() {
    // Start-up goes on after the check whatever happens in it. A strategy that fails leaves the
    // version file as it was, so the migration runs again at the next start.
    try {
        vm->PerformMigrationIfNecessary();
    } catch (const std::exception& e) {
        // MigrationException and NotImplementedException both derive from std::exception, so
        // either one, if it gets this far, is logged here with its text.
        engine::Log::Error(std::string("The version migration stopped: ") + e.what());
    } catch (...) {
        engine::Log::Error("The version migration stopped with an unknown error.");
    }
}

int MossburyVersionUpdateManager::GetRunningVersion() const { return vm->GetRunningVersion(); }

int MossburyVersionUpdateManager::GetInstalledVersion() const { return vm->GetInstalledVersion(); }
