/*
 * Start shows the radius slider without reading the toggle; after that each toggle change
 * activates one control and deactivates the other, skipping a missing one.
 */
#include "editor/SquareOrCircle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

void SquareOrCircle::Start() { ShowSliders(false); }

void SquareOrCircle::SquareToggleChanged() {
    if (const engine::Toggle* toggle = squareToggle.get()) ShowSliders(toggle->isOn());
}

void SquareOrCircle::ShowSliders(bool square) {
    if (engine::Slider* radius = sliderForCircle.get()) radius->gameObject().SetActive(!square);
    if (engine::GameObject* group = sliderForSquareGroup.get()) group->SetActive(square);
}
