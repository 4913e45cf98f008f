/*
 * Steps an engine holding only the splash object: the first step migrates and writes the version
 * file, but the switch to Home waits for the splash's own message and takes effect on the step
 * after it.
 */
#include "app/VTLLoadingScreen.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Nrbf.h"
#include "tests/core/CoreTestBed.h"

namespace {

TEST(VTLLoadingScreenTest, MigratesAtStartAndOpensHomeWhenTheSplashEnds) {
    coretest::CoreTestBed bed;
    // An empty scene will do, since only the active scene's name is checked.
    bed.engine.scenes().Register("Home", [](engine::Engine&) {});
    engine::GameObject& splash = bed.engine.CreateObject("Splash");
    VTLLoadingScreen& screen = splash.AddComponent<VTLLoadingScreen>();
    bed.runner.Step();
    EXPECT_EQ(screen.gameSystem.get(), &VTLGameSystem::Instance());
    EXPECT_NE(screen.gameSystem->_mossburyVersionUpdateManager, nullptr);
    EXPECT_EQ(coretest::ReadText(bed.versionPath()), engine::Nrbf::WriteInt32(106));
    EXPECT_FALSE(bed.engine.scenes().switchPending());
    splash.SendMessage("OnSplashpingComplete");
    bed.runner.Step();
    EXPECT_EQ(bed.engine.scenes().activeSceneName(), "Home");
}

}  // namespace
