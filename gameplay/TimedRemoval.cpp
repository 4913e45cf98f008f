/*
 * Runs the wait, the fade and the removal as one coroutine, which being disabled cuts short by
 * destroying the object.
 */
#include "gameplay/TimedRemoval.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

engine::Routine TimedRemoval::FadeAndRemove() {
    // With seconds at 3 the wait is 2.5, then 0.5 of fading; anything under 0.5 waits 0.
    co_await engine::WaitForSeconds(std::max(0.0f, seconds - FADE_SECONDS));
    engine::Tween::Alpha(gameObject(), 0, FADE_SECONDS);
    co_await engine::WaitForSeconds(FADE_SECONDS);
    engine().Destroy(gameObject());
}

void TimedRemoval::OnDisable() { engine().Destroy(gameObject()); }
