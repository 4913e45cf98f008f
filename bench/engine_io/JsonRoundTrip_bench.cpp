// JSON round trip of a save file's worth of the game's level records (100 of them).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/VTLLevelModel.h"
#include "engine/io/Json.h"

namespace {

// A played-through save: won levels with all five differences, a level in progress, new locked ones.
std::vector<std::shared_ptr<VTLLevelModel>> MakeSave() {
    // Levels 1 to 60 are won, 61 is in progress and 62 to 100 are locked; the thresholds below
    // must stay in step with each other.
    std::vector<std::shared_ptr<VTLLevelModel>> records;
    for (int i = 1; i <= 100; ++i) {
        auto record = std::make_shared<VTLLevelModel>();
        record->level = i;
        record->imgName = "picture" + std::to_string(i);
        record->imgSource = "studio-" + std::to_string(i % 7);
        int found = i <= 60 ? 5 : i == 61 ? 3 : 0;
        record->progressStatus = i <= 60 ? 2 : i == 61 ? 1 : 0;
        record->unlocked = i <= 61 ? 1 : 0;
        record->hintUsed = i % 3;
        record->lifeTaken = i % 4;
        // Fractions make the writer handle more than whole numbers: level 2 gets 24.6.
        record->timeSpent = i <= 61 ? 12.25f * static_cast<float>(i) + 0.1f : 0.0f;
        record->differencesFound = found;
        // Locked levels keep posFound unset, which differs from an empty list. Level 61 gets three
        // positions, with x at -210.5, -173.25 and -136.
        if (i <= 61) {
            record->posFound.emplace();
            for (int k = 0; k < found; ++k)
                record->posFound->push_back({-210.5f + 37.25f * k, 118.0f - 11.5f * k, 0});
        }
        records.push_back(std::move(record));
    }
    return records;
}

void JsonRoundTripOfHundredLevelRecords(benchmark::State& state) {
    auto records = MakeSave();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Text and records are both local to the round, so freeing them is timed too.
        std::string text = engine::Json::Serialize(records);
        auto back = engine::Json::Deserialize<std::vector<std::shared_ptr<VTLLevelModel>>>(text);
        bytes = text.size();
        benchmark::DoNotOptimize(back);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(JsonRoundTripOfHundredLevelRecords)->Unit(benchmark::kMicrosecond);

// Writing alone, on the same records; the round trip's time less this one is roughly the cost of
// reading.
void JsonWriteOfHundredLevelRecords(benchmark::State& state) {
    auto records = MakeSave();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Json::Serialize(records));
}
BENCHMARK(JsonWriteOfHundredLevelRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
