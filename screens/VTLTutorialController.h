// The tutorial panel over the level grid: full-screen pages on a snapping pager with their dots; the
// back button and the back key close it and bring it back to the first page.
#pragma once

#include <string>

#include "core/INavigationStack.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class HorizontalPager;
class RectTransform;
}  // namespace engine
class VTLPagingBullet;

class VTLTutorialController : public engine::Component, public INavigationStack {
  public:
    engine::Ref<engine::HorizontalPager> snapPager;
    engine::Ref<VTLPagingBullet> pagingBullet;

    void OnReleaseEvent(int index);
    void OnClicked_Back(engine::RectTransform* button);
    void OnDestroyed();

    void HandleBackPressed() override { Close(); }
    BackNavigationType GetBackNavigationType() override { return BackNavigationType::AUTO_CONFIRM; }
    std::string GetName() override { return "Tutorial Controller"; }
    std::string GetConfirmMessage() override { return ""; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void Close();
};
