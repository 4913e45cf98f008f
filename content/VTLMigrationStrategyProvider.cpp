/*
 * Keeps shared strategy objects in a list and scans it front to back for an exact version pair, so
 * registration order decides between two strategies for the same pair.
 */
#include "content/VTLMigrationStrategyProvider.h"

#include <algorithm>

namespace Vantrel::VersionManagerFramework {

std::shared_ptr<VTLMigrationStrategyTemplate> VTLMigrationStrategyProvider::GetMigrationStrategyWithVersion(
    int installedVersion, int runningVersion) const {
    for (const auto& strategy : _listMigrationStrategy) {
        // Both versions must match: with strategies for 1 to 3 and 2 to 3, installed 2 and running
        // 3 picks the second, while installed 1 and running 2 finds none.
        if (strategy->targetVersion() == runningVersion && strategy->installedVersion() == installedVersion) {
            return strategy;
        }
    }
    return nullptr;
}

bool VTLMigrationStrategyProvider::ShouldImplementMigration(int installedVersion, int runningVersion) const {
    return GetMigrationStrategyWithVersion(installedVersion, runningVersion) != nullptr;
}

void VTLMigrationStrategyProvider::AddMigrationStrategy(
    const std::shared_ptr<VTLMigrationStrategyTemplate>& strategy) {
    // Refusing null here lets the lookup dereference every entry unchecked.
    if (!strategy || std::ranges::find(_listMigrationStrategy, strategy) != _listMigrationStrategy.end())
        return;
    _listMigrationStrategy.push_back(strategy);
}

void VTLMigrationStrategyProvider::RemoveMigrationStrategy(
    const std::shared_ptr<VTLMigrationStrategyTemplate>& strategy) {
    std::erase(_listMigrationStrategy, strategy);
}

}  // namespace Vantrel::VersionManagerFramework
