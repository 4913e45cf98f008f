// Object templates instantiated at run time, registered under a resource path ("Templates/RateSystem").
#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

class Engine;
class GameObject;

// Builds the template's object under `parent` (none: a root of the active scene) and returns it.
using TemplateBuilder = std::function<GameObject&(Engine&, GameObject* parent)>;

class Templates {
  public:
    void Register(const std::string& path, TemplateBuilder builder) { builders_[path] = std::move(builder); }
    bool Has(const std::string& path) const { return builders_.count(path) != 0; }
    const TemplateBuilder* Find(const std::string& path) const {
        auto it = builders_.find(path);
        return it == builders_.end() ? nullptr : &it->second;
    }

  private:
    std::map<std::string, TemplateBuilder> builders_;
};

}  // namespace engine
