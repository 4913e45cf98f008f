// What every level-play component does the same way: send an analytics event, reach the sound
// manager, the navigation stack and the scene's gameplay manager, and run a guarded action button.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Engine;
class RectTransform;
}  // namespace engine
class INavigationStack;
class VTLGamePlayManager;
class VTLGameData;

namespace GameplayActions {

void LogScreen(const std::string& event);
void PlaySoundClick();
void PlayMusic();
void PauseMusic();
void PushNavigation(INavigationStack* item);
void PopNavigation();
VTLGamePlayManager* FindManager(engine::Engine& engine);
// The data model; level play runs only once it exists.
VTLGameData& Data();

// The action-button pattern: claims the one-button lock (a refused claim does nothing at all), plays
// the click, sends `event` (when not empty) at the tap, bounces, and in the bounce's completion runs
// `work` and releases the lock. False when the tap was refused.
bool RunActionButton(engine::RectTransform* button, const std::string& event, std::function<void()> work);

}  // namespace GameplayActions
