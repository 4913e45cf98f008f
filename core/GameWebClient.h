// The one set-up of the game's web clients: each trusts the extra certificate authority that it is
// given (the "ca-file" setting unless a test installs its own) besides the system's, and is one of
// the engine's systems, pumped every frame, for as long as it lives.
#pragma once

#include <string>

#include "engine/net/WebClient.h"

namespace engine {
class Engine;
}  // namespace engine

class GameWebClient : public engine::WebClient {
  public:
    GameWebClient(engine::Engine& engine, const std::string& caFile, engine::WebClientOptions options = {});
    ~GameWebClient() override;
    GameWebClient(const GameWebClient&) = delete;
    GameWebClient& operator=(const GameWebClient&) = delete;

    // The "ca-file" setting's value.
    static std::string CaFile(engine::Engine& engine);

  private:
    engine::Engine& engine_;
};
