// Scenes: named sets of root objects, built by registered scene builders and switched by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Engine;
class GameObject;

class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// Builds a scene's objects: the scene data of one scene name.
using SceneBuilder = std::function<void(Engine&)>;

class SceneManager {
  public:
    void Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    // Every registered scene name, in ascending order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, builder] : builders_) names.push_back(name);
        return names;
    }
    // The switch happens at the end of the current frame; the last request of a frame wins.
    void LoadScene(const std::string& name) { pending_ = name; }
    const std::string& activeSceneName() const { return active_->name(); }
    bool switchPending() const { return pending_.has_value(); }

    // Raised with the scene's name after a scene has been built.
    Event<const std::string&> sceneLoaded;

  private:
    friend class Engine;
    friend class GameObject;
    std::map<std::string, SceneBuilder> builders_;
    std::optional<std::string> pending_;
    std::unique_ptr<Scene> active_ = std::make_unique<Scene>("");
    Scene kept_{"DontDestroyOnLoad"};
};

}  // namespace engine
