// A web reachability probe: a GET of a public page (a setting) that answers whether it came back
// without a network or HTTP error. The game does not call it.
#pragma once

#include <functional>

#include "engine/core/Component.h"

class VTLInternetChecking : public engine::Component {
  public:
    static engine::Ref<VTLInternetChecking> instance;

    engine::Routine CheckInternetConnection(std::function<void(bool)> action);

  protected:
    void Awake() override;
};
