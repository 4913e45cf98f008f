// The "GamePlay" scene: level selection, level play with its pause panel, the results panel and the
// tutorial, built as scene data in code, with the object templates of level play's marks and spots.
#pragma once

namespace engine {
class Engine;
}

void RegisterGamePlayScene(engine::Engine& engine);
