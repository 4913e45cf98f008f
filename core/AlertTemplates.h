// The two alert templates: "Templates/Alert" (a light card rising from below, for the menus) and
// "Templates/AlertGamePlay" (a warm card dropping in from above, over level play). Each root carries the
// VTLAlert and an Animator whose "MoveIn" and "MoveOut" clips end with the events OnFinishMoveIn
// and OnFinishMoveOut; its child "Alert" is the dialog body.
#pragma once

namespace engine {
class Engine;
}

class AlertTemplates {
  public:
    static constexpr const char* NORMAL = "Templates/Alert";
    static constexpr const char* GAMEPLAY = "Templates/AlertGamePlay";
    // Seconds of the two clips.
    static constexpr float MOVE_IN_SECONDS = 0.4f;
    static constexpr float MOVE_OUT_SECONDS = 0.3f;

    static void Register(engine::Engine& engine);
};
