// The base of every behaviour attached to a scene object, with its lifecycle calls.
//
// Lifecycle: Awake (created; registration steps run here) -> OnEnable -> Start (once, before the
// first Update) -> Update every frame while active and enabled -> OnDisable -> OnDestroy.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Component {
  public:
    Component() : alive_(std::make_shared<const bool>(true)) {}
    // A copy (template cloning) is a fresh, unattached component with the same settings.
    Component(const Component& other)
        : enabled_(other.enabled_), alive_(std::make_shared<const bool>(true)) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    const AliveToken& aliveToken() const { return alive_; }

    // Timed routines run on the main loop until they finish, are stopped, or this component's
    // object is deactivated or destroyed. Member-function coroutines are safe; a coroutine lambda
    // must take what it needs as parameters, since its captures die with the lambda object.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);

    // Delayed calls by name, after `seconds` of game time; the name is answered by OnMessage.
    void Invoke(std::string name, float seconds);
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    // Named calls (delayed calls, animation events, tween completions). Returns whether the name
    // was handled.
    virtual bool OnMessage(std::string_view name, const std::any& argument);

    // Template cloning: components that can be cloned return a copy (see SW_CLONEABLE).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

  protected:
    // For setters of what the interface shows: the next frame lays out and draws again. Nothing
    // to mark before the component is attached.
    void MarkChanged() const;
    template <class T>
    void Assign(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        MarkChanged();
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base one tells the engine that this component has no per-frame work, so that it is not
    // called again: an idle frame then costs nothing per object.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

  private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    // Between OnEnable and OnDisable: keeps the two calls paired whatever game code does in Awake.
    bool live_ = false;
    bool destroyed_ = false;
    size_t registryIndex_ = 0;
    size_t updaterIndex_ = 0;
    bool updates_ = true;
    AliveToken alive_;
};

template <class T>
Ref<T> RefTo(T* component) {
    return component ? Ref<T>(component, component->aliveToken()) : Ref<T>();
}

}  // namespace engine

#define SW_CLONEABLE(Type) \
    std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Type>(*this); }
