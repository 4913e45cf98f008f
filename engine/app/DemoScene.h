// The interface demo "Demo": two pictures in scroll views with mirrored pinch zoom, a recycling
// grid of 60 cells, bouncing buttons and an alert panel that slides in.
#pragma once

namespace engine {

class Engine;

void RegisterUiDemoScene(Engine& engine);

}  // namespace engine
