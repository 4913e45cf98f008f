// The splash variant of the start-up: builds the service container and runs the version
// migration, then opens "Home" when the splash animation ends. It loads no tables.
#pragma once

#include <any>
#include <string_view>

#include "core/VTLGameSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VTLLoadingScreen : public engine::Component {
  public:
    engine::Ref<VTLGameSystem> gameSystem;

    // The splash animation's end event.
    void OnSplashpingComplete();
    bool OnMessage(std::string_view name, const std::any& argument) override;

  protected:
    void Start() override;
};
