// The running data version that installed data is migrated to.
#pragma once

namespace Vantrel::VersionManagerFramework {

class VTLVersionManagerConfiguration {
  public:
    int CURRENT_VERSION = 106;
};

}  // namespace Vantrel::VersionManagerFramework
