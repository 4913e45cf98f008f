/*
 * Works out progress on demand from the stage, result and current download.
 */
#include "engine/bundle/BundleRequest.h"

namespace engine {

float BundleRequest::progress() const {
    if (IsDone()) return result_ == WebResult::Success ? 1.0f : 0.0f;
    return download_ ? download_->downloadProgress() : 0.0f;
}

}  // namespace engine
