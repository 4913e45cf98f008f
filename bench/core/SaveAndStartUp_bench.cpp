// The data model's hot paths with a save of 100 levels: mapping plus the durable save, the JSON
// round trip of the records, and the loading controller's start-up steps.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/LoadingScene.h"
#include "core/VTLGameData.h"
#include "engine/core/GameObject.h"
#include "engine/io/Json.h"
#include "tests/core/CoreTestBed.h"

namespace {

// Measures three stretches of the save path on the same made-up data, whose size is set here. The
// save, the catalogue and the marker table all name their images "spot" plus the level, so their
// rows match by name. One benchmark hands the records straight to the data model, one only turns
// them into JSON and back, and one writes everything to disk and starts an engine over it.
constexpr int kLevels = 100;

// A played-through save: won levels with all five differences, one in progress, new locked ones.
VTLLevelModelList MakeSave() {
    VTLLevelModelList records;
    for (int level = 1; level <= kLevels; ++level) {
        auto record = std::make_shared<VTLLevelModel>();
        record->level = level;
        record->imgName = "spot" + std::to_string(level);
        record->imgSource = "source" + std::to_string(level % 7);
        // Level 60 gets 2, level 61 gets 1 and level 62 gets 0; the same borders decide unlocked,
        // timeSpent and found. Level 61 is thus unlocked, with 31.25 + 61 = 92.25 as its time and
        // three differences.
        record->progressStatus = level <= 60 ? 2 : level == 61 ? 1 : 0;
        record->unlocked = level <= 61 ? 1 : 0;
        record->hintRemaining = 2;
        record->timeSpent = level <= 61 ? 31.25f + static_cast<float>(level) : 0.0f;
        int found = level <= 60 ? 5 : level == 61 ? 3 : 0;
        // Levels with nothing found leave posFound without a list, rather than with an empty one.
        if (found > 0) {
            record->differencesFound = found;
            record->posFound.emplace();
            for (int i = 0; i < found; ++i)
                record->posFound->push_back({-300.5f + 100.0f * i, 120.0f - 40.0f * i, 0});
        }
        records.push_back(record);
    }
    return records;
}

// Rows run from the highest level down, the reverse of the save: row 0 is level 100 while record 0
// is level 1. Position therefore cannot be used to pair them.
std::vector<VTLImageRef> MakeCatalogue() {
    std::vector<VTLImageRef> rows;
    for (int level = kLevels; level >= 1; --level)
        rows.push_back({level, "spot" + std::to_string(level), "source"});
    return rows;
}

std::string MakeMarkerTable() {
    std::vector<MarkerModel> rows;
    for (int level = 1; level <= kLevels; ++level) {
        // Every row gets a marker list of its own; the list is held by pointer, so a shared one
        // would collect all levels' markers.
        MarkerModel row{"spot" + std::to_string(level), std::make_shared<MarkerInfoList>()};
        for (int i = 0; i < 5; ++i) {
            MarkerInfo marker;
            marker.radius = 60;
            marker.squre = {120, 120};
            // The five markers lie in a line at x = -400, -200, 0, 200 and 400, with both
            // positions equal.
            marker.anchorPos = marker.localPos = {-400.0f + 200.0f * i, 100.0f, 0};
            row.markerInfos->push_back(marker);
        }
        rows.push_back(row);
    }
    return engine::Json::Serialize(rows);
}

void MapAndSave(benchmark::State& state) {
    coretest::CoreTestBed bed;
    VTLGameData& data = bed.engine.CreateObject("GameData").AddComponent<VTLGameData>();
    const VTLLevelModelList saved = MakeSave();
    const std::vector<VTLImageRef> catalogue = MakeCatalogue();
    for (auto _ : state) {
        // Restores the same rows before each mapping, whatever the previous pass left in the
        // component. This copy is part of the measured time.
        data.imageRefs = catalogue;
        data.MapDataFromModel(saved);
        data.SaveData();
    }
}
BENCHMARK(MapAndSave)->Unit(benchmark::kMillisecond);

void JsonRoundTrip(benchmark::State& state) {
    const VTLLevelModelList saved = MakeSave();
    std::string text;
    for (auto _ : state) {
        // AppendSerialized adds to the end of the text, so without this the second pass would
        // parse two documents in a row.
        text.clear();
        engine::Json::AppendSerialized(text, saved);
        auto back = engine::Json::Deserialize<VTLLevelModelList>(text);
        // Keeps the compiler from dropping a result that nothing else uses.
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(JsonRoundTrip)->Unit(benchmark::kMicrosecond);

// From the loading scene's creation to the end of the controller's start-up steps, on a fresh
// engine each time, with the tables and the save of an installed game.
void LoadingStartUp(benchmark::State& state) {
    engine::Log::SetEcho(false);
    coretest::TempFolder folder;
    coretest::WriteText(folder.Path() / "settings.json", "{}");
    engine::LaunchOptions options;
    options.settingsFile = (folder.Path() / "settings.json").string();
    // The files are written once, before the loop, so their cost is not measured and all passes
    // use the same folder.
    std::vector<VTLImageRef> catalogue = MakeCatalogue();
    coretest::WriteText(folder.Path() / "packaged" / "FileRef" / "imageref.json",
                        engine::Json::Serialize(catalogue));
    coretest::WriteText(folder.Path() / "packaged" / "FileRef" / "marker.json", MakeMarkerTable());
    coretest::WriteText(folder.Path() / "data" / "data.json", engine::Json::Serialize(MakeSave()));
    for (auto _ : state) {
        // Building the engine and its services is kept off the clock.
        state.PauseTiming();
        {
            engine::Engine engine;
            engine::Engine::SetCurrent(&engine);
            CoreServices::Install(engine, std::make_unique<engine::DataFolder>(folder.Path() / "data"));
            CoreServices::Install(engine,
                                  std::make_unique<engine::Preferences>(folder.Path() / "preferences.json"));
            CoreServices::Install(engine,
                                  std::make_unique<engine::Resources>(
                                      std::vector<std::filesystem::path>{folder.Path() / "packaged"}));
            auto settings = std::make_unique<engine::Settings>();
            CoreServices::DefineSettings(*settings);
            // The lookup answers nothing for every name, so no setting can come in through it.
            settings->Load(options, [](const std::string&) { return std::nullopt; });
            CoreServices::Install(engine, std::move(settings));
            CoreServices::Install(engine, std::make_unique<engine::Reachability>(engine::NetworkMode::Offline,
                                                                                 std::vector<std::string>{}));
            // The scene is registered before it is loaded by name, and both come after the
            // services are installed.
            RegisterLoadingScene(engine);
            engine.scenes().LoadScene("Loading");
            engine::HeadlessRunner runner(engine);
            state.ResumeTiming();
            // Only these two steps are timed; the LoadScene call itself comes before the clock
            // resumes.
            runner.Step(2);
            state.PauseTiming();
            // Without this check, a start-up that ended early with no level records would pass for
            // a fast one.
            if (!VTLGameData::instance || !VTLGameData::instance->levelModels)
                state.SkipWithError("start-up stopped");
        }
        // Resumed after the inner block closes, so destroying the runner and the engine is not
        // measured.
        state.ResumeTiming();
    }
}
BENCHMARK(LoadingStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
