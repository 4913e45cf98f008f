#include "screens/SharedServiceObjects.h"

#include "core/CoreServiceObjects.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "online/RateSystem.h"
#include "screens/VTLProtectMultiInput.h"

void AddSharedServiceObjects(engine::Engine& engine) {
    CoreServiceObjects::AddMissing(engine);
    if (!VTLProtectMultiInput::instance)
        engine.CreateObject("ProtectMultiInput").AddComponent<VTLProtectMultiInput>();
    // The win counter rides along so that level play finds it in every scene.
    if (engine.FindObjectsOfType<Vantrel::Common::RateSystem>().empty()) {
        engine::GameObject& counter = engine.CreateObject("RateCounter");
        counter.AddComponent<Vantrel::Common::RateSystem>();
        engine.DontDestroyOnLoad(counter);
    }
}
