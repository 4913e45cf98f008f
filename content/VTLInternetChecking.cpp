/*
 * Keeps a registered instance on an object hierarchy that outlives scene changes, and answers
 * connection checks by requesting one page and handing the outcome to a callback.
 */
#include "content/VTLInternetChecking.h"

#include "content/BundlePlatform.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/WebClient.h"

engine::Ref<VTLInternetChecking> VTLInternetChecking::instance;

// A second instance removes the registered one and does not register itself.
void VTLInternetChecking::Awake() {
    if (VTLInternetChecking* registered = instance.get()) {
        engine().Destroy(*registered);
        return;
    }
    instance = engine::RefTo(this);
    // The mark goes on the topmost ancestor, so the whole hierarchy around this component is kept.
    engine::GameObject* root = &gameObject();
    while (root->parent()) root = root->parent();
    engine().DontDestroyOnLoad(*root);
}

engine::Routine VTLInternetChecking::CheckInternetConnection(std::function<void(bool)> action) {
    const std::string page = BundlePlatform::ReachabilityPage(engine());
    auto request = BundlePlatform::Web(engine()).Get(page);
    co_await engine::WaitFor(request);
    // An empty callback is allowed; the answer is then dropped.
    if (action) action(request->result() == engine::WebResult::Success);
}
