// Carries out one picture-bundle download: waits for the bundle cache, sends the cached bundle
// request, reports progress every frame, sends the request again after every failure (at once the
// first time, then after a wait that doubles from 1 s up to 10 s), then reports the bundle and
// removes its own scene object.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class BundleRequest;
class ContentBundle;
}  // namespace engine

class VTLNormalHostingLoaderHelper : public engine::Component {
  public:
    // Both loaders listen and tell their own download by its address.
    static engine::Event<float, const std::string&> onDownloadProgress;
    static engine::Event<const std::shared_ptr<engine::ContentBundle>&, const std::string&> onDownloaded;

    std::shared_ptr<engine::BundleRequest> uwr;
    engine::RoutineHandle loadDataAsync;
    std::string url;
    int version = 0;

    void LoadFromServer(const std::string& url, int version);
    // Waits `time` seconds, then calls `callBack`.
    engine::Routine WaitBeforeAction(float time, std::function<void()> callBack);
    // The wait before the next attempt after `failures` failed ones in a row, in seconds.
    static float RetryDelay(int failures);

  protected:
    void Update() override;

  private:
    engine::Routine LoadDataAsync();
    // Whether the bundle arrived; otherwise the failure is logged and the caller tries again.
    bool CompletedTask(const std::shared_ptr<engine::ContentBundle>& bundle);
    void ReportFailure();

    int failedAttempts_ = 0;
    // The failed request's error text (empty when the reply held no bundle), and the one before.
    std::string failure_;
    std::string previousFailure_;
};
