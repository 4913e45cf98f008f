/*
 * Keeps one replaceable query for the whole program and asks it afresh at each call, caching no
 * answer.
 */
#include "core/VTLBundleAvailability.h"

#include <utility>

bool VTLBundleAvailability::HasSecondBundleArrived() {
    const Query& answer = query();
    return answer && answer();
}

void VTLBundleAvailability::SetSecondBundleQuery(Query answer) { query() = std::move(answer); }

VTLBundleAvailability::Query& VTLBundleAvailability::query() {
    static Query answer;
    return answer;
}
