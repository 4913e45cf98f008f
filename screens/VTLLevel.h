// An older level cell that shows a level's top picture from the first bundle and reports taps with
// the picture's name. The level grid uses its own cells instead.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class VTLLevel : public engine::Component {
  public:
    std::string imageName;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;

    void SetImageName(const std::string& name);
    void RegisterClickListener(std::function<void(const std::string&)> listener);
};
