// A plug-in that can name the installed data version when the version file is missing.
#pragma once

namespace Vantrel::VersionManagerFramework {

class VTLICustomVersionManagerBehaviour {
  public:
    virtual ~VTLICustomVersionManagerBehaviour() = default;
    // -1 when it has no version to offer.
    virtual int GetInstalledVersion() = 0;
};

}  // namespace Vantrel::VersionManagerFramework
