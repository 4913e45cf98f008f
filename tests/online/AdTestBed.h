// The game's advert code over the real ad layer and a local ad host: a headless application online,
// the game system built on first use as at start-up, a sound manager whose music the adverts pause
// and resume, and a record of the adapter's and listener's static events in the order raised.
#pragma once

#include <string>
#include <vector>

#include "core/VTLGameSetting.h"
#include "core/VTLGameSystem.h"
#include "engine/ads/AdMediation.h"
#include "engine/io/Reachability.h"
#include "engine/io/Settings.h"
#include "online/VTLInterstialSystem.h"
#include "online/VTLTapdaqAdapter.h"
#include "online/VTLTapdaqListener.h"
#include "online/VTLTapdaqVideoRequestService.h"
#include "tests/core/ServiceObjects.h"
#include "tests/core/ServicesTestBed.h"
#include "tests/engine/ads/AdLayerTestBed.h"

namespace adtest {

// The container's advert services, as the game's assembly builds them.
inline void AssembleAdServices(VTLGameSystem& system) {
    engine::GameObject& videos = system.gameObject().CreateChild("TapdaqVideoRequestService");
    system.tapdaqVideoRequestService = engine::RefTo(&videos.AddComponent<VTLTapdaqVideoRequestService>());
    engine::GameObject& adapter = system.gameObject().CreateChild("TapdaqAdapterService");
    system._tapdaqMediatorService = engine::RefTo(&adapter.AddComponent<VTLTapdaqAdapter>());
    system.interstitialSystem = std::make_shared<VTLInterstialSystem>();
}

class AdTestBed : public servicestest::ServicesTestBed {
  public:
    explicit AdTestBed(std::vector<std::string> hostFlags = {}) : host(std::move(hostFlags)) {
        auto settings = std::make_unique<engine::Settings>();
        CoreServices::DefineSettings(*settings);
        settings->Load(engine::LaunchOptions{}, [](const std::string&) { return std::nullopt; });
        CoreServices::Install(engine, std::move(settings));
        SetOnline(true);
        engine::ads::test::CopyHouseAdverts(host);
        engine::ads::AdMediation::Install(engine, {host.Url("/ads"), host.caFile(), {}, {}});
        VTLGameSystem::SetServiceAssembly(engine, AssembleAdServices);
        engine.CreateObject("GameSetting").AddComponent<VTLGameSetting>();
        sound = &servicestest::AddSoundManager(engine);
        VTLTapdaqAdapter::onBannerOpened.Add(
            [this](bool open) { Note(open ? "banner open" : "banner gone"); }, this);
        VTLTapdaqAdapter::OnVideoLoad.Add([this](bool load) { Note(load ? "video load" : "video not load"); },
                                          this);
        VTLTapdaqAdapter::OnVideoRewarded.Add([this] { Note("rewarded"); }, this);
        VTLTapdaqAdapter::OnPlayVideoComplete.Add([this](bool ok) { Note(ok ? "complete" : "incomplete"); },
                                                  this);
        VTLTapdaqListener::OnVideoComplete.Add([this] { Note("video complete"); }, this);
        VTLTapdaqListener::OnVideoFailed.Add([this] { Note("video failed"); }, this);
    }
    ~AdTestBed() {
        VTLTapdaqAdapter::onBannerOpened.RemoveAll(this);
        VTLTapdaqAdapter::OnVideoLoad.RemoveAll(this);
        VTLTapdaqAdapter::OnVideoRewarded.RemoveAll(this);
        VTLTapdaqAdapter::OnPlayVideoComplete.RemoveAll(this);
        VTLTapdaqListener::OnVideoComplete.RemoveAll(this);
        VTLTapdaqListener::OnVideoFailed.RemoveAll(this);
    }

    void SetOnline(bool online) {
        CoreServices::Install(engine, std::make_unique<engine::Reachability>(
                                          online ? engine::NetworkMode::Online : engine::NetworkMode::Offline,
                                          std::vector<std::string>{}));
    }
    engine::ads::AdMediation& ads() { return engine::ads::AdMediation::Of(engine); }
    VTLGameSystem& system() { return VTLGameSystem::Instance(); }
    VTLTapdaqAdapter& adapter() { return *system()._tapdaqMediatorService; }
    VTLTapdaqVideoRequestService& videos() { return *system().tapdaqVideoRequestService; }

    // Steps until `done`, at most `frames` frames: a guard against a hung test, not a speed goal.
    bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) Step();
        return done();
    }
    bool StepUntilNoted(const std::string& event, int frames = 1200) {
        return StepUntil([&] { return Count(event) > 0; }, frames);
    }
    int Count(const std::string& event) const {
        int count = 0;
        for (const std::string& e : noted) count += e == event ? 1 : 0;
        return count;
    }
    // The game system's services, up and configured, with a banner, an interstitial and a video in.
    void StartAdverts() {
        system();
        StepUntil([&] {
            return adapter().isBannerOpen() && videos().isVideoReward() &&
                   ads().IsReady(VTLTapdaqAdapter::INTERSTITIAL_TYPE, "default");
        });
    }

    engine::test::HostProcess host;
    VTLSoundManager* sound = nullptr;
    std::vector<std::string> noted;

  private:
    void Note(std::string event) { noted.push_back(std::move(event)); }
};

}  // namespace adtest
