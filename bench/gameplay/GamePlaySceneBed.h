// The "GamePlay" scene opened as the game opens it, on top of the stores a benchmark installed
// itself: an English device, the first bundle's level data, three frames stepped.
#pragma once

namespace engine {
class Application;
}

namespace gameplaybench {

void OpenGamePlayScene(engine::Application& app);

}  // namespace gameplaybench
