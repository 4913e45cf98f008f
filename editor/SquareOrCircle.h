// Shows the marker editor's size sliders of the shape chosen for new markers: the radius slider for
// circles, the width and height sliders for rectangles.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Slider;
class Toggle;
}  // namespace engine

class SquareOrCircle : public engine::Component {
  public:
    engine::Ref<engine::Toggle> squareToggle;
    engine::Ref<engine::Slider> sliderForCircle;
    engine::Ref<engine::GameObject> sliderForSquareGroup;

    // The shape toggle's handler: on shows the rectangle sliders, off the radius slider.
    void SquareToggleChanged();

  protected:
    void Start() override;

  private:
    void ShowSliders(bool square);
};
