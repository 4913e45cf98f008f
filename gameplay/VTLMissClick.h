// The wrong-tap mark: it removes itself one second after it appears.
#pragma once

#include "engine/core/Component.h"

class VTLMissClick : public engine::Component {
  public:
    static constexpr float LIFETIME = 1.0f;

    VTLMissClick() = default;
    VTLMissClick(const VTLMissClick& other) : Component(other) {}
    SW_CLONEABLE(VTLMissClick)

    void DestroySelf();
    bool OnMessage(std::string_view name, const std::any& argument) override;

  protected:
    void Start() override { Invoke("DestroySelf", LIFETIME); }
};
