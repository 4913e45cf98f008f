// The one game data model of the run: the level catalogue, the player's level records in two lists
// (not won yet, won), the level being played with its counters and attempt statistics, the level
// state, the signed-in player's identity, and the save file.
//
// Properties read and write the preference store on every access: a getter of the property's name
// and a setter Set<Name>.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GAME_STAT.h"
#include "core/HeldNotices.h"
#include "core/MarkerModel.h"
#include "core/VTLAppConfigurationData.h"
#include "core/VTLData.h"
#include "core/VTLFacebookUser.h"
#include "core/VTLGameplaySession.h"
#include "core/VTLImageRef.h"
#include "core/VTLLevelModel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vantrel::Common {
class SaveLoadControl;
}

class VTLGameData : public engine::Component {
  public:
    // The first level whose pictures come from the second picture bundle.
    static constexpr int LEVEL_START_IN_BUNDLE_2 = 31;
    static constexpr int DEFAULT_NUM_HINTS = 2;
    static constexpr const char* PLAYER_DATA_FILE_NAME = "data.json";

    // The registered data model; none until the first one registers.
    static VTLGameData* instance;
    // (record, removed): raised by SetProgressToSelectedModel when a record leaves or joins a list.
    static engine::Event<std::shared_ptr<VTLLevelModel>, bool> OnLevelModelsChanged;
    static engine::Event<std::shared_ptr<VTLLevelModel>, bool> OnLevelModelsFinishedChanged;
    static engine::Event<std::shared_ptr<VTLLevelModel>, bool> OnLevelModelsContinueChanged;

    GAME_STAT gameStat = GAME_STAT::NONE;
    std::vector<std::string> imageNames;
    std::vector<VTLImageRef> imageRefs;
    std::vector<std::shared_ptr<MarkerModel>> markers;
    int selectedLevel = 0;
    std::shared_ptr<VTLLevelModel> selectedModel;
    int differenceRemaining = 5;
    int wrongClickRemaining = 3;
    // Records not won yet (locked ones included) and won records; none until MapDataFromModel runs.
    std::shared_ptr<VTLLevelModelList> levelModels;
    std::shared_ptr<VTLLevelModelList> levelModelsFinished;
    std::shared_ptr<VTLGameplaySession> gameplaySession;
    std::shared_ptr<Vantrel::AppConfiguration::VTLAppConfigurationData> appConfigurationData;

    // Made on the first read from the list and the counter of that moment, then kept unchanged.
    std::shared_ptr<VTLData> dataModel();
    // Built from the three user preferences once all of them exist; none before.
    std::shared_ptr<VTLFacebookUser> facebookUser();
    int GamePlayCounter() const;
    void SetGamePlayCounter(int value);
    void SetUserName(const std::optional<std::string>& value);
    void SetUserId(const std::optional<std::string>& value);
    void SetUserEmail(const std::optional<std::string>& value);

    // The next not-won record after the selection that the player may play now; none when there is none.
    std::shared_ptr<VTLLevelModel> NextLevelModel() const;
    // The number of records playable with the picture bundles present.
    int GetTotalLevels() const;
    void ResetNecessaryData();
    // Every record back to not started and locked, level 1 unlocked.
    void ResetProgress();
    // Every not-won record reset and unlocked; won records are untouched.
    void UnlockAllLevels();
    // Builds both lists: the saved records paired with the catalogue rows by position after both are
    // sorted by level; rows beyond the saved records give new locked records.
    void MapDataFromModel(const VTLLevelModelList& models);
    // Writes the save file, then pushes the records to the game server while signed in.
    void SaveData();
    void PushDataToServer();
    // Hands the records to the game-server client, which lives above the data model; set from above.
    std::function<void(const VTLLevelModelList&)> pushToServer;
    // Takes over a copy of the progress from the game server and saves it.
    void SaveLocalFromData(const VTLData& data);
    // The save file could not be read and was set aside as `keptAs`: the player is told once, and,
    // for a player who has signed in on this device, the fresh records that replace it wait for the
    // server's copy (AwaitsServerCopy).
    void NoteDamagedSave(const std::string& keptAs);
    // Set after a damaged save until the next pull: the local records are known to be new, so the
    // server's copy wins that pull whatever the counters say, and nothing is pushed before it.
    // Stored ("progress-awaits-server-copy"), so a restart before that pull keeps it.
    bool AwaitsServerCopy() const;
    void SetAwaitsServerCopy(bool value);
    // Sets the selection's status (0, 1 or 2) and moves it between the two lists.
    void SetProgressToSelectedModel(int progressStatus);
    void StartSession();
    void EndSession();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::optional<std::string> UserName() const;
    std::optional<std::string> UserId() const;
    std::optional<std::string> UserEmail() const;
    // Not-won records first, then won ones, each part in list order.
    VTLLevelModelList AllRecordsInSaveOrder() const;
    void PushData(const VTLLevelModelList& list);
    // Tells the player, at the first save of the run that could not be written, why.
    void CheckSaveWritten();

    std::shared_ptr<Vantrel::Common::SaveLoadControl> saveLoadControl;
    std::shared_ptr<VTLData> _dataModel;
    std::shared_ptr<VTLFacebookUser> _facebookUser;
    HeldNotices notices;
    bool saveFailureTold = false;
};
