// The "Home" scene as the game opens it once the first picture bundle is in: the home screen with
// Play, Settings and the sign-in button, the settings panel and the language screen over it.
#pragma once

namespace engine {
class Engine;
}

// Registers the scene "Home" and the template "Templates/RateSystem" it and level play open.
void RegisterHomeScene(engine::Engine& engine);
