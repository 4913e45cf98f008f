// A headless run of the loading scene's bundle loaders against a local asset host: its own data
// folder, preferences, settings and bundle cache, a forced network mode, and fixed 1/60 s frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Runner.h"
#include "tests/engine/net/HostProcess.h"

class VTLServiceLoader;

namespace engine {
class Slider;
class Text;
}  // namespace engine

class LoaderWorld {
  public:
    explicit LoaderWorld(std::vector<std::string> hostFlags = {}, bool migrated = false);
    ~LoaderWorld();

    // Opens the loading scene; "Home" opens on the first loader's completion event.
    void Start();
    // Steps frames until `done` holds or `maxFrames` have run; each frame also gives the network a
    // millisecond of real time. Returns whether `done` held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 20000);
    void StepSeconds(float seconds);

    void SetOnline(bool online);
    std::string BundleUrl(const std::string& file, bool migrated = false) const;
    void ServeBundle(const std::string& file, const engine::test::Bytes& bytes, bool migrated = false);
    void CacheBundle(const std::string& file, const engine::test::Bytes& bytes);

    std::string SceneName() const;
    VTLServiceLoader* Foreground() const;
    // Log lines that begin with `logText` (a repeated failure's line adds its count after it).
    int Count(const std::string& logText) const;

    engine::test::TempFolder temp;
    engine::test::HostProcess host;
    engine::Engine engine;
    engine::HeadlessRunner runner{engine};
};

engine::test::Bytes PictureBundle(const std::vector<std::string>& names);

// A progress text, a description text and a slider on a canvas of the current scene.
struct LoadingWidgets {
    explicit LoadingWidgets(engine::Engine& engine);
    engine::Text* progress;
    engine::Text* description;
    engine::Slider* slider;
};

// Keeps a copy of the arguments of every raise of a static event while it lives.
template <class... Args>
class EventRecorder {
  public:
    explicit EventRecorder(engine::Event<Args...>& event) : event_(event) {
        event_.Add([this](Args... args) { raises.emplace_back(args...); }, this);
    }
    ~EventRecorder() { event_.RemoveAll(this); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::vector<std::tuple<std::decay_t<Args>...>> raises;

  private:
    engine::Event<Args...>& event_;
};
