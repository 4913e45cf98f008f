/*
 * Keeps the win count and the ready flag in the stored preferences, so both outlast the component.
 * LogRate drives the rest: it stops when the flag is set, otherwise it raises the count and at the
 * limit starts the delayed prompt.
 */
#include "online/RateSystem.h"

#include "core/CoreServices.h"
#include "core/CounterLimit.h"
#include "core/VTLGameSystem.h"
#include "engine/core/Engine.h"
#include "engine/io/Preferences.h"

namespace Vantrel::Common {
namespace {

// The flag's functions are static and have no component to ask for an engine, so an engine must be
// running when they are called.
engine::Preferences& Store() {
    engine::Engine* running = engine::Engine::Current();
    return CoreServices::Preferences(*running);
}

}  // namespace

int RateSystem::un_rate_time_count() const {
    // Clamped on reading as well as on writing, so a stored value changed from outside is limited
    // too.
    return ClampedCounter(CoreServices::Preferences(engine()).GetInt(LOG_COUNT_KEY, 0));
}

void RateSystem::Setun_rate_time_count(int value) {
    CoreServices::Preferences(engine()).SetInt(LOG_COUNT_KEY, ClampedCounter(value));
}

bool RateSystem::is_rate_ready() { return Store().GetInt(READY_KEY, 0) == 1; }

void RateSystem::Setis_rate_ready(bool value) { Store().SetInt(READY_KEY, value ? 1 : 0); }

void RateSystem::LogRate() {
    if (is_rate_ready()) return;
    Setun_rate_time_count(un_rate_time_count() + 1);
    // A stored 4 becomes 5, which is not below 5, so this win goes on to the prompt.
    if (un_rate_time_count() < WINS_PER_PROMPT) return;
    // Reset before the delay, so a win counted during the wait belongs to the next round.
    Setun_rate_time_count(0);
    StartCoroutine(ShowRate());
}

engine::Routine RateSystem::ShowRate() {
    co_await engine::WaitForSeconds(SHOW_DELAY_SECONDS);
    VTLGameSystem::Instance().ShowRate();
}

void RateSystem::Start() {
    if (isLogOnStart) LogRate();
}

}  // namespace Vantrel::Common
