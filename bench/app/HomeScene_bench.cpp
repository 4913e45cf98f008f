// A language switch from the language screen while the settings panel is open: every localised
// text of the home screen, the panel and the language screen follows in the same call, and the
// next frame draws them. The goal is a switch under 5 ms.
#include <string>

#include <benchmark/benchmark.h>

#include "app/HomeScene.h"
#include "core/VTLSelectLanguage.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "tests/core/ServicesTestBed.h"

namespace {

constexpr double kGoalMs = 5;

class SettingsOpen : public servicestest::ServicesTestBed {
  public:
    SettingsOpen() {
        RegisterHomeScene(engine);
        engine.scenes().LoadScene("Home");
        Step(3);
        Tap("HomeCanvas/ButtonSetting");
        RunFor(1);
        Tap("HomeCanvas/SettingPanel/Panel/ButtonLanguage");
        RunFor(1);
        languages = Find("HomeCanvas/LanguagePanel")->GetComponent<VTLSelectLanguage>();
    }
    void Switch() {
        japanese = !japanese;
        languages->OnClicked_Button(japanese ? "ja" : "en");
    }

    VTLSelectLanguage* languages = nullptr;
    bool japanese = false;
};

void BM_LanguageSwitchOnTheSettingsPanel(benchmark::State& state) {
    SettingsOpen bed;
    for (auto _ : state) bed.Switch();
    state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_LanguageSwitchOnTheSettingsPanel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The switch and the frame that lays out and draws every text anew at 1080 x 1920, beside the
// frame's budget for comparison.
void BM_LanguageSwitchToTheDrawnFrame(benchmark::State& state) {
    SettingsOpen bed;
    for (auto _ : state) {
        bed.Switch();
        bed.Step();
    }
    state.counters["frame_budget_ms"] = engine::Application::kFixedStep * 1000.0;
}
BENCHMARK(BM_LanguageSwitchToTheDrawnFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
