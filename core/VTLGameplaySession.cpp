/*
 * Collects the time, hints and lost lives of one attempt and adds them to a level record.
 * StartTime and then EndTime must run before ApplyStatsToModel, since the time is computed only in
 * EndTime.
 */
#include "core/VTLGameplaySession.h"

#include "engine/core/Time.h"

void VTLGameplaySession::StartTime() { startTime = static_cast<float>(clock_.time); }

void VTLGameplaySession::EndTime() { timeSpent = static_cast<float>(clock_.time) - startTime; }

void VTLGameplaySession::UseHint() { ++hintUsed; }

void VTLGameplaySession::TakeLife() { ++lifeTaken; }

void VTLGameplaySession::ApplyStatsToModel(const std::shared_ptr<VTLLevelModel>& model) const {
    // Adds without clearing, so a second call without Reset counts the attempt twice.
    if (!model) return;
    model->timeSpent += timeSpent;
    model->hintUsed += hintUsed;
    model->lifeTaken += lifeTaken;
}

void VTLGameplaySession::Reset() {
    timeSpent = 0;
    hintUsed = 0;
    lifeTaken = 0;
}
