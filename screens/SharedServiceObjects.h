// Every persistent manager a first scene must place before screens run: the app core's (settings,
// sound, navigation stack, alert manager) and the one-button lock.
#pragma once

namespace engine {
class Engine;
}

// Adds each one that has no live instance yet; a second call changes nothing.
void AddSharedServiceObjects(engine::Engine& engine);
