// The registered migration strategies, in registration order, and the lookup of the one that
// migrates a given installed version to the running one.
#pragma once

#include <memory>
#include <vector>

#include "content/VTLMigrationStrategyTemplate.h"

namespace Vantrel::VersionManagerFramework {

using VTLMigrationStrategyList = std::vector<std::shared_ptr<VTLMigrationStrategyTemplate>>;

class VTLMigrationStrategyProvider {
  public:
    // The first registered strategy for the pair; none when no strategy matches.
    std::shared_ptr<VTLMigrationStrategyTemplate> GetMigrationStrategyWithVersion(int installedVersion,
                                                                                  int runningVersion) const;
    bool ShouldImplementMigration(int installedVersion, int runningVersion) const;
    // The same strategy object is kept once.
    void AddMigrationStrategy(const std::shared_ptr<VTLMigrationStrategyTemplate>& strategy);
    void RemoveMigrationStrategy(const std::shared_ptr<VTLMigrationStrategyTemplate>& strategy);
    const VTLMigrationStrategyList& GetAllMigrationStrategies() const { return _listMigrationStrategy; }

  private:
    VTLMigrationStrategyList _listMigrationStrategy;
};

}  // namespace Vantrel::VersionManagerFramework
