#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    MarkChanged();
    if (!awoken_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (enabled) {
        engine().EnableComponent(*this);
    } else {
        engine().DisableComponent(*this);
    }
}

void Component::MarkChanged() const {
    if (owner_) owner_->engine().MarkChanged();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyed_ && owner_ && !owner_->destroyed() &&
           owner_->activeInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return engine().routines().Start(*this, std::move(routine));
}
void Component::StopCoroutine(const RoutineHandle& handle) { engine().routines().Stop(handle); }

void Component::Invoke(std::string name, float seconds) {
    engine().invoker().Invoke(*this, std::move(name), seconds);
}
void Component::CancelInvoke(std::string_view name) { engine().invoker().Cancel(*this, name); }
bool Component::IsInvoking(std::string_view name) const { return engine().invoker().IsInvoking(*this, name); }

void Component::Update() { updates_ = false; }

bool Component::OnMessage(std::string_view, const std::any&) { return false; }

}  // namespace engine
