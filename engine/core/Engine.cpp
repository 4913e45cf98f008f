#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/FrameSystem.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Engine* currentEngine = nullptr;

void MarkDestroyed(GameObject& object, auto& mark) {
    mark(object);
    for (const auto& child : object.children()) MarkDestroyed(*child, mark);
}

}  // namespace

Engine::Engine() = default;

Engine::~Engine() {
    DestroyScene(*scenes_.active_);
    DestroyScene(scenes_.kept_);
    routines_.Sweep();
    if (currentEngine == this) currentEngine = nullptr;
}

Engine* Engine::Current() { return currentEngine; }

void Engine::SetCurrent(Engine* engine) { currentEngine = engine; }

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    MarkChanged();
    if (parent) {
        created.parent_ = parent;
        created.scene_ = parent->scene_;
        created.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        created.scene_ = scenes_.active_.get();
        scenes_.active_->roots_.push_back(std::move(object));
    }
    return created;
}

GameObject* Engine::Instantiate(const std::string& templatePath, GameObject* parent) {
    const TemplateBuilder* builder = templates_.Find(templatePath);
    if (!builder) {
        Log::Error("The template '" + templatePath + "' does not exist.");
        return nullptr;
    }
    ConstructionScope scope(*this);
    return &(*builder)(*this, parent);
}

GameObject* Engine::Instantiate(const GameObject& original, GameObject* parent) {
    ConstructionScope scope(*this);
    return &CloneInto(original, parent);
}

GameObject& Engine::CloneInto(const GameObject& original, GameObject* parent) {
    GameObject& copy = CreateObject(original.name, parent);
    copy.tag = original.tag;
    copy.activeSelf_ = original.activeSelf_;
    copy.activeInHierarchy_ = original.activeSelf_ && (!parent || parent->activeInHierarchy_);
    copy.transform_.SetLocalPosition(original.transform_.localPosition());
    copy.transform_.SetLocalEulerAngles(original.transform_.localEulerAngles());
    copy.transform_.SetLocalScale(original.transform_.localScale());
    for (const auto& component : original.components_) {
        if (component->destroyed_) continue;
        std::unique_ptr<Component> clone = component->Clone();
        if (!clone) {
            Log::Error("A component of '" + original.name + "' cannot be cloned.");
            continue;
        }
        copy.Attach(std::move(clone));
    }
    for (const auto& child : original.children_) {
        if (!child->destroyed_) CloneInto(*child, &copy);
    }
    return copy;
}

void Engine::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    // Destroyed objects are left out of the picture at once.
    MarkChanged();
    auto mark = [](GameObject& o) { o.destroyed_ = true; };
    MarkDestroyed(object, mark);
    destroyObjects_.push_back(object.ref());
}

void Engine::Destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    MarkChanged();
    destroyComponents_.push_back(RefTo(&component));
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == &scenes_.kept_) return;
    MarkChanged();
    std::unique_ptr<GameObject> owned = root->DetachFromParent();
    auto assign = [this](GameObject& o) { o.scene_ = &scenes_.kept_; };
    MarkDestroyed(*owned, assign);
    scenes_.kept_.roots_.push_back(std::move(owned));
}

GameObject* Engine::Find(std::string_view name) const {
    for (const Scene* scene : LoadedScenes()) {
        std::vector<GameObject*> stack;
        for (auto it = scene->roots().rbegin(); it != scene->roots().rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            GameObject* object = stack.back();
            stack.pop_back();
            if (!object->activeInHierarchy_ || object->destroyed_) continue;
            if (object->name == name) return object;
            for (auto it = object->children_.rbegin(); it != object->children_.rend(); ++it)
                stack.push_back(it->get());
        }
    }
    return nullptr;
}

void Engine::AddSystem(FrameSystem& system) { systems_.push_back(&system); }
void Engine::RemoveSystem(FrameSystem& system) { std::erase(systems_, &system); }

double Engine::SecondsUntilNextChange() const {
    if (std::any_of(systems_.begin(), systems_.end(),
                    [](const FrameSystem* system) { return system->MovesByItself(); }))
        return 0;
    return std::min(routines_.SecondsUntilNextWake(), invoker_.SecondsUntilNextDue());
}

bool Engine::AwaitsOutsideWork() const {
    return std::any_of(systems_.begin(), systems_.end(),
                       [](const FrameSystem* system) { return system->AwaitsOutsideWork(); });
}

void Engine::Register(Component& component) {
    MarkChanged();
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
    component.updaterIndex_ = updaters_.size();
    updaters_.push_back(&component);
    if (constructing()) {
        pendingAwake_.push_back(RefTo(&component));
    } else if (component.owner_->activeInHierarchy_) {
        Awaken(component);
    }
}

void Engine::Awaken(Component& component) {
    if (component.awoken_ || component.destroyed_) return;
    component.awoken_ = true;
    RunGuarded([&] { component.Awake(); });
    if (component.enabled_ && !component.destroyed_ && component.owner_->activeInHierarchy_)
        EnableComponent(component);
}

void Engine::EnableComponent(Component& component) {
    if (component.live_) return;
    component.live_ = true;
    RunGuarded([&] { component.OnEnable(); });
    if (!component.started_) pendingStart_.push_back(RefTo(&component));
}

void Engine::DisableComponent(Component& component) {
    if (!component.live_) return;
    component.live_ = false;
    RunGuarded([&] { component.OnDisable(); });
}

void Engine::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    std::vector<Ref<Component>> pending;
    pending.swap(pendingAwake_);
    for (const Ref<Component>& ref : pending) {
        Component* component = ref.get();
        if (component && component->owner_->activeInHierarchy_) Awaken(*component);
    }
}

