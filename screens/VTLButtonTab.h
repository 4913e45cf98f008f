// One tab of the level grid: its background and title take the selected or the normal colours.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class VTLButtonTab : public engine::Component {
  public:
    engine::Ref<engine::Image> imageBg;
    engine::Ref<engine::Text> textTitle;
    engine::Color selectedBgColor;
    engine::Color selectedTextColor;
    engine::Color normalBgColor;
    engine::Color normalTextColor;

    void ApplySelected(bool selected);
};
