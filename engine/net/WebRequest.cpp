#include "engine/net/WebRequest.h"

#include <algorithm>

namespace engine {

float WebRequest::downloadProgress() const {
    if (IsDone()) return 1.0f;
    if (expectedBytes_ == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(body_.size()) / static_cast<float>(expectedBytes_));
}

}  // namespace engine
