/*
 * Checks a progress copy record by record against the catalogue and stops at the first fault,
 * returned as text such as "record 3 (level 7): unlocked is not 0 or 1". ServerCopyFault covers
 * what concerns the list, null records and repeated levels, and leaves the fields of a record to
 * RecordFault.
 */
#include "core/ServerCopyCheck.h"

#include <cmath>
#include <set>

namespace {

bool IsCount(int value) { return value >= 0 && value <= MAX_RECORD_COUNT; }

bool IsFinitePosition(const engine::Vector3& position) {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
}

// What is wrong with one record, or none.
std::optional<std::string> RecordFault(const VTLLevelModel& record, const std::set<int>& catalogueLevels) {
    if (!catalogueLevels.contains(record.level)) return "its level is not in the catalogue";
    if (record.progressStatus < 0 || record.progressStatus > 2) return "progressStatus is not 0, 1 or 2";
    if (record.unlocked != 0 && record.unlocked != 1) return "unlocked is not 0 or 1";
    for (const int count : {record.hintUsed, record.hintRemaining, record.lifeTaken, record.differencesFound})
        if (!IsCount(count)) return "a count is out of range";
    // The finite test matters for NaN, which compares false against both limits and would pass
    // them.
    if (!std::isfinite(record.timeSpent) || record.timeSpent < 0 || record.timeSpent > MAX_RECORD_SECONDS)
        return "timeSpent is out of range";
    // Found positions are optional; a record without them passes here.
    if (record.posFound) {
        if (record.posFound->size() > static_cast<size_t>(MAX_RECORD_COUNT)) return "posFound is too long";
        for (const engine::Vector3& position : *record.posFound)
            if (!IsFinitePosition(position)) return "a found position is not a finite number";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ServerCopyFault(const VTLData& copy, const std::vector<VTLImageRef>& catalogue) {
    if (!copy.models) return std::nullopt;
    std::set<int> catalogueLevels;
    for (const VTLImageRef& row : catalogue) catalogueLevels.insert(row.level);
    std::set<int> seen;
    for (size_t i = 0; i < copy.models->size(); ++i) {
        const std::shared_ptr<VTLLevelModel>& record = (*copy.models)[i];
        const std::string where = "record " + std::to_string(i + 1);
        // Checked before the level is read for the message.
        if (!record) return where + " is null";
        const std::string of = where + " (level " + std::to_string(record->level) + "): ";
        if (std::optional<std::string> fault = RecordFault(*record, catalogueLevels)) return of + *fault;
        // The second value of insert is false when the level is already in the set, so the later
        // of two records with one level is reported.
        if (!seen.insert(record->level).second) return of + "its level appears twice";
    }
    return std::nullopt;
}
