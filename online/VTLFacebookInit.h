// Starts the social network's SDK when its scene object is created, without a reachability test.
#pragma once

#include "engine/core/Component.h"

class VTLFacebookInit : public engine::Component {
  protected:
    void Awake() override;
};
