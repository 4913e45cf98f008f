// Per-engine services created on first use (animation, sound, platform calls). Each lives on a
// hidden object kept across scene changes, so it is destroyed with its engine and never outlives it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

template <class T>
class ServiceHost final : public Component {
  public:
    std::unique_ptr<T> service;
};

// The engine's service of type T; none until one was installed.
template <class T>
T* FindService(const Engine& engine) {
    for (const Scene* scene : engine.LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            if (root->destroyed()) continue;
            if (auto* host = root->GetComponent<ServiceHost<T>>(); host && host->service)
                return host->service.get();
        }
    }
    return nullptr;
}

// Installs `service` as the engine's service of type T, replacing an earlier one; the host object
// is named `objectName`.
template <class T>
T& InstallService(Engine& engine, const std::string& objectName, std::unique_ptr<T> service) {
    for (const Scene* scene : engine.LoadedScenes()) {
        for (const auto& root : scene->roots()) {
            if (root->destroyed()) continue;
            if (auto* host = root->GetComponent<ServiceHost<T>>()) {
                host->service = std::move(service);
                return *host->service;
            }
        }
    }
    GameObject& object = engine.CreateObject(objectName);
    engine.DontDestroyOnLoad(object);
    auto& host = object.AddComponent<ServiceHost<T>>();
    host.service = std::move(service);
    return *host.service;
}

}  // namespace engine
