// The persistent managers of the app core as a first scene places them: the settings, the sound
// manager with the game's clips, the navigation stack and the alert manager with its two templates.
#pragma once

namespace engine {
class Engine;
}

class CoreServiceObjects {
  public:
    // Adds each manager that has no live instance yet, so that a scene opened first (a developer
    // scene) gets them too and a later first scene changes nothing.
    static void AddMissing(engine::Engine& engine);
};
