// Immediate-mode drawing for debug overlays: a call draws for the current frame only, above every
// interface tree. Call it from Update or from IGuiHandler::OnGUI.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class Gui {
  public:
    // `screenTopLeft` is the text's top-left corner as a screen point (pixels, origin bottom-left).
    static void Label(Vector2 screenTopLeft, const std::string& text, int pixelSize = 16,
                      Color color = {1, 0, 0, 1});
};

}  // namespace engine
