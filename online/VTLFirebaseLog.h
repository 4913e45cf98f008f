// Sends one analytics event, configured on its scene object, when it first runs.
#pragma once

#include <string>

#include "engine/core/Component.h"

class VTLFirebaseLog : public engine::Component {
  public:
    VTLFirebaseLog() = default;
    VTLFirebaseLog(const VTLFirebaseLog&) = default;
    SW_CLONEABLE(VTLFirebaseLog)

    std::string log;

  protected:
    void Start() override;
};
