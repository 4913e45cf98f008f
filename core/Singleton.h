// A scene component of which one instance is found, or else created, on first use.
#pragma once

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class T>
class Singleton : public engine::Component {
  public:
    // An active T of the loaded scenes, or a new one on an object named "Controller".
    static T* Instance() {
        if (instance && !instance->destroyed()) return instance.get();
        engine::Engine* engine = engine::Engine::Current();
        assert(engine && "Singleton<T>::Instance needs a running engine");
        instance = engine::RefTo(engine->FindObjectOfType<T>());
        if (!instance)
            instance = engine::RefTo(&engine->CreateObject("Controller").template AddComponent<T>());
        return instance.get();
    }

  protected:
    // The first instance stays; a later one takes its whole object away.
    void Awake() override {
        if (!instance || instance->destroyed()) {
            instance = engine::RefTo(static_cast<T*>(this));
        } else if (instance.get() != this) {
            engine().Destroy(gameObject());
        }
    }

  private:
    // Reads as none once the stored component is destroyed.
    static inline engine::Ref<T> instance;
};
