// The release-to-release migration strategies: one class for each pair of app versions from 100 to
// 106. All of them mark the player as migrated from an older app version.
#pragma once

#include "content/VTLMigrationStrategyTemplate.h"

// The steps every release strategy shares; Installed and Target are its two versions.
template <int Installed, int Target>
class StrategyReleaseSteps : public Vantrel::VersionManagerFramework::VTLMigrationStrategyTemplate {
  public:
    // No release pair has anything to prepare, but the step is overridden here so that the classes
    // below need no body of their own.
    void PrepareMigration() override {}
    // This step and the next are defined in StrategyRelease.cpp and exist only for the pairs
    // instantiated there.
    void PerformMigration() override;
    void OnMigrationCompleted() override;
    // Both versions come from the template arguments, so they are fixed for each class and need no
    // stored field.
    int targetVersion() override { return Target; }
    int installedVersion() override { return Installed; }
};

// The class name is only a label: the numbers in the angle brackets are what the strategy reports,
// so the two must agree on every line.
class StrategyRelease100ToReleaseV101 final : public StrategyReleaseSteps<100, 101> {};
class StrategyRelease100ToReleaseV102 final : public StrategyReleaseSteps<100, 102> {};
class StrategyRelease100ToReleaseV103 final : public StrategyReleaseSteps<100, 103> {};
class StrategyRelease100ToReleaseV104 final : public StrategyReleaseSteps<100, 104> {};
class StrategyRelease100ToReleaseV105 final : public StrategyReleaseSteps<100, 105> {};
// Of the classes that start at 100, this is the one MossburyVersionUpdateManager registers; the
// same holds for the class ending in V106 in each group below.
class StrategyRelease100ToReleaseV106 final : public StrategyReleaseSteps<100, 106> {};
class StrategyRelease101ToReleaseV102 final : public StrategyReleaseSteps<101, 102> {};
class StrategyRelease101ToReleaseV103 final : public StrategyReleaseSteps<101, 103> {};
class StrategyRelease101ToReleaseV104 final : public StrategyReleaseSteps<101, 104> {};
class StrategyRelease101ToReleaseV105 final : public StrategyReleaseSteps<101, 105> {};
class StrategyRelease101ToReleaseV106 final : public StrategyReleaseSteps<101, 106> {};
class StrategyRelease102ToReleaseV103 final : public StrategyReleaseSteps<102, 103> {};
class StrategyRelease102ToReleaseV104 final : public StrategyReleaseSteps<102, 104> {};
class StrategyRelease102ToReleaseV105 final : public StrategyReleaseSteps<102, 105> {};
class StrategyRelease102ToReleaseV106 final : public StrategyReleaseSteps<102, 106> {};
class StrategyRelease103ToReleaseV104 final : public StrategyReleaseSteps<103, 104> {};
class StrategyRelease103ToReleaseV105 final : public StrategyReleaseSteps<103, 105> {};
class StrategyRelease103ToReleaseV106 final : public StrategyReleaseSteps<103, 106> {};
class StrategyRelease104ToReleaseV105 final : public StrategyReleaseSteps<104, 105> {};
class StrategyRelease104ToReleaseV106 final : public StrategyReleaseSteps<104, 106> {};
// Keeping the full set of pairs for a release 107 would take seven more classes, from 100 to 106,
// each with its instantiation in StrategyRelease.cpp; a strategy takes part in the game's check
// only once it is added to the version manager.
class StrategyRelease105ToReleaseV106 final : public StrategyReleaseSteps<105, 106> {};
