// The loading scene's part of the picture-bundle download: the progress text, description text,
// slider and developer log "TextDebugLog", and the persistent object that carries the bundle
// manager with the two loaders.
#pragma once

namespace engine {
class Engine;
}

// Builds the widgets and loaders into the scene being built; call it from the loading scene's builder.
void AddBundleLoaders(engine::Engine& engine);
