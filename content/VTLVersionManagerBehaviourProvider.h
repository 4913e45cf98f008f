// A hook for version-manager behaviours; the game adds none.
#pragma once

namespace Vantrel::VersionManagerFramework {

class VTLVersionManagerBehaviourProvider {
  public:
    VTLVersionManagerBehaviourProvider() = default;
};

}  // namespace Vantrel::VersionManagerFramework
