// The developer scene "Editor": both copies of a catalogue picture with their marker layers, the
// hint image, the marker templates, the shape toggle and size sliders, the level number field, the
// navigation, save, delete and generate buttons, and the panel shown while markers are generated.
// Opened from level play's developer buttons, or with --scene Editor.
#pragma once

namespace engine {
class Engine;
}

void RegisterEditorScene(engine::Engine& engine);
