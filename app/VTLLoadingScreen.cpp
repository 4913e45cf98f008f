/*
 * Runs the version migration in Start and loads "Home" when the end of the splash arrives as a
 * named message.
 */
#include "app/VTLLoadingScreen.h"

#include <memory>

#include "content/MossburyVersionUpdateManager.h"
#include "engine/core/Engine.h"

void VTLLoadingScreen::Start() {
    gameSystem = engine::RefTo(&VTLGameSystem::Instance());
    gameSystem->_mossburyVersionUpdateManager = std::make_shared<MossburyVersionUpdateManager>();
    gameSystem->_mossburyVersionUpdateManager->InitAndExecute();
}

void VTLLoadingScreen::OnSplashpingComplete() { engine().scenes().LoadScene("Home"); }

bool VTLLoadingScreen::OnMessage(std::string_view name, const std::any& argument) {
    // The name must match exactly; other messages go to the base class, whose answer is returned.
    if (name == "OnSplashpingComplete") {
        OnSplashpingComplete();
        return true;
    }
    return Component::OnMessage(name, argument);
}
