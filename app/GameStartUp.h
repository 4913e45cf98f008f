// What the program sets up before its first scene: the run's stores and settings, the services the
// container builds, and the scenes.
#pragma once

#include <memory>

#include "engine/core/CommandLine.h"

namespace engine {
class Engine;
class Settings;
}  // namespace engine

// Every layer's setting keys, with their defaults and meanings.
void DefineGameSettings(engine::Settings& settings);
// The launch's settings with every layer's keys, loaded from its sources, so that the program can
// refuse values that are not allowed before it opens a window.
std::unique_ptr<engine::Settings> LoadGameSettings(const engine::LaunchOptions& options);

// The launch's data folder, preferences and settings (with every layer's keys; or `settings`,
// loaded already), and the service container's assembly.
void InstallGameForLaunch(engine::Engine& engine, const engine::LaunchOptions& options);
void InstallGameForLaunch(engine::Engine& engine, const engine::LaunchOptions& options,
                          std::unique_ptr<engine::Settings> settings);

// Scenes players reach, then the developer-only scenes opened with --scene. Whichever scene opens
// first gets the persistent managers (settings, sound, navigation, alerts, the one-button lock).
void RegisterGameScenes(engine::Engine& engine);
