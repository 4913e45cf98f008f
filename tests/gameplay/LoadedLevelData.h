// What the loading scene leaves behind for level play: the data model on the generated level
// tables, and the bundle loaders, keeping still, with the first picture bundle already in.
#pragma once

#include <memory>

namespace engine {
class ContentBundle;
class Engine;
}  // namespace engine

namespace gameplaytest {

// The generated first picture bundle: opened anew, or once per program.
std::shared_ptr<engine::ContentBundle> OpenFirstBundle();
std::shared_ptr<engine::ContentBundle> FirstBundle();

void AddLoadedLevelData(engine::Engine& engine, std::shared_ptr<engine::ContentBundle> firstBundle);

}  // namespace gameplaytest
