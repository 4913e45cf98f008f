// Whether this run has no window and no sound device: tests and the headless runner set
// SPOTWELL_HEADLESS=1, and services then record what they would do instead of doing it.
#pragma once

namespace engine {

bool IsHeadlessRun();

}  // namespace engine
