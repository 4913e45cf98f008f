// Told when the installed data version turned out to be the running one.
#pragma once

namespace Vantrel::VersionManagerFramework {

class VTLIVersionManagerEventAware {
  public:
    virtual ~VTLIVersionManagerEventAware() = default;
    virtual void DidInstallVerified() = 0;
};

}  // namespace Vantrel::VersionManagerFramework
