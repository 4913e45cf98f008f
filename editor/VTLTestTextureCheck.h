// Turns a colour-coded hint image into circle markers: one per colour spot, centred on the spot and
// sized from its width, in the space of the image's parent. Runs as timed routines on the main loop:
// the pixels are read once per run and each colour is searched in a frame of its own.
#pragma once

#include <functional>
#include <vector>

#include "core/MarkerInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"

namespace engine {
class Image;
}

class VTLTestTextureCheck : public engine::Component {
  public:
    using Callback = std::function<void(const std::vector<MarkerInfo>&)>;

    // The hint image of the running generation, and the markers found so far; both replaced at the
    // start of each run.
    engine::Ref<engine::Image> image;
    std::vector<MarkerInfo> markerInfos;

    // Waits 1 s, groups the pixels by colour, searches the groups numbered 4 down to 0, waits 0.1 s
    // and hands the markers found to `callback`. The caller starts the routine; the callback always
    // comes, with no markers for an image that has no picture to read.
    engine::Routine PreparePixelsAndStartChecking(engine::Ref<engine::Image> imageToCheck, Callback callback);
    // Searches one colour among the pixels of the running generation and appends at most one marker.
    engine::Routine TestColorPixelCoordinatesAndGeneratePositionInLocalSpace(engine::Color32 colorToCheck);

  private:
    // The hint texture's pixels (bottom row first) and width, read once per run.
    std::vector<engine::Color32> pixels_;
    int width_ = 0;
};
