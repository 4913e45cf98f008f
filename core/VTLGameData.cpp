/*
 * Holds the player's level records in two lists, open and finished, and moves a record between
 * them as its progress changes. MapDataFromModel fills both lists from saved records and the image
 * rows, and has to run before anything can be saved or pushed. SaveData joins the lists again,
 * writes them in the background and hands the same records to the server callback; Update later
 * picks up a failed write and shows held notices. The play counter and the player's identity live
 * in the preferences instead.
 */
#include "core/VTLGameData.h"

#include <algorithm>

#include "core/CoreServices.h"
#include "core/CounterLimit.h"
#include "core/SaveLoadControl.h"
#include "core/VTLBundleAvailability.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Preferences.h"

namespace {

constexpr const char* GAME_PLAY_COUNTER_KEY = "game-play-counter";
constexpr const char* USER_NAME_KEY = "user-name";
constexpr const char* USER_ID_KEY = "user-id";
constexpr const char* USER_EMAIL_KEY = "user-email";
constexpr const char* AWAITS_SERVER_COPY_KEY = "progress-awaits-server-copy";

// The system's reason at the end of a file error ("Cannot write <path>: Permission denied").
std::string ReasonOf(const std::string& failure) {
    // The last separator counts, so a path that itself contains ": " does not cut into the reason.
    // Text without a separator is returned whole.
    const size_t colon = failure.rfind(": ");
    return colon == std::string::npos ? failure : failure.substr(colon + 2);
}

// Reads both records unchecked, so null records must be filtered out before sorting.
bool ByLevel(const std::shared_ptr<VTLLevelModel>& a, const std::shared_ptr<VTLLevelModel>& b) {
    return a->level < b->level;
}

// The first record of `list` whose level is `level`.
std::shared_ptr<VTLLevelModel> FindLevel(const VTLLevelModelList& list, int64_t level) {
    auto found = std::ranges::find_if(list, [level](const auto& record) { return record->level == level; });
    return found == list.end() ? nullptr : *found;
}

// Compares pointers, not levels: another record of the same level does not count as contained.
bool Contains(const VTLLevelModelList& list, const std::shared_ptr<VTLLevelModel>& record) {
    return std::ranges::find(list, record) != list.end();
}

std::shared_ptr<VTLLevelModel> NewRecordFor(const VTLImageRef& row) {
    auto record = std::make_shared<VTLLevelModel>();
    record->level = row.level;
    record->imgName = row.imgNameRef;
    record->imgSource = row.imgSource;
    record->hintRemaining = VTLGameData::DEFAULT_NUM_HINTS;
    return record;
}

}  // namespace

VTLGameData* VTLGameData::instance = nullptr;
engine::Event<std::shared_ptr<VTLLevelModel>, bool> VTLGameData::OnLevelModelsChanged;
engine::Event<std::shared_ptr<VTLLevelModel>, bool> VTLGameData::OnLevelModelsFinishedChanged;
engine::Event<std::shared_ptr<VTLLevelModel>, bool> VTLGameData::OnLevelModelsContinueChanged;

void VTLGameData::Awake() {
    // A second object returns before it creates its services or takes over `instance`. Update and
    // OnDestroy compare against `instance` for this reason, so the refused object neither reports
    // failures nor clears the shared events.
    if (instance) {
        engine::Log::Error("VTLGameData already instanciated, and cannot instanciate another one.");
        return;
    }
    instance = this;
    engine().DontDestroyOnLoad(gameObject());
    saveLoadControl = std::make_shared<Vantrel::Common::SaveLoadControl>();
    gameplaySession = std::make_shared<VTLGameplaySession>(engine().time());
    appConfigurationData = std::make_shared<Vantrel::AppConfiguration::VTLAppConfigurationData>();
}

// Failed background writes and held notices reach the player from here, on the main thread.
void VTLGameData::Update() {
    if (instance != this) return;
    CheckSaveWritten();
    notices.ShowWhenPossible();
}

void VTLGameData::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    // The events are static and outlive this object, so their subscribers are dropped here rather
    // than carried over to the next instance.
    OnLevelModelsChanged.Clear();
    OnLevelModelsFinishedChanged.Clear();
    OnLevelModelsContinueChanged.Clear();
}

// Built at the first call and then kept. It shares the list object of the open levels, so later
// changes inside that list show through, while the counter stays as it was read.
std::shared_ptr<VTLData> VTLGameData::dataModel() {
    if (!_dataModel) {
        _dataModel = std::make_shared<VTLData>();
        _dataModel->models = levelModels;
        _dataModel->gamePlayCounter = GamePlayCounter();
    }
    return _dataModel;
}

