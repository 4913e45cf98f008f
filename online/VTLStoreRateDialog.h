// The rating prompt's store dialog, shown for five stars: its texts and the store's picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class VTLStoreRateDialog : public engine::Component {
  public:
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textDes;
    engine::Ref<engine::Text> textRate;
    engine::Ref<engine::Text> textCancel;
    engine::Ref<engine::Text> khTextTitle;
    engine::Ref<engine::Text> khTextDes;
    engine::Ref<engine::Text> khTextRate;
    engine::Ref<engine::Text> khTextCancel;
    engine::Ref<engine::Image> imageRate;
    engine::SpritePtr iosImageRate;
    engine::SpritePtr androidImageRate;

    static void SetActiveText(engine::GameObject* txt, bool isActive);

  protected:
    void OnEnable() override;
    void Start() override;
};
