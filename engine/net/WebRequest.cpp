/*
 * Turns the byte counts that the transfer thread keeps into a progress fraction.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

namespace engine {

float WebRequest::downloadProgress() const {
    if (IsDone()) return result_ == WebResult::Success ? 1.0f : 0.0f;
    const uint64_t expected = expectedBytes_;
    // Zero stands for a size not known yet, and must not reach the division below.
    if (expected == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(receivedBytes_) / static_cast<float>(expected));
}

}  // namespace engine
