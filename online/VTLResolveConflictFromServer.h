// The conflict rule: the server copy wins only with a strictly higher play counter.
#pragma once

#include <memory>

#include "core/VTLData.h"
#include "online/SERVERCONFLICTRESULTS.h"

class VTLResolveConflictFromServer {
  public:
    SERVERCONFLICTRESULTS FindConflict(const std::shared_ptr<VTLData>& serverData);
};
