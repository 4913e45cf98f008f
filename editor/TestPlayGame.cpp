/*
 * LeaveEditor gets this component's own object and looks for the Saver there.
 */
#include "editor/TestPlayGame.h"

#include "editor/EditorExit.h"

void TestPlayGame::Cliced_GotoGame() { EditorExit::LeaveEditor(gameObject(), EditorExit::GAME_PLAY_SCENE); }
