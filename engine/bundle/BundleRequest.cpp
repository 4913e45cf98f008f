#include "engine/bundle/BundleRequest.h"

namespace engine {

float BundleRequest::progress() const {
    if (IsDone()) return 1.0f;
    return download_ ? download_->downloadProgress() : 0.0f;
}

}  // namespace engine
