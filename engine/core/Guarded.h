// Calls into game code never let an exception cross into the engine: the error is logged and the
// frame goes on.
#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

template <class Call>
void RunGuarded(Call&& call, const char* caller = "A component") {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error(std::string(caller) + " failed with an unknown error.");
    }
}

}  // namespace engine
