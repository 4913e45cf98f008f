/*
 * Both presses claim the button's VTLButtonInput first, then play the click and run the tap
 * callback, and start the animation last. The work travels into the animation's completion
 * callback, which also resets the input.
 */
#include "screens/GuardedPress.h"

#include <utility>

#include "core/VTLSoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/buttonkit/VTLAnimationButtonExtension.h"
#include "screens/buttonkit/VTLButtonInput.h"

namespace GuardedPress {
namespace {

// A null result means the press was refused and nothing was played or called. A non-null one
// obliges the caller to have Reset called later.
VTLButtonInput* Claim(engine::RectTransform& button, const std::function<void()>& atTap) {
    auto* input = button.gameObject().GetComponent<VTLButtonInput>();
    if (!input || !input->AllowClick()) return nullptr;
    if (VTLSoundManager* sound = VTLSoundManager::instance.get()) sound->PlaySoundClick();
    if (atTap) atTap();
    return input;
}

}  // namespace

void Bounce(engine::RectTransform& button, std::function<void()> atTap, std::function<void()> work) {
    VTLButtonInput* input = Claim(button, atTap);
    if (!input) return;
    VTLAnimationButtonExtension::AnimationBounce(button,
                                                 [input = engine::RefTo(input), work = std::move(work)] {
                                                     // The input is reset before the work, and tested
                                                     // because the button may be gone when the animation
                                                     // ends.
                                                     if (input) input->Reset();
                                                     if (work) work();
                                                 });
}

void Bobble(engine::RectTransform& button, std::function<void()> atTap, std::function<void()> work) {
    VTLButtonInput* input = Claim(button, atTap);
    if (!input) return;
    VTLAnimationButtonExtension::AnimationBobblePlay(button,
                                                     [input = engine::RefTo(input), work = std::move(work)] {
                                                         // Here the reset follows the work, so the test also
                                                         // covers work that destroyed the button.
                                                         if (work) work();
                                                         if (input) input->Reset();
                                                     });
}

}  // namespace GuardedPress
