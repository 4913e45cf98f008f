/*
 * Smooths the frame time in Update and draws it as text in OnGUI, when there is a main camera.
 */
#include "core/FPSDisplay.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Gui.h"

// Unscaled time keeps the figure true when game time is slowed. From 0, frames of 0.020 s give
// 0.002, then 0.0038.
void FPSDisplay::Update() { deltaTime += (engine().time().unscaledDeltaTime - deltaTime) * 0.1f; }

std::string FPSDisplay::FormatLabel(float deltaTime) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", static_cast<double>(deltaTime) * 1000.0,
                  1.0 / static_cast<double>(deltaTime));
    return text;
}

void FPSDisplay::OnGUI() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const int height = camera->pixelHeight();
    // Text size follows the screen in whole numbers: 1080 pixels give 36.
    engine::Gui::Label({0, static_cast<float>(height)}, FormatLabel(deltaTime), height * 2 / 60,
                       {1, 0, 0, 1});
}
