// Components the tutorial's scenes may carry that the game does not drive: a simple drag pager, a
// scroll view that logs its drags, and two without behaviour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ScrollRect.h"

class VTLPageSwiper : public engine::Component, public engine::IDragHandler, public engine::IEndDragHandler {
  public:
    engine::Vector3 panelLocation;
    float percentThreshold = 0.2f;
    float easing = 0.5f;
    int totalPages = 1;
    int currentPage = 1;

    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

  protected:
    void Start() override;

  private:
    engine::Routine SmoothMove(engine::Vector3 start, engine::Vector3 end, float seconds);
    float ScreenWidth() const;
};

class BeginScrolling : public engine::Component {};

class TestPixel : public engine::Component {};

class CustomScrollPanel : public engine::ScrollRect {
  public:
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
};
