// Input from a script file, for runs of the built game that tests drive from outside: each line is
// one step, run in order on the game's own frames through the input injector, as a player's taps.
//
//   wait-for PATH [SECONDS]   until the object at PATH ("Canvas/Panel/Button") is active (10 s at most)
//   wait SECONDS              game time
//   tap PATH                  a press and release at the object's centre
//   tap-canvas X Y            the same at a canvas point (units from the canvas's lower-left corner)
//   wheel X Y NOTCHES         the mouse wheel at a canvas point
//   key back                  the back key
//   expect-active PATH / expect-inactive PATH
//   log TEXT
//
// Every step is logged ("Script: ..."); a step that cannot be done logs "Script failed: ..." and
// ends the script.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Application;
}

class ScriptedInput : public engine::Component {
  public:
    engine::Application* application = nullptr;
    std::vector<std::string> steps;

    // Reads the script and adds its runner to a persistent object; false (logged) when unreadable.
    static bool AddTo(engine::Application& application, const std::string& scriptFile);

  protected:
    void Start() override { StartCoroutine(Run()); }

  private:
    engine::Routine Run();
    engine::Routine Tap(engine::Vector2 screen);
    bool Fail(const std::string& step, const std::string& why);
};
