// A guarded press of an action button as the button kit runs it: claim the one-button lock for the
// tapped button (a refused claim ends the tap), play the click sound, run `atTap`, play the press
// animation, then run `work` and release the lock. Components below the button kit take one from
// their scene data, so that they keep the kit's rules without depending on it.
#pragma once

#include <functional>

namespace engine {
class RectTransform;
}

using ButtonPress = std::function<void(engine::RectTransform& button, std::function<void()> atTap,
                                       std::function<void()> work)>;
