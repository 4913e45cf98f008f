/*
 * Has the core add its missing managers, then creates the lock's object only while
 * VTLProtectMultiInput::instance is empty.
 */
#include "screens/SharedServiceObjects.h"

#include "core/CoreServiceObjects.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "screens/buttonkit/VTLProtectMultiInput.h"

void AddSharedServiceObjects(engine::Engine& engine) {
    CoreServiceObjects::AddMissing(engine);
    if (!VTLProtectMultiInput::instance)
        engine.CreateObject("ProtectMultiInput").AddComponent<VTLProtectMultiInput>();
}