std::shared_ptr<VTLFacebookUser> VTLGameData::facebookUser() {
    engine::Preferences& preferences = CoreServices::Preferences(engine());
    // All three keys must be present, so a half-stored identity counts as nobody signed in. The
    // result is cached until one of the setters drops it; setting a value to none deletes its key,
    // and the next call then returns null.
    if (!_facebookUser && preferences.HasKey(USER_NAME_KEY) && preferences.HasKey(USER_ID_KEY) &&
        preferences.HasKey(USER_EMAIL_KEY)) {
        _facebookUser = std::make_shared<VTLFacebookUser>();
        _facebookUser->userName = UserName();
        _facebookUser->userId = UserId();
        _facebookUser->email = UserEmail();
    }
    return _facebookUser;
}

int VTLGameData::GamePlayCounter() const {
    // Clamped on reading as well as on writing, so a stored value outside the limits does not
    // reach the callers.
    return ClampedCounter(CoreServices::Preferences(engine()).GetInt(GAME_PLAY_COUNTER_KEY, 0));
}

void VTLGameData::SetGamePlayCounter(int value) {
    CoreServices::Preferences(engine()).SetInt(GAME_PLAY_COUNTER_KEY, ClampedCounter(value));
}

namespace {

std::optional<std::string> ReadText(engine::Preferences& preferences, const char* key) {
    // An absent key gives none, whereas a stored empty text is still a value.
    if (!preferences.HasKey(key)) return std::nullopt;
    return preferences.GetString(key);
}

// None deletes the key, so that it reads as absent again.
void WriteText(engine::Preferences& preferences, const char* key, const std::optional<std::string>& value) {
    if (value) {
        preferences.SetString(key, *value);
    } else {
        preferences.DeleteKey(key);
    }
}

}  // namespace

std::optional<std::string> VTLGameData::UserName() const {
    return ReadText(CoreServices::Preferences(engine()), USER_NAME_KEY);
}

std::optional<std::string> VTLGameData::UserId() const {
    return ReadText(CoreServices::Preferences(engine()), USER_ID_KEY);
}

std::optional<std::string> VTLGameData::UserEmail() const {
    return ReadText(CoreServices::Preferences(engine()), USER_EMAIL_KEY);
}

void VTLGameData::SetUserName(const std::optional<std::string>& value) {
    WriteText(CoreServices::Preferences(engine()), USER_NAME_KEY, value);
    // The cached identity would otherwise keep the old name; facebookUser rebuilds it from the
    // preferences.
    _facebookUser.reset();
}

void VTLGameData::SetUserId(const std::optional<std::string>& value) {
    WriteText(CoreServices::Preferences(engine()), USER_ID_KEY, value);
    _facebookUser.reset();
}

void VTLGameData::SetUserEmail(const std::optional<std::string>& value) {
    WriteText(CoreServices::Preferences(engine()), USER_EMAIL_KEY, value);
    _facebookUser.reset();
}

std::shared_ptr<VTLLevelModel> VTLGameData::NextLevelModel() const {
    if (!levelModels || levelModels->empty() || !selectedModel) return nullptr;
    // A copy of the list, so that leaving out the second bundle's levels does not remove them from
    // the open levels. The records themselves are shared, and the one returned is the live record.
    VTLLevelModelList candidates = *levelModels;
    if (!VTLBundleAvailability::HasSecondBundleArrived()) {
        std::erase_if(candidates,
                      [](const auto& record) { return record->level >= LEVEL_START_IN_BUNDLE_2; });
    }
    // The level after the selected one, else the lowest level found by counting upwards until past the
    // playable total. Worked out in one pass over the candidates, in 64 bits, so that a level number
    // from a tampered save (near the int limits) neither overflows nor counts for billions of steps.
    const int64_t next = static_cast<int64_t>(selectedModel->level) + 1;
    if (std::shared_ptr<VTLLevelModel> found = FindLevel(candidates, next)) return found;
    // With level 5 selected and 30 levels in total, next is 6 and last is 31, so levels 7 to 31
    // are searched; if 9 and 12 are open, 9 is returned. When the total is small, the level after
    // next is still looked at: 40 selected of 30 gives 41 and 42. Lower levels are not offered,
    // and null means that nothing follows.
    const int64_t last = std::max<int64_t>(next + 1, static_cast<int64_t>(GetTotalLevels()) + 1);
    std::shared_ptr<VTLLevelModel> lowest;
    for (const auto& record : candidates) {
        if (record->level <= next || record->level > last) continue;
        if (!lowest || record->level < lowest->level) lowest = record;
    }
    return lowest;
}

