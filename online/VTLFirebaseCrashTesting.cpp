/*
 * Counts frames down in Update and throws when the count runs out.
 */
#include "online/VTLFirebaseCrashTesting.h"

#include <stdexcept>

void VTLFirebaseCrashTesting::Update() {
    if (updatesBeforeException < 1) {
        // Refilled before the throw, since nothing after it runs.
        updatesBeforeException = 60;
        throw std::runtime_error("test exception please ignore");
    }
    --updatesBeforeException;
}
