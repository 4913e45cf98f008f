// The ad layer of a run, as the game's advert code reaches it: made on first use for the ad server
// on the asset host (trusting the host's certificate authority when one is configured); tests
// install their own through engine::ads::AdMediation::Install.
#pragma once

namespace engine {
class Engine;
namespace ads {
class AdMediation;
}
}  // namespace engine

class AdServices {
  public:
    static engine::ads::AdMediation& Mediation(engine::Engine& engine);
    // The layer when there is one, without making it (for leaving its events at shutdown).
    static engine::ads::AdMediation* Find(engine::Engine& engine);
};
