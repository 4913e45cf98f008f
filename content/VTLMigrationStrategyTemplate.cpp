/*
 * Drives a strategy through its steps in a fixed order, turning migration exceptions into a cancel
 * and otherwise ending with the completion step.
 */
#include "content/VTLMigrationStrategyTemplate.h"

#include <string>

#include "content/MigrationException.h"
#include "content/NotImplementedException.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Log.h"

namespace Vantrel::VersionManagerFramework {

void VTLMigrationStrategyTemplate::ApplyMigrationTemplate() {
    try {
        PrepareMigration();
    } catch (const MigrationException& e) {
        engine::Log::Info(e.what());
        CancelMigration();
        return;
    } catch (const NotImplementedException& e) {
        // No return here: an unimplemented prepare step does not stop the migration.
        engine::Log::Info(std::string("Not Yet Implement ") + e.what());
    }
    try {
        PerformMigration();
    } catch (const MigrationException& e) {
        engine::Log::Info(e.what());
        CancelMigration();
        // Only a failed perform step reports failure, after the cancel; a failed prepare step just
        // cancels.
        OnMigrationFailed(VTLMigrationError());
        return;
    }
    OnMigrationCompleted();
}

void VTLMigrationStrategyTemplate::PerformMigrationFromParent() {
    VTLGameSystem::Instance().SetIsMigratedFromOldVersion(true);
}

}  // namespace Vantrel::VersionManagerFramework
