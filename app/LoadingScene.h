// The first scene of the game, "Loading": the game data model, the start-up controller and the
// picture-bundle loaders with their progress widgets.
#pragma once

namespace engine {
class Engine;
}

void RegisterLoadingScene(engine::Engine& engine);
