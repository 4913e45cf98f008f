#include "engine/core/Invoker.h"

#include <algorithm>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Invoker::Invoke(Component& target, std::string name, float seconds) {
    entries_.push_back({RefTo(&target), &target, std::move(name), time_.time + seconds});
}

void Invoker::Cancel(const Component& target, std::string_view name) {
    for (Entry& e : entries_) {
        if (e.key == &target && e.name == name) e.cancelled = true;
    }
}

void Invoker::CancelAll(const Component& target) {
    for (Entry& e : entries_) {
        if (e.key == &target) e.cancelled = true;
    }
}

bool Invoker::IsInvoking(const Component& target, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.key == &target && e.name == name; });
}

void Invoker::RunDue() {
    // Due entries are picked first; calls requested while they run wait for a later frame, and a
    // cancellation made by one call still stops a later one of this frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].cancelled && time_.time >= entries_[i].due) due.push_back(i);
    }
    std::stable_sort(due.begin(), due.end(),
                     [this](size_t a, size_t b) { return entries_[a].due < entries_[b].due; });
    for (size_t index : due) {
        if (entries_[index].cancelled) continue;
        entries_[index].cancelled = true;
        Component* target = entries_[index].target.get();
        if (!target || target->destroyed()) continue;
        std::string name = entries_[index].name;
        try {
            if (!target->OnMessage(name, {})) {
                Log::Error("Delayed call '" + name + "' has no handler on '" + target->gameObject().name +
                           "'.");
            }
        } catch (const std::exception& ex) {
            Log::Error(ex.what());
        }
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.target; });
}

double Invoker::SecondsUntilNextDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    if (time_.timeScale <= 0) return soonest;
    for (const Entry& entry : entries_) {
        if (!entry.cancelled)
            soonest = std::min(soonest, std::max(0.0, (entry.due - time_.time) / time_.timeScale));
    }
    return soonest;
}

}  // namespace engine
