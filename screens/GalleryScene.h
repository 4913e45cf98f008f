// The developer gallery "Gallery": an alert of each kind, a localised text that switches language,
// and guarded buttons under the one-button lock, for a person to try. Not reachable by players;
// the program opens it with --scene Gallery.
#pragma once

namespace engine {
class Engine;
}

void RegisterGalleryScene(engine::Engine& engine);
