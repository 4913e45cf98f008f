// A debug pull for a fixed test account when the component first runs; it changes no local data and
// raises no event. No scene a player reaches carries it.
#pragma once

#include <string>

#include "engine/core/Component.h"

class VTLPullingDataTimer : public engine::Component {
  public:
    bool pullingCompleted = false;

    std::string testSocialId = "10002";
    std::string testName = "Ben Tester";
    std::string testEmail = "ben@players.test";

  protected:
    void Start() override;
};