// Counts open and finished levels together, so finishing a level does not change the total. A list
// that does not exist yet counts as empty, and the second bundle's levels count only once it has
// arrived.
int VTLGameData::GetTotalLevels() const {
    const bool secondBundle = VTLBundleAvailability::HasSecondBundleArrived();
    int total = 0;
    for (const auto* list : {levelModels.get(), levelModelsFinished.get()}) {
        if (!list) continue;
        if (secondBundle) {
            total += static_cast<int>(list->size());
        } else {
            total += static_cast<int>(std::ranges::count_if(
                *list, [](const auto& record) { return record->level < LEVEL_START_IN_BUNDLE_2; }));
        }
    }
    return total;
}

void VTLGameData::ResetNecessaryData() {
    differenceRemaining = 5;
    wrongClickRemaining = 3;
}

// Puts the finished records back among the open ones and resets them all. It raises no list events
// and saves nothing; both are left to the caller.
void VTLGameData::ResetProgress() {
    if (!levelModels || !levelModelsFinished) return;
    levelModels->insert(levelModels->end(), levelModelsFinished->begin(), levelModelsFinished->end());
    for (const auto& record : *levelModels) {
        record->Reset(true);
        // Set after Reset, so that the first level ends up unlocked whatever Reset does to the
        // field.
        if (record->level == 1) record->unlocked = 1;
    }
    levelModelsFinished->clear();
    // The sorted copy becomes a new list object; whoever holds the former one keeps it, in its
    // unsorted order. The stable sort leaves records of equal level in their previous order.
    auto sorted = std::make_shared<VTLLevelModelList>(*levelModels);
    std::ranges::stable_sort(*sorted, ByLevel);
    levelModels = sorted;
}

// Goes through the open list only; finished records are left as they are.
void VTLGameData::UnlockAllLevels() {
    if (!levelModels) return;
    for (const auto& record : *levelModels) record->Reset(false);
}

void VTLGameData::MapDataFromModel(const VTLLevelModelList& models) {
    // Taken before the lists are cleared: `models` may be one of them (the list that dataModel shares).
    VTLLevelModelList saved;
    std::ranges::copy_if(models, std::back_inserter(saved),
                         [](const auto& record) { return record != nullptr; });
    if (!levelModels) levelModels = std::make_shared<VTLLevelModelList>();
    if (!levelModelsFinished) levelModelsFinished = std::make_shared<VTLLevelModelList>();
    // Existing lists are emptied in place rather than replaced, so holders of the list objects see
    // the new contents.
    levelModels->clear();
    levelModelsFinished->clear();
    // Both sides are sorted by level because the loop below pairs them by position.
    std::ranges::stable_sort(imageRefs, {}, &VTLImageRef::level);
    std::ranges::stable_sort(saved, ByLevel);
    // The image rows decide how many records there are. With 40 rows and 30 saved records, the
    // saved ones fill the first 30 places and the last ten rows get new records with the default
    // hints. Saved records beyond the number of rows are left out. Status 2 sends a record to the
    // finished list, and any other status to the open one.
    for (size_t j = 0; j < imageRefs.size(); ++j) {
        if (j < saved.size()) {
            const auto& record = saved[j];
            (record->progressStatus == 2 ? levelModelsFinished : levelModels)->push_back(record);
        } else {
            levelModels->push_back(NewRecordFor(imageRefs[j]));
        }
    }
}

// Open levels come first, then finished ones, not in order of level; mapping sorts them again.
// Both lists must exist, which the callers check.
VTLLevelModelList VTLGameData::AllRecordsInSaveOrder() const {
    VTLLevelModelList all(levelModels->begin(), levelModels->end());
    all.insert(all.end(), levelModelsFinished->begin(), levelModelsFinished->end());
    return all;
}

void VTLGameData::SaveData() {
    engine::Log::Info("Save data!");
    // Before the first mapping there are no records, and an empty save would replace the player's.
    if (!levelModels || !levelModelsFinished || !saveLoadControl) {
        engine::Log::Error("There are no level records to save yet.");
        return;
    }
    VTLLevelModelList list = AllRecordsInSaveOrder();
    // The records are turned into text here, before the background write starts, so later changes
    // to them cannot mix into this save.
    saveLoadControl->saveJsonInBackground(engine::Json::Serialize(list), PLAYER_DATA_FILE_NAME);
    // Reports a failure that is already known, perhaps from an earlier save; one that comes later
    // is found by Update.
    CheckSaveWritten();
    PushData(list);
}

