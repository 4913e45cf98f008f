// The two presses of guarded action buttons, in the form lower layers take as ButtonPress: the
// bounce that precedes the work of every action button, and the rating prompt's bobble. A button
// without a VTLButtonInput, or whose claim on the one-button lock is refused, does nothing.
#pragma once

#include <functional>

#include "core/ButtonPress.h"

namespace GuardedPress {

// Click, `atTap`, then the bounce; its completion releases the lock and runs `work`.
void Bounce(engine::RectTransform& button, std::function<void()> atTap, std::function<void()> work);
// Click, `atTap`, then the bobble; 0.35 s later `work` runs and the lock is released.
void Bobble(engine::RectTransform& button, std::function<void()> atTap, std::function<void()> work);

}  // namespace GuardedPress
