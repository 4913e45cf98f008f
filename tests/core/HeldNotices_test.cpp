// What the player is told about the save: held while no scene that shows alerts is running, then
// shown once, in the language of that moment, with the file, folder and reason filled in.
#include "core/HeldNotices.h"

#include <gtest/gtest.h>

#include "ServiceObjects.h"
#include "ServicesTestBed.h"
#include "core/VTLAlert.h"
#include "core/VTLGameData.h"
#include "engine/io/FileWriter.h"
#include "engine/ui/Text.h"

namespace {

using servicestest::ServicesTestBed;

class HeldNoticesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        servicestest::AddServices(bed.engine);
        data = &bed.engine.CreateObject("GameData").AddComponent<VTLGameData>();
        data->imageRefs = {{1, "spot001", "meadow"}, {2, "spot002", "meadow"}};
        data->MapDataFromModel({});
        bed.Step();
    }

    // The messages of the alerts open now.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& alert : VTLAlertManager::instance->pool())
            if (alert && alert->activeSelf())
                texts.push_back(alert->GetComponent<VTLAlert>()->textMessage->text());
        return texts;
    }

    ServicesTestBed bed;
    VTLGameData* data = nullptr;
};

TEST_F(HeldNoticesTest, ADamagedSaveIsToldOnceTheSceneShowsAlertsAndWaitsForTheServerCopy) {
    data->NoteDamagedSave("data.json");
    EXPECT_FALSE(data->AwaitsServerCopy()) << "a player who never signed in has no server copy to wait for";
    data->SetUserName("Ada");
    data->SetUserId("10001");
    data->SetUserEmail("ada@players.test");
    data->NoteDamagedSave("data.json.corrupt");
    EXPECT_TRUE(data->AwaitsServerCopy());
    // A scene without an alert pool (the loading scene) would lose the alert with the scene.
    bed.Step(5);
    EXPECT_TRUE(Shown().empty());

    VTLAlertManager::instance->ResetAlertList();
    bed.Step();
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_NE(Shown()[1].find("could not be read"), std::string::npos) << Shown()[1];
    EXPECT_NE(Shown()[1].find("data.json.corrupt"), std::string::npos) << Shown()[1];
    bed.Step(30);
    EXPECT_EQ(Shown().size(), 2u);
}

// The folder is a file, so nothing can be made in it (a read-only folder does not stop root).
TEST_F(HeldNoticesTest, AnUnwritableDataFolderIsToldOnceAtTheFirstFailedSaveWithTheFolderAndTheReason) {
    CoreServices::Install(bed.engine, std::make_unique<engine::FileWriter>());
    VTLAlertManager::instance->ResetAlertList();
    const std::filesystem::path folder = bed.folder.Path() / "data";
    std::filesystem::remove_all(folder);
    servicestest::WriteText(folder, "not a folder");

    // The write fails on the writer's thread; the frame after it has ended tells the player.
    data->SaveData();
    CoreServices::FileWriter(bed.engine)->Flush();
    bed.Step();
    ASSERT_EQ(Shown().size(), 1u);
    for (int save = 0; save < 3; ++save) {
        data->SaveData();
        CoreServices::FileWriter(bed.engine)->Flush();
        bed.Step();
    }

    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_NE(Shown()[0].find("cannot be saved"), std::string::npos) << Shown()[0];
    EXPECT_NE(Shown()[0].find(folder.string()), std::string::npos) << Shown()[0];
    EXPECT_NE(Shown()[0].find("Not a directory"), std::string::npos) << Shown()[0];
}

}  // namespace
