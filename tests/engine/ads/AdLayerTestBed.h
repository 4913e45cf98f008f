// A headless application with the ad layer talking to a real local host (started with the test's
// fault flags, serving the generated house adverts), recording every event the layer raises.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/AdMediation.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/net/HostProcess.h"

namespace engine::ads::test {

// Files already in the host's folder under the same names are replaced, so the adverts served are
// those of the content folder.
inline void CopyHouseAdverts(const engine::test::HostProcess& host) {
    std::filesystem::copy(
        std::filesystem::path(SPOTWELL_CONTENT_DIR) / "host" / "ads", host.root() / "ads",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

class AdLayerTestBed {
  public:
    explicit AdLayerTestBed(std::vector<std::string> hostFlags = {}) : host(std::move(hostFlags)) {
        Log::SetEcho(false);
        CopyHouseAdverts(host);
        ads = &AdMediation::Install(app.engine(), {host.Url("/ads"), host.caFile(), {}, {}});
        // The events are subscribed to before any test can call Init, so the record starts with
        // the configuration's own outcome.
        ads->configurationLoaded.Add([this] { events.push_back("configured"); });
        ads->configurationFailed.Add(
            [this](const AdLayerError& e) { events.push_back("config failed " + std::to_string(e.code)); });
        // Advert events are recorded as this name, a space and the advert type, for example
        // "available banner". Tests compare the whole text.
        Record(ads->adAvailable, "available");
        Record(ads->adNotAvailable, "not available");
        Record(ads->adWillDisplay, "will display");
        Record(ads->adDidDisplay, "did display");
        Record(ads->adDidFailToDisplay, "failed to display");
        Record(ads->adClicked, "clicked");
        Record(ads->adClosed, "closed");
        Record(ads->adError, "error");
        ads->rewardValidated.Add([this](const AdReward& r) {
            events.push_back(std::string("reward ") + (r.RewardValid ? "valid" : "invalid"));
        });
    }

    // Steps until `done`, at most `frames` frames; a guard against a hung test, not a speed goal.
    bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // final call covers the last step.
        for (int i = 0; i < frames && !done(); ++i) app.Step();
        return done();
    }
    bool StepUntilEvent(const std::string& event, int frames = 1200) {
        // An event recorded earlier counts too. To wait for a second one of the same name, a test
        // must clear the list first.
        return StepUntil([&] { return Has(event); }, frames);
    }
    bool Has(const std::string& event) const {
        for (const std::string& e : events) {
            if (e == event) return true;
        }
        return false;
    }
    void Configure() {
        // Set before Init, so the user is already age-restricted when the adverts are asked for.
        ads->SetAgeRestrictedUser(PrivacyStatus::True);
        ads->Init();
        StepUntilEvent("configured");
    }

    GameObject* Find(const std::string& path) {
        // The part before the first slash names a root object and the rest is looked up below it.
        // Null means the root or the child was not found.
        const size_t slash = path.find('/');
        GameObject* root = app.engine().Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        return root->FindChild(path.substr(slash + 1));
    }
    // The object's centre on the screen, in pixels from the bottom-left corner.
    Vector2 ScreenCentre(const std::string& path) {
        GameObject* object = Find(path);
        // A missing object gives a point just off the screen, so a tap on it lands on nothing.
        if (!object) return {-1, -1};
        const auto corners = object->GetComponent<RectTransform>()->GetWorldCorners();
        return app.camera().WorldToScreenPoint(Vector3((corners[0] + corners[2]) * 0.5f)).XY();
    }
    void TapScreen(Vector2 screen) {
        // Press and release fall in separate frames, as a real tap's do.
        app.injector().Press(screen);
        app.Step();
        app.injector().Release(screen);
        app.Step();
    }
    void Tap(const std::string& path) { TapScreen(ScreenCentre(path)); }

    // Declared before the application and so destroyed after it: the host is still there while the
    // layer is torn down.
    engine::test::HostProcess host;
    Application app{ApplicationConfig{}};
    AdMediation* ads = nullptr;
    std::vector<std::string> events;

  private:
    void Record(Event<const AdEvent&>& event, std::string name) {
        // The name is captured by value because the parameter is gone when the event is raised.
        event.Add([this, name](const AdEvent& e) { events.push_back(name + " " + e.adType); });
    }
};

}  // namespace engine::ads::test
