// What the program sets up before its first scene: the run's stores and settings, the services the
// container builds, and the scenes.
#pragma once

#include "engine/core/CommandLine.h"

namespace engine {
class Engine;
}

// The launch's data folder, preferences and settings (with every layer's keys), and the service
// container's assembly.
void InstallGameForLaunch(engine::Engine& engine, const engine::LaunchOptions& options);

// Scenes players reach, then the developer-only scenes opened with --scene. Whichever scene opens
// first gets the persistent managers (settings, sound, navigation, alerts, the one-button lock).
void RegisterGameScenes(engine::Engine& engine);
