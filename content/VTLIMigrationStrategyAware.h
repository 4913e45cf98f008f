// What a migration strategy answers: its prepare, perform and complete steps, its cancel and
// failure paths, and the pair of versions it migrates between.
#pragma once

namespace Vantrel::VersionManagerFramework {

class VTLMigrationError;

class VTLIMigrationStrategyAware {
  public:
    virtual ~VTLIMigrationStrategyAware() = default;
    virtual void PrepareMigration() = 0;
    virtual void PerformMigration() = 0;
    virtual int CancelMigration() = 0;
    virtual void OnMigrationCompleted() = 0;
    virtual void OnMigrationFailed(const VTLMigrationError& error) = 0;
    virtual int targetVersion() = 0;
    virtual int installedVersion() = 0;
};

}  // namespace Vantrel::VersionManagerFramework
