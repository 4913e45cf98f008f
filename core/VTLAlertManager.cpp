/*
 * Hands each alert request to an inactive pooled alert, or builds one on the scene's canvas when
 * none is free, then passes it the message, the actions and last the option. Built alerts join the
 * pool and become free again once inactive. A separate flag tells whether the scene shows alerts:
 * loading a scene clears it and ResetAlertList sets it.
 */
#include "core/VTLAlertManager.h"

#include "core/VTLAlert.h"
#include "core/VTLAlertOption.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

engine::Ref<VTLAlertManager> VTLAlertManager::instance;

void VTLAlertManager::Awake() {
    if (instance && instance.get() != this) engine().Destroy(*instance);
    instance = engine::RefTo(this);
    engine().DontDestroyOnLoad(gameObject());
    alertList.clear();
    // The handler captures this object, so it is registered under `this` for OnDestroy to remove;
    // otherwise a later scene load would call into a destroyed manager.
    engine().scenes().sceneLoaded.Add([this](const std::string&) { sceneShowsAlerts = false; }, this);
}

void VTLAlertManager::OnDestroy() { engine().scenes().sceneLoaded.RemoveAll(this); }

void VTLAlertManager::ResetAlertList() {
    std::erase_if(alertList, [](const engine::Ref<engine::GameObject>& alert) { return !alert; });
    sceneShowsAlerts = true;
}

bool VTLAlertManager::SceneShowsAlerts() { return sceneShowsAlerts && !engine().scenes().switchPending(); }

engine::GameObject* VTLAlertManager::FirstFreeAlert() const {
    for (const auto& alert : alertList) {
        if (alert && !alert->activeSelf()) return alert.get();
    }
    return nullptr;
}

void VTLAlertManager::ShowAlert(const std::string& message, bool isGameScene, ALERT_TYPE alertType,
                                Action okAction, Action yesAction, Action noAction, Action dismissAction,
                                const VTLAlertOption* option) {
    engine::GameObject* object = FirstFreeAlert();
    if (object) {
        object->SetActive(true);
    } else {
        object = BuildAlert(isGameScene);
        if (!object) return;
    }
    // An object without the alert component shows nothing, and the request ends here.
    auto* alert = object->GetComponent<VTLAlert>();
    if (!alert) return;
    alert->ShowAlert(message, alertType, std::move(okAction), std::move(yesAction), std::move(noAction),
                     std::move(dismissAction));
    if (option) alert->SetOption(*option);
}

engine::GameObject* VTLAlertManager::BuildAlert(bool isGameScene) {
    engine::Canvas* canvas = engine().FindObjectOfType<engine::Canvas>();
    if (!canvas) {
        engine::Log::Error("An alert needs a canvas in the scene.");
        return nullptr;
    }
    engine::GameObject* object =
        engine().Instantiate(isGameScene ? alertGamePlayTemplate : alertTemplate, &canvas->gameObject());
    if (!object) return nullptr;
    const engine::Vector2 canvasSize = canvas->size();
    engine::Transform& transform = object->transform();
    transform.SetLocalScale({1, 1, 1});
    // Only the depth is flattened; x and y stay as the template placed them. The anchored depth is
    // zeroed as well below, once the size is set.
    const engine::Vector3 position = transform.position();
    transform.SetPosition({position.x, position.y, 0});
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        rect->SetSize(canvasSize);
        const engine::Vector3 anchored = rect->anchoredPosition3D();
        rect->SetAnchoredPosition3D({anchored.x, anchored.y, 0});
    }
    alertList.push_back(object->ref());
    // The body is stretched to the canvas width but keeps its own height; on a canvas 1080 wide it
    // becomes 1080 by its former height.
    if (engine::GameObject* body = object->FindChild("Alert")) {
        if (auto* bodyRect = body->GetComponent<engine::RectTransform>()) {
            bodyRect->SetSize({canvasSize.x, bodyRect->size().y});
        }
    }
    return object;
}
