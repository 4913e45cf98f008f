/*
 * Keeps the object tree consistent as objects are switched on and off, reordered, moved and
 * messaged. A parent's child list, or the scene's root list, holds the owning pointer of each
 * object, so moves take that pointer out of one list and put it into another. Each object caches
 * whether it is active in the hierarchy; changing its own flag or its parent recomputes that cache
 * down the tree and reports each flip to the engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name_)
    : name(std::move(name_)),
      engine_(engine),
      transform_(*this),
      alive_(std::make_shared<const bool>(true)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Layout groups place the children that are active themselves, seen or not.
    engine_.MarkChanged();
    RefreshActiveInHierarchy();
}

// A child under an inactive parent that is switched on computes true && false, equal to its cached
// false, so nothing is reported. The early return also skips the subtree, whose cached values
// depend on this one.
void GameObject::RefreshActiveInHierarchy() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    engine_.ActivationChanged(*this, now);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy();
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& o) { return o.get() == this; });
    if (it == list.end()) return;
    // Taking ownership out first means the erase removes only an empty pointer and does not delete
    // this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // Clamped after the erase: moving A of [A, B, C] to 5 leaves two entries, so it lands at 2,
    // the end. SetAsLastSibling relies on this.
    index = std::min(index, list.size());
    engine_.MarkChanged();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

namespace {
void AssignScene(GameObject& object, Scene* scene, auto& assign) {
    assign(object, scene);
    for (const auto& child : object.children()) AssignScene(*child, scene, assign);
}
}  // namespace

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    // This also leaves a root in its present scene when no parent is given, even if that scene is
    // not the active one.
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("An object cannot become a child of its own descendant.");
            return;
        }
    }
    // Read before detaching, while the old parent chain still applies.
    Vector3 worldPosition = transform_.position();
    Vector2 worldScale = transform_.lossyScale();
    std::unique_ptr<GameObject> self = DetachFromParent();
    engine_.MarkChanged();
    parent_ = parent;
    Scene* scene = parent ? parent->scene_ : engine_.scenes_.active_.get();
    auto assign = [](GameObject& o, Scene* s) { o.scene_ = s; };
    AssignScene(*this, scene, assign);
    (parent ? parent->children_ : scene->roots_).push_back(std::move(self));
    if (keepWorld) {
        Vector2 parentScale = parent ? parent->transform_.lossyScale() : Vector2{1, 1};
        Vector3 scale = transform_.localScale();
        // A world scale of 2 under a parent scale of 4 gives a local 0.5; a zero parent scale
        // keeps the local value.
        if (parentScale.x != 0) scale.x = worldScale.x / parentScale.x;
        if (parentScale.y != 0) scale.y = worldScale.y / parentScale.y;
        transform_.SetLocalScale(scale);
        transform_.SetPosition(worldPosition);
    }
    RefreshActiveInHierarchy();
}

GameObject& GameObject::CreateChild(std::string childName) {
    return engine_.CreateObject(std::move(childName), this);
}

// Takes the first child matching each step and never backtracks to a later sibling of the same
// name. An empty path returns this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        auto it = std::find_if(current->children_.begin(), current->children_.end(),
                               [step](const auto& c) { return c->name == step; });
        if (it == current->children_.end()) return nullptr;
        current = it->get();
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

bool GameObject::SendMessage(std::string_view message, const std::any& argument) {
    if (!activeInHierarchy_ || destroyed_) return false;
    bool handled = false;
    // Components added by a handler do not get this message; the second bound covers a list that
    // shrinks.
    const size_t count = components_.size();
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        try {
            // The call stands left of the ||, so later components still receive a message already
            // handled.
            handled = c->OnMessage(message, argument) || handled;
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
    return handled;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    engine_.Register(added);
}

}  // namespace engine
