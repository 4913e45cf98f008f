/*
 * Reads the environment at each call; only the exact value "1" counts.
 */
#include "engine/platform/Headless.h"

#include "engine/core/CommandLine.h"

namespace engine {

bool IsHeadlessRun() {
    auto headless = ReadProcessEnvironment("SPOTWELL_HEADLESS");
    return headless && *headless == "1";
}

}  // namespace engine
