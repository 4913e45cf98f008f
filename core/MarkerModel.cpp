/*
 * Lets one marker row share the marker list of another.
 */
#include "core/MarkerModel.h"

void MarkerModel::CopyDataFrom(const MarkerModel& model) { markerInfos = model.markerInfos; }
