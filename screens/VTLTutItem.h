// One page of the tutorial: its number, picture and text.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class VTLTutItem : public engine::Component {
  public:
    static constexpr float NOTCH_TEXT_Y = 866;

    int tutNum = 0;
    engine::Ref<engine::Image> tutImage;
    engine::Ref<engine::Text> tutText;

  protected:
    void Start() override;
};