void Engine::ActivationChanged(GameObject& object, bool nowActive) {
    MarkChanged();
    const size_t count = object.components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component& component = *object.components_[i];
        if (component.destroyed_) continue;
        if (nowActive) {
            if (!component.awoken_) {
                if (constructing()) {
                    pendingAwake_.push_back(RefTo(&component));
                } else {
                    Awaken(component);
                }
            } else if (component.enabled_) {
                EnableComponent(component);
            }
        } else {
            if (component.awoken_ && component.enabled_) DisableComponent(component);
            routines_.StopAll(component);
        }
    }
}

void Engine::RunStarts() {
    std::vector<Ref<Component>> pending;
    pending.swap(pendingStart_);
    for (const Ref<Component>& ref : pending) {
        Component* component = ref.get();
        if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
        component->started_ = true;
        RunGuarded([&] { component->Start(); });
    }
}

void Engine::RunUpdates() {
    // Components created during this pass are appended and get their first Update next frame.
    const size_t count = updaters_.size();
    bool dropped = false;
    for (size_t i = 0; i < count; ++i) {
        Component* component = updaters_[i];
        if (!component || !component->started_ || !component->isActiveAndEnabled()) continue;
        RunGuarded([&] { component->Update(); });
        if (!component->updates_) {
            updaters_[i] = nullptr;
            dropped = true;
        }
    }
    if (dropped) CompactUpdaters();
}

void Engine::ForgetUpdater(Component& component) {
    if (component.updates_) updaters_[component.updaterIndex_] = nullptr;
}

void Engine::CompactUpdaters() {
    std::erase(updaters_, nullptr);
    for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updaterIndex_ = i;
}

void Engine::Frame(float unscaledDelta) {
    time_.Advance(unscaledDelta);
    for (FrameSystem* system : std::vector(systems_)) system->BeginFrame();
    RunStarts();
    RunUpdates();
    routines_.ResumeAll();
    invoker_.RunDue();
    for (FrameSystem* system : std::vector(systems_)) system->Animate();
    SwitchSceneIfRequested();
    for (FrameSystem* system : std::vector(systems_)) system->Layout();
    for (FrameSystem* system : std::vector(systems_)) system->Draw();
    FlushDestroyed();
    for (FrameSystem* system : std::vector(systems_)) system->EndFrame();
}

void Engine::SwitchSceneIfRequested() {
    if (!scenes_.pending_) return;
    std::string name = std::move(*scenes_.pending_);
    scenes_.pending_.reset();
    auto builder = scenes_.builders_.find(name);
    if (builder == scenes_.builders_.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return;
    }
    DestroyScene(*scenes_.active_);
    FlushDestroyed();
    MarkChanged();
    scenes_.active_ = std::make_unique<Scene>(name);
    time_.timeSinceLevelLoad = 0;
    {
        ConstructionScope scope(*this);
        RunGuarded([&] { builder->second(*this); });
    }
    scenes_.sceneLoaded.Raise(name);
}

void Engine::DestroyScene(Scene& scene) {
    while (!scene.roots_.empty()) DestroyNow(*scene.roots_.back());
}

void Engine::FlushDestroyed() {
    bool destroyedAny = false;
    // OnDestroy may destroy more; keep going until the queues stay empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (const Ref<Component>& ref : components) {
            if (Component* component = ref.get()) DestroyComponentNow(*component);
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (const Ref<GameObject>& ref : objects) {
            if (GameObject* object = ref.get()) DestroyNow(*object);
        }
        destroyedAny = true;
    }
    if (!destroyedAny) return;
    std::erase(components_, nullptr);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
    CompactUpdaters();
    routines_.Sweep();
}

void Engine::DestroyNow(GameObject& object) {
    object.destroyed_ = true;
    DestroyChildrenNow(object);
    // OnDisable and OnDestroy may add components or children to the dying object; indices, not
    // iterators, since the list can grow, and whatever was added is torn down with it.
    const size_t disabledCount = object.components_.size();
    for (size_t i = 0; i < disabledCount; ++i) {
        Component& component = *object.components_[i];
        if (component.awoken_ && component.enabled_ && object.activeInHierarchy_) DisableComponent(component);
    }
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (i >= disabledCount && component.awoken_ && component.enabled_ && object.activeInHierarchy_) {
            DisableComponent(component);
        }
        if (component.awoken_) RunGuarded([&] { component.OnDestroy(); });
        component.destroyed_ = true;
        routines_.StopAll(component);
        invoker_.CancelAll(component);
        components_[component.registryIndex_] = nullptr;
        ForgetUpdater(component);
    }
    DestroyChildrenNow(object);
    object.DetachFromParent();
}

void Engine::DestroyChildrenNow(GameObject& object) {
    // Last child first; each one leaves the list as it goes.
    while (!object.children_.empty()) DestroyNow(*object.children_.back());
}

void Engine::DestroyComponentNow(Component& component) {
    GameObject& owner = *component.owner_;
    if (component.awoken_ && component.enabled_ && owner.activeInHierarchy_) DisableComponent(component);
    if (component.awoken_) RunGuarded([&] { component.OnDestroy(); });
    routines_.StopAll(component);
    invoker_.CancelAll(component);
    components_[component.registryIndex_] = nullptr;
    ForgetUpdater(component);
    std::erase_if(owner.components_, [&](const auto& c) { return c.get() == &component; });
}

void Engine::SetApplicationPaused(bool paused) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component && component->isActiveAndEnabled())
            RunGuarded([&] { component->OnApplicationPause(paused); });
    }
}

}  // namespace engine
