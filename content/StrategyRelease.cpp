/*
 * Holds the bodies of the shared strategy steps and instantiates them for each pair of an older
 * and a newer release from 100 to 106, 21 pairs in all.
 */
#include "content/StrategyRelease.h"

#include <string>

#include "engine/core/Log.h"

template <int Installed, int Target>
void StrategyReleaseSteps<Installed, Target>::PerformMigration() {
    // The work itself is inherited and the same for every pair. The base class does not depend on
    // the template arguments, so its method is found without this->.
    engine::Log::Info("perform migration");
    PerformMigrationFromParent();
}

template <int Installed, int Target>
void StrategyReleaseSteps<Installed, Target>::OnMigrationCompleted() {
    // Only logs; for the pair 103 and 106 the line ends in "Release V103 To Release V106".
    engine::Log::Info("Strategy Strategy Release V" + std::to_string(installedVersion()) + " To Release V" +
                      std::to_string(targetVersion()));
}

// The bodies above are visible only in this source file, so a pair used elsewhere needs its line
// here, or its steps are missing at link time.
template class StrategyReleaseSteps<100, 101>;
template class StrategyReleaseSteps<100, 102>;
template class StrategyReleaseSteps<100, 103>;
template class StrategyReleaseSteps<100, 104>;
template class StrategyReleaseSteps<100, 105>;
template class StrategyReleaseSteps<100, 106>;
template class StrategyReleaseSteps<101, 102>;
template class StrategyReleaseSteps<101, 103>;
template class StrategyReleaseSteps<101, 104>;
template class StrategyReleaseSteps<101, 105>;
template class StrategyReleaseSteps<101, 106>;
template class StrategyReleaseSteps<102, 103>;
template class StrategyReleaseSteps<102, 104>;
template class StrategyReleaseSteps<102, 105>;
template class StrategyReleaseSteps<102, 106>;
template class StrategyReleaseSteps<103, 104>;
template class StrategyReleaseSteps<103, 105>;
template class StrategyReleaseSteps<103, 106>;
template class StrategyReleaseSteps<104, 105>;
template class StrategyReleaseSteps<104, 106>;
template class StrategyReleaseSteps<105, 106>;
