/*
 * Checks the stored on/off switches of the settings component and how a newer instance takes over
 * from an older one. A table pairs each preference key with its getter and setter, so one sequence
 * of steps covers all three switches.
 */
#include "core/VTLGameSetting.h"

#include <gtest/gtest.h>

#include "ServicesTestBed.h"

namespace {

using servicestest::ServicesTestBed;

struct Switch {
    const char* key;
    bool (VTLGameSetting::*get)() const;
    void (VTLGameSetting::*set)(bool);
};

const Switch kSwitches[] = {
    {"game-sound-setting", &VTLGameSetting::Sound, &VTLGameSetting::SetSound},
    {"game-music-setting", &VTLGameSetting::Music, &VTLGameSetting::SetMusic},
    {"game-vibration-setting", &VTLGameSetting::Vibration, &VTLGameSetting::SetVibration},
};

TEST(VTLGameSetting, SwitchesAreOnUntilStoredOffAndOnlyAStoredOneReadsOn) {
    ServicesTestBed bed;
    auto& setting = bed.engine.CreateObject("GameSetting").AddComponent<VTLGameSetting>();
    for (const Switch& s : kSwitches) {
        // Nothing is stored yet, so this read shows that a missing key counts as on.
        EXPECT_TRUE((setting.*s.get)()) << s.key;
        (setting.*s.set)(false);
        EXPECT_FALSE((setting.*s.get)()) << s.key;
        // The fallback of -1 tells a stored 0 from a key that was not written.
        EXPECT_EQ(bed.preferences().GetInt(s.key, -1), 0) << s.key;
        (setting.*s.set)(true);
        EXPECT_EQ(bed.preferences().GetInt(s.key, -1), 1) << s.key;
        // Once the key exists, a value other than 1, such as 2, reads as off.
        bed.preferences().SetInt(s.key, 2);
        EXPECT_FALSE((setting.*s.get)()) << s.key;
    }
}

TEST(VTLGameSetting, TheNewestInstanceReplacesTheOlderComponentOnly) {
    ServicesTestBed bed;
    auto& first = bed.engine.CreateObject("First").AddComponent<VTLGameSetting>();
    EXPECT_EQ(VTLGameSetting::instance.get(), &first);
    auto& second = bed.engine.CreateObject("Second").AddComponent<VTLGameSetting>();
    bed.Step();
    EXPECT_EQ(VTLGameSetting::instance.get(), &second);
    // The object stays in the scene and loses just its settings component.
    ASSERT_NE(bed.engine.Find("First"), nullptr);
    EXPECT_EQ(bed.engine.Find("First")->GetComponent<VTLGameSetting>(), nullptr);
}

}  // namespace
