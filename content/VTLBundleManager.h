// The persistent component through which the rest of the game reaches the two start-up bundle
// loaders; the newest instance wins. It also answers whether the second bundle has arrived.
#pragma once

#include "engine/core/Component.h"

class VTLServiceLoader;
class VTLServiceLoaderInBackground;

class VTLBundleManager : public engine::Component {
  public:
    static engine::Ref<VTLBundleManager> manager;

    engine::Ref<VTLServiceLoader> serviceLoader;
    engine::Ref<VTLServiceLoaderInBackground> serviceLoaderInBackground;

    // Whether the registered manager's background loader holds the second bundle.
    static bool HasSecondBundle();

  protected:
    void Awake() override;
};
