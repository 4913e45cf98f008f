/*
 * Builds a web client with the given certificate file and keeps it among the engine's systems
 * while it lives.
 */
#include "core/GameWebClient.h"

#include <utility>

#include "core/CoreServices.h"
#include "engine/core/Engine.h"
#include "engine/io/Settings.h"

namespace {

engine::WebClientOptions Trusting(const std::string& caFile, engine::WebClientOptions options) {
    // Replaces any extra certificate file the caller had set in the options.
    options.extraCaFile = caFile;
    return options;
}

}  // namespace

GameWebClient::GameWebClient(engine::Engine& engine, const std::string& caFile,
                             engine::WebClientOptions options)
    : engine::WebClient(Trusting(caFile, std::move(options))), engine_(engine) {
    engine_.AddSystem(*this);
}

// Uses the engine, which must therefore outlive the client.
GameWebClient::~GameWebClient() { engine_.RemoveSystem(*this); }

std::string GameWebClient::CaFile(engine::Engine& engine) {
    return CoreServices::Settings(engine).Get(CoreServices::CA_FILE_SETTING);
}
