// The rating prompt's template "Templates/RateSystem": a canvas of its own over the screen, the
// dimmed star dialog with five stars, the feedback, store and free-text feedback dialogs, the
// "RateSlide_Out" clip whose end destroys the prompt, and its buttons bound to VTLRatingService.
#pragma once

namespace engine {
class Engine;
}

void RegisterRateSystemTemplate(engine::Engine& engine);
