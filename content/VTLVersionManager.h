// Compares the data version recorded on the device ("version.txt") with the running version, runs
// the registered strategy for the pair, and records the running version.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/VTLICustomVersionManagerBehaviour.h"
#include "content/VTLIVersionManagerEventAware.h"
#include "content/VTLMigrationStrategyProvider.h"
#include "content/VTLVersionManagerConfiguration.h"
#include "engine/core/Event.h"

namespace Vantrel::VersionManagerFramework {

using VTLCustomVersionManagerList = std::vector<std::shared_ptr<VTLICustomVersionManagerBehaviour>>;

class VTLVersionManager {
  public:
    static constexpr const char* VERSION_FILE_NAME = "version.txt";

    static engine::Event<> OnStartMigration;
    // Whether a strategy was applied.
    static engine::Event<bool> OnCompletedMigration;

    // The version file in the private data folder.
    void Initialize();
    void InitializeWithFilePath(const std::string& _path);
    // Fresh provider (no strategies), configuration and custom list.
    void Instance();

    void PerformMigrationIfNecessary();

    // -1 when there is no version file, or when it does not hold one 32-bit integer (logged).
    int GetInstalledVersion() const;
    int GetRunningVersion() const;
    void SetRunningVersion(int version);
    bool IsInstalledVersionMatchRunningVersion(int version) const;
    bool ShouldImplementMigration(int version) const;
    std::shared_ptr<VTLMigrationStrategyTemplate> FindMigrationStrategies(int installedVersion) const;
    // A failed write is logged; the file keeps what it held.
    void CreateOrUpdateVersionNumber(int version) const;
    void ResetVersion() const;

    void AddMigrationStrategy(const std::shared_ptr<VTLMigrationStrategyTemplate>& strategy);
    void RemoveMigrationStrategy(const std::shared_ptr<VTLMigrationStrategyTemplate>& strategy);
    const VTLMigrationStrategyList& GetStrategies() const;

    void AddCustomVersionManager(
        const std::shared_ptr<VTLICustomVersionManagerBehaviour>& customVersionManager);
    void RemoveCustomVersionManager(
        const std::shared_ptr<VTLICustomVersionManagerBehaviour>& customVersionManager);
    const VTLCustomVersionManagerList& GetCustomVersionManagerBehaviour() const {
        return _listCustomVersionManager;
    }

    bool IsCurrentVersionSupported() const { return false; }

    void SetEventDelegate(const std::shared_ptr<VTLIVersionManagerEventAware>& eventDelegate);
    void SetVersionManagerEventAware(const std::shared_ptr<VTLIVersionManagerEventAware>& eventAware);
    std::shared_ptr<VTLIVersionManagerEventAware> GetVersionManagerEventAware() const {
        return _eventDelegate;
    }

    void SetMigrationStrategyProvider(const std::shared_ptr<VTLMigrationStrategyProvider>& provider);
    std::shared_ptr<VTLMigrationStrategyProvider> GetMigrationStrategyProvider() const;
    void SetVersionManagerConfiguration(const std::shared_ptr<VTLVersionManagerConfiguration>& config);
    std::shared_ptr<VTLVersionManagerConfiguration> GetVersionManagerConfiguration() const;

    const std::string& filePathWithName() const { return _filePathWithName; }

  private:
    int InstalledVersionFromCustomBehaviours() const;

    std::string _filePathWithName;
    std::shared_ptr<VTLMigrationStrategyProvider> _migrationStrategyProvider;
    std::shared_ptr<VTLVersionManagerConfiguration> _versionManagerConfiguration;
    std::shared_ptr<VTLMigrationStrategyTemplate> _strategies;
    std::shared_ptr<VTLIVersionManagerEventAware> _eventDelegate;
    VTLCustomVersionManagerList _listCustomVersionManager;
};

}  // namespace Vantrel::VersionManagerFramework
