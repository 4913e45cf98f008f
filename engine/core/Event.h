// Multicast events: handlers are raised in subscription order and removed by identity.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Identifies one subscription; zero is none.
using HandlerId = uint64_t;

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    // `owner` lets a subscriber leave with RemoveAll(owner) without keeping the id.
    HandlerId Add(Handler handler, const void* owner = nullptr) {
        auto entry = std::make_shared<Entry>(Entry{++lastId_, owner, std::move(handler), true});
        entries_.push_back(entry);
        return entry->id;
    }

    void Remove(HandlerId id) {
        EraseIf([id](const Entry& e) { return e.id == id; });
    }
    void RemoveAll(const void* owner) {
        EraseIf([owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() {
        EraseIf([](const Entry&) { return true; });
    }

    bool HasSubscribers() const { return !entries_.empty(); }
    size_t SubscriberCount() const { return entries_.size(); }

    // Raises over a snapshot: a handler added while raising runs from the next raise; one removed
    // while raising (itself included) is skipped if it has not run yet.
    void Raise(Args... args) const {
        auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (entry->live) entry->handler(args...);
        }
    }

  private:
    struct Entry {
        HandlerId id;
        const void* owner;
        Handler handler;
        bool live;
    };

    template <class Pred>
    void EraseIf(Pred pred) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (!pred(*e)) return false;
            e->live = false;
            return true;
        });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    HandlerId lastId_ = 0;
};

}  // namespace engine
