/*
 * Saver merges into records that the game data may share with the working table, so the markers
 * are loaded again only after the save.
 */
#include "editor/EditorExit.h"

#include "content/VTLDataLoader.h"
#include "core/VTLGameData.h"
#include "editor/Saver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace EditorExit {

void LeaveEditor(engine::GameObject& editor, const char* scene) {
    if (Saver* saver = editor.GetComponent<Saver>()) saver->Clicked_Save();
    if (VTLGameData* gameData = VTLGameData::instance) gameData->markers = VTLDataLoader().LoadMarkers();
    editor.engine().scenes().LoadScene(scene);
}

}  // namespace EditorExit
