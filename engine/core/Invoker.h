// Delayed calls of a component's named method after some seconds of game time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
struct Time;

class Invoker {
  public:
    explicit Invoker(const Time& time) : time_(time) {}

    void Invoke(Component& target, std::string name, float seconds);
    void Cancel(const Component& target, std::string_view name);
    void CancelAll(const Component& target);
    bool IsInvoking(const Component& target, std::string_view name) const;
    // Calls every due entry, in the order of their due times (ties in order of request).
    void RunDue();
    // Seconds until the earliest call is due; infinity when none is waiting or time stands still.
    double SecondsUntilNextDue() const;

  private:
    struct Entry {
        Ref<Component> target;
        const Component* key;
        std::string name;
        double due;
        bool cancelled = false;
    };
    const Time& time_;
    std::vector<Entry> entries_;
};

}  // namespace engine
