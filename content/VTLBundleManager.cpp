/*
 * Keeps one manager registered across scene changes and answers through it whether the second
 * bundle is there. Awake fills the static reference that HasSecondBundle reads, so the answer is
 * false until a manager has awoken.
 */
#include "content/VTLBundleManager.h"

#include "content/VTLServiceLoaderInBackground.h"
#include "core/VTLBundleAvailability.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

engine::Ref<VTLBundleManager> VTLBundleManager::manager;

bool VTLBundleManager::HasSecondBundle() {
    VTLBundleManager* registered = manager.get();
    return registered && registered->serviceLoaderInBackground &&
           registered->serviceLoaderInBackground->bundle;
}

void VTLBundleManager::Awake() {
    // Only the older component goes, not its scene object.
    if (VTLBundleManager* older = manager.get(); older && older != this) engine().Destroy(*older);
    manager = engine::RefTo(this);
    // Persistence is requested for the topmost parent, which carries this object along with it.
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine().DontDestroyOnLoad(*root);
    VTLBundleAvailability::SetSecondBundleQuery(&VTLBundleManager::HasSecondBundle);
}
