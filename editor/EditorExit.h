// Leaving the marker editor: the markers are saved, the game takes the packaged marker table again
// (so it plays with the shipped markers, not with the edits), and the game's scene opens.
#pragma once

namespace engine {
class GameObject;
}

namespace EditorExit {

inline constexpr const char* GAME_PLAY_SCENE = "GamePlay";

// `editor` is the object that carries the editor's Saver.
void LeaveEditor(engine::GameObject& editor, const char* scene);

}  // namespace EditorExit
