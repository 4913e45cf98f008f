// The panels of the "GamePlay" scene, each built into the scene's canvas. Used by GamePlayScene.cpp.
#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class VTLGamePlayManager;

namespace GamePlayPanels {

// The object templates of spots, wrong-tap, already-found and hint marks.
void RegisterTemplates(engine::Engine& engine);
// Level play: pictures, spots' parents, action bar, pause panel; wires the manager's play fields.
void AddLevelPlay(engine::GameObject& canvas, VTLGamePlayManager& manager);
void AddGameOver(engine::GameObject& canvas, VTLGamePlayManager& manager);
void AddLevelSelect(engine::GameObject& canvas, VTLGamePlayManager& manager);
void AddTutorial(engine::GameObject& canvas, VTLGamePlayManager& manager);

}  // namespace GamePlayPanels