void VTLGameData::CheckSaveWritten() {
    // Only the first failure is told. After that this returns at once, so a folder that stays
    // unwritable does not bring up a notice at every save.
    if (saveFailureTold || !saveLoadControl) return;
    const std::optional<std::string> failure = saveLoadControl->TakeWriteFailure(PLAYER_DATA_FILE_NAME);
    if (!failure) return;
    saveFailureTold = true;
    engine::Log::Error("The progress cannot be saved in " + CoreServices::DataFolderPath() + ": " + *failure);
    notices.Hold("txt-save-failed",
                 {{"[folder]", CoreServices::DataFolderPath()}, {"[error]", ReasonOf(*failure)}});
}

// Only a player who has signed in here has a server copy that the fresh records must not replace.
void VTLGameData::NoteDamagedSave(const std::string& keptAs) {
    if (facebookUser()) SetAwaitsServerCopy(true);
    notices.Hold("txt-save-damaged", {{"[file]", keptAs}});
}

bool VTLGameData::AwaitsServerCopy() const {
    // An absent key reads as 0 and so as false, which is why clearing the mark can simply delete
    // it.
    return CoreServices::Preferences(engine()).GetInt(AWAITS_SERVER_COPY_KEY, 0) == 1;
}

void VTLGameData::SetAwaitsServerCopy(bool value) {
    engine::Preferences& preferences = CoreServices::Preferences(engine());
    if (value)
        preferences.SetInt(AWAITS_SERVER_COPY_KEY, 1);
    else
        preferences.DeleteKey(AWAITS_SERVER_COPY_KEY);
}

// Sends the current records without writing them to disk.
void VTLGameData::PushDataToServer() {
    if (!levelModels || !levelModelsFinished) return;
    PushData(AllRecordsInSaveOrder());
}

void VTLGameData::PushData(const VTLLevelModelList& list) {
    // Unset without a game-server client above the data model (tools, most tests): nothing is pushed.
    if (pushToServer) pushToServer(list);
}

void VTLGameData::SaveLocalFromData(const VTLData& data) {
    if (!data.models) {
        engine::Log::Error("The server's copy of the progress holds no records; the local records stay.");
        return;
    }
    // The mapping comes first because SaveData writes the lists it fills. The counter goes to the
    // preferences and is no part of that file. SaveData also pushes, so the records just taken
    // over are handed back to the server callback if one is set.
    MapDataFromModel(*data.models);
    SetGamePlayCounter(data.gamePlayCounter);
    SaveData();
}

void VTLGameData::SetProgressToSelectedModel(int progressStatus) {
    // Status 0 is accepted and stored in the record but moves it to neither list; only 1 and 2 do
    // that.
    if (progressStatus < 0 || progressStatus > 2 || !selectedModel) return;
    if (!levelModels || !levelModelsFinished) return;
    // An own reference keeps the record alive while it is in neither list, and keeps the move on
    // the same record even if a subscriber changes the selection.
    const std::shared_ptr<VTLLevelModel> record = selectedModel;
    // Set before the move, so that subscribers already see the new status.
    record->progressStatus = progressStatus;
    // Subscribers get true for a removal and false for an addition. The removal comes first, so
    // during its event the record is normally in neither list. A record already in the target list
    // is not added twice and raises no second event, so repeating a status changes nothing.
    auto moveBetween = [&record](VTLLevelModelList& from, auto& fromEvent, VTLLevelModelList& to,
                                 auto& toEvent) {
        if (Contains(from, record)) {
            std::erase(from, record);
            if (fromEvent.HasSubscribers()) fromEvent.Raise(record, true);
        }
        if (!Contains(to, record)) {
            to.push_back(record);
            if (toEvent.HasSubscribers()) toEvent.Raise(record, false);
        }
    };
    if (progressStatus == 1) {
        moveBetween(*levelModelsFinished, OnLevelModelsFinishedChanged, *levelModels, OnLevelModelsChanged);
    } else if (progressStatus == 2) {
        moveBetween(*levelModels, OnLevelModelsChanged, *levelModelsFinished, OnLevelModelsFinishedChanged);
    }
}

// Needs the session that Awake creates. Resetting first keeps the previous level's figures out of
// the new session.
void VTLGameData::StartSession() {
    gameplaySession->Reset();
    gameplaySession->StartTime();
}

void VTLGameData::EndSession() {
    // The clock is stopped before the figures are applied, so that they cover the whole session.
    // The selected record is passed on as it stands, even when there is none.
    gameplaySession->EndTime();
    gameplaySession->ApplyStatsToModel(selectedModel);
}
