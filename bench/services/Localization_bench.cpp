// Localised lookups are a linear scan of the table on every call, and a language change sets every
// active localised text at once: both must stay cheap on the real tables.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/CoreServices.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/io/Device.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/platform/EngineService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/TempFolder.h"

namespace {

// An engine with the repository's tables, an English device and preferences in a folder of its own.
class LocalizationBed {
  public:
    LocalizationBed() {
        engine::Engine::SetCurrent(&engine);
        engine::Log::SetEcho(false);
        CoreServices::Install(engine, std::make_unique<engine::Preferences>(folder / "preferences.json"));
        CoreServices::Install(engine, std::make_unique<engine::Resources>(engine::Resources::DefaultRoots()));
        engine::DeviceFacts facts;
        facts.locale = "en_US.UTF-8";
        engine::InstallService<engine::Device>(engine, "Device", std::make_unique<engine::Device>(facts));
    }

    // Before the engine, so that it outlives the engine's last writes.
    testsupport::TempFolder folder{"spotwell-bench"};
    engine::Engine engine;
};

// The last tag of the English table: the scan's longest way.
void BM_GetLocalizedTextForTag(benchmark::State& state) {
    LocalizationBed bed;
    LocalizationManager* manager = LocalizationManager::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(manager->GetLocalizedTextForTag("rate_shareemail_body"));
}
BENCHMARK(BM_GetLocalizedTextForTag)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SetLanguageWith100Texts(benchmark::State& state) {
    LocalizationBed bed;
    engine::GameObject& canvas = engine::CreateCanvas(bed.engine);
    const char* tags[] = {"txt-ok", "txt-yes", "txt-no", "txt-quit-confirm", "txt-reset-all-confirm"};
    for (int i = 0; i < 100; ++i) {
        engine::RectTransform& rect = engine::CreateUiObject(canvas, "Text" + std::to_string(i), {600, 100});
        rect.gameObject().AddComponent<engine::Text>();
        rect.gameObject().AddComponent<LocalizedText>().txtTag = tags[i % 5];
    }
    engine::HeadlessRunner(bed.engine).Step(2);
    LocalizationManager* manager = LocalizationManager::Instance();
    bool japanese = false;
    for (auto _ : state) {
        japanese = !japanese;
        manager->SetLanguage(japanese ? "ja" : "en");
    }
}
BENCHMARK(BM_SetLanguageWith100Texts)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
