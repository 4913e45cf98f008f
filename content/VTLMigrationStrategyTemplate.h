// The base of every migration strategy: a prepare, perform and complete cycle with a cancel path
// (MigrationException) and a failure path.
#pragma once

#include "content/VTLIMigrationStrategyAware.h"
#include "content/VTLMigrationError.h"

namespace Vantrel::VersionManagerFramework {

class VTLMigrationStrategyTemplate : public VTLIMigrationStrategyAware {
  public:
    // Runs the cycle. A MigrationException from prepare or perform cancels it; a
    // NotImplementedException from prepare is logged and the cycle goes on; any other exception
    // passes to the caller.
    virtual void ApplyMigrationTemplate();
    void PrepareMigration() override = 0;
    void PerformMigration() override = 0;
    void OnMigrationCompleted() override = 0;
    int targetVersion() override { return 0; }
    int installedVersion() override { return 0; }
    int CancelMigration() override { return 0; }
    void OnMigrationFailed(const VTLMigrationError&) override {}
    virtual bool IsMigrationApplyToVersion(int /*versionNumber*/) { return false; }
    virtual bool ShouldProvideIncentive() { return false; }

    // Marks the player as migrated from an older app version, so that the picture bundles come
    // from the older bundle folder.
    void PerformMigrationFromParent();
};

}  // namespace Vantrel::VersionManagerFramework
