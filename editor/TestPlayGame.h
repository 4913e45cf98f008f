// The marker editor's Play button: saves and hands over to level play.
#pragma once

#include "engine/core/Component.h"

class TestPlayGame : public engine::Component {
  public:
    void Cliced_GotoGame();
};
