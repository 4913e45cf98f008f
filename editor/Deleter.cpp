/*
 * Holds the selection that ClickToMark writes through the shared instance, and deletes the
 * selected pair on request.
 */
#include "editor/Deleter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

engine::Ref<Deleter> Deleter::Instance;

void Deleter::Awake() {
    if (Instance) return;
    Instance = engine::RefTo(this);
    engine().DontDestroyOnLoad(gameObject());
}

void Deleter::Update() {
    // Only the shared instance answers the key.
    if (Instance.get() != this) return;
    const engine::Input* input = engine::Input::Current();
    if (input && input->GetKeyDown(engine::KeyCode::Delete)) Clicked_Delete();
}

void Deleter::Clicked_Delete() {
    DragableUI* marker = selected.get();
    if (!marker) return;
    // The partner is reached through the marker, so it is handled while the marker is still at
    // hand.
    if (DragableUI* partner = marker->myPartner.get()) engine().Destroy(partner->gameObject());
    engine().Destroy(marker->gameObject());
    selected.reset();
}
