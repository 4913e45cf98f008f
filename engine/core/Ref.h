// Non-owning references to engine objects that read as none once their target is destroyed.
#pragma once

#include <memory>

namespace engine {

// Every object and component owns one token; references watch it. Destroying the target resets
// the token, so a reference made earlier reads as none even if the memory is reused.
using AliveToken = std::shared_ptr<const bool>;

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, const AliveToken& token) : target_(target), alive_(token) {}
    template <class U>
    Ref(const Ref<U>& other) : target_(other.target_), alive_(other.alive_) {}

    T* get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    void reset() { *this = Ref(); }

  private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    std::weak_ptr<const bool> alive_;
};

}  // namespace engine
