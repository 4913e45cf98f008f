/*
 * Decides at startup whether stored data needs migrating: it reads the recorded version, falls
 * back on custom behaviours if there is none, applies a matching strategy and records the running
 * version. One of the two initializers has to be called first, since they set the file path and
 * create the provider and configuration that other methods use unchecked. The recorded version is
 * not kept in memory, so each query reads the file again.
 */
#include "content/VTLVersionManager.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/CoreServices.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Nrbf.h"
#include "engine/io/WholeFile.h"

namespace Vantrel::VersionManagerFramework {

engine::Event<> VTLVersionManager::OnStartMigration;
engine::Event<bool> VTLVersionManager::OnCompletedMigration;

void VTLVersionManager::Initialize() {
    _filePathWithName = CoreServices::DataFolderPath() + "/" + VERSION_FILE_NAME;
    Instance();
}

void VTLVersionManager::InitializeWithFilePath(const std::string& _path) {
    _filePathWithName = _path;
    Instance();
}

void VTLVersionManager::Instance() {
    // Discards earlier registrations, so strategies and custom behaviours have to be added after
    // initializing. The event delegate is kept.
    _migrationStrategyProvider = std::make_shared<VTLMigrationStrategyProvider>();
    _versionManagerConfiguration = std::make_shared<VTLVersionManagerConfiguration>();
    _listCustomVersionManager.clear();
}

void VTLVersionManager::PerformMigrationIfNecessary() {
    OnStartMigration.Raise();
    int version = GetInstalledVersion();
    // -1 stands for no known version; the custom behaviours are asked only in that case.
    if (version == -1) {
        if (!_listCustomVersionManager.empty()) {
            version = InstalledVersionFromCustomBehaviours();
            if (version == -1)
                engine::Log::Info("Custom version available but not match any of the player data");
        } else {
            engine::Log::Info(
                "Can't find any version file or Custom version available\nThis player supposed to be new "
                "player");
        }
    }
    bool applied = false;
    // This compares the file, not `version`, with the running version. With no file and a
    // behaviour offering 106 while 106 is running, -1 differs from 106, so the other branch runs,
    // looks up a strategy for 106 to 106 and creates the file.
    if (IsInstalledVersionMatchRunningVersion(GetRunningVersion())) {
        engine::Log::Info("Version Installed is the same");
        if (_eventDelegate) _eventDelegate->DidInstallVerified();
    } else {
        // `version` can still be -1 here, and the provider is asked all the same; with no strategy
        // found, only the file is written.
        if (auto strategy = FindMigrationStrategies(version)) {
            _strategies = strategy;
            strategy->ApplyMigrationTemplate();
            engine::Log::Info("Apply Existed strategy and update version file to running version");
            applied = true;
        } else {
            engine::Log::Info("New Player !! Create New version file with the current running version");
        }
        // Written after the strategy has run: if the app stops in the middle of a migration from
        // 105 to 106, this step has not yet recorded 106, and the next start looks for a strategy
        // again.
        CreateOrUpdateVersionNumber(GetRunningVersion());
    }
    // False covers both an unchanged version and a missing strategy.
    OnCompletedMigration.Raise(applied);
}

int VTLVersionManager::InstalledVersionFromCustomBehaviours() const {
    for (const auto& behaviour : _listCustomVersionManager) {
        // Registration order decides: offers of -1, 98 and 104 give 98, and the third behaviour is
        // not asked.
        int offered = behaviour->GetInstalledVersion();
        if (offered != -1) return offered;
    }
    return -1;
}

int VTLVersionManager::GetInstalledVersion() const {
    engine::FileReadResult stream = engine::WholeFile::Read(_filePathWithName);
    // A missing file is expected on a first start and is not logged here. An unreadable or
    // malformed one is logged but also gives -1, so callers cannot tell the cases apart.
    if (stream.missing) return -1;
    if (!stream.bytes) {
        engine::Log::Error("The version file cannot be read: " + stream.error);
        return -1;
    }
    std::string error;
    std::optional<std::int32_t> version = engine::Nrbf::ReadInt32(*stream.bytes, &error);
    if (!version) {
        engine::Log::Error("The version file " + _filePathWithName + " holds no version: " + error);
        return -1;
    }
    return *version;
}

int VTLVersionManager::GetRunningVersion() const { return _versionManagerConfiguration->CURRENT_VERSION; }

void VTLVersionManager::SetRunningVersion(int version) {
    // Changes the shared configuration object, so whoever holds it from
    // GetVersionManagerConfiguration sees the new value too.
    _versionManagerConfiguration->CURRENT_VERSION = version;
}

bool VTLVersionManager::IsInstalledVersionMatchRunningVersion(int version) const {
    return version == GetInstalledVersion();
}

bool VTLVersionManager::ShouldImplementMigration(int version) const {
    return _migrationStrategyProvider->ShouldImplementMigration(version, GetRunningVersion());
}

std::shared_ptr<VTLMigrationStrategyTemplate> VTLVersionManager::FindMigrationStrategies(
    int installedVersion) const {
    return _migrationStrategyProvider->GetMigrationStrategyWithVersion(installedVersion, GetRunningVersion());
}

void VTLVersionManager::CreateOrUpdateVersionNumber(int version) const {
    // Despite its .txt name the file holds a binary-encoded integer, which GetInstalledVersion
    // decodes with the matching reader; the two have to change together.
    if (auto error = engine::AtomicFile::Write(_filePathWithName, engine::Nrbf::WriteInt32(version))) {
        engine::Log::Error("The version file " + _filePathWithName + " could not be written: " + *error);
    }
}

void VTLVersionManager::ResetVersion() const {
    std::error_code status;
    // The error-code overload does not throw on a file system error, and a file that is already
    // absent is no error. After a removal the installed version reads as -1.
    std::filesystem::remove(_filePathWithName, status);
}

void VTLVersionManager::AddMigrationStrategy(const std::shared_ptr<VTLMigrationStrategyTemplate>& strategy) {
    _migrationStrategyProvider->AddMigrationStrategy(strategy);
}

void VTLVersionManager::RemoveMigrationStrategy(
    const std::shared_ptr<VTLMigrationStrategyTemplate>& strategy) {
    _migrationStrategyProvider->RemoveMigrationStrategy(strategy);
}

const VTLMigrationStrategyList& VTLVersionManager::GetStrategies() const {
    return _migrationStrategyProvider->GetAllMigrationStrategies();
}

void VTLVersionManager::AddCustomVersionManager(
    const std::shared_ptr<VTLICustomVersionManagerBehaviour>& customVersionManager) {
    // Duplicates are recognized by pointer, so two separate but equal objects are both kept.
    if (std::ranges::find(_listCustomVersionManager, customVersionManager) != _listCustomVersionManager.end())
        return;
    _listCustomVersionManager.push_back(customVersionManager);
}

void VTLVersionManager::RemoveCustomVersionManager(
    const std::shared_ptr<VTLICustomVersionManagerBehaviour>& customVersionManager) {
    std::erase(_listCustomVersionManager, customVersionManager);
}

void VTLVersionManager::SetEventDelegate(const std::shared_ptr<VTLIVersionManagerEventAware>& eventDelegate) {
    _eventDelegate = eventDelegate;
}

void VTLVersionManager::SetVersionManagerEventAware(
    const std::shared_ptr<VTLIVersionManagerEventAware>& eventAware) {
    // Fills the same slot as SetEventDelegate, so the later of the two calls wins.
    _eventDelegate = eventAware;
}

void VTLVersionManager::SetMigrationStrategyProvider(
    const std::shared_ptr<VTLMigrationStrategyProvider>& provider) {
    // Strategies added to the previous provider do not carry over. The new one must not be null,
    // as the methods above dereference it unchecked.
    _migrationStrategyProvider = provider;
}

std::shared_ptr<VTLMigrationStrategyProvider> VTLVersionManager::GetMigrationStrategyProvider() const {
    return _migrationStrategyProvider;
}

void VTLVersionManager::SetVersionManagerConfiguration(
    const std::shared_ptr<VTLVersionManagerConfiguration>& config) {
    // Must not be null either; its CURRENT_VERSION becomes the running version at once.
    _versionManagerConfiguration = config;
}

std::shared_ptr<VTLVersionManagerConfiguration> VTLVersionManager::GetVersionManagerConfiguration() const {
    return _versionManagerConfiguration;
}

}  // namespace Vantrel::VersionManagerFramework
