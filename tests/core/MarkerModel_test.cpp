/*
 * Checks that copying one marker row into another shares the marker list by pointer, so a later
 * edit through either row shows in both.
 */
#include "core/MarkerModel.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkerModelTest, CopyDataFromSharesTheOtherRowsMarkersAndKeepsItsOwnName) {
    MarkerModel source{"spot009", std::make_shared<MarkerInfoList>(MarkerInfoList(2))};
    MarkerModel target{"spot001", nullptr};
    target.CopyDataFrom(source);
    EXPECT_EQ(target.imageId, "spot001");
    EXPECT_EQ(target.markerInfos, source.markerInfos);
    source.markerInfos->at(0).radius = 42;
    EXPECT_EQ(target.markerInfos->at(0).radius, 42);
}

}  // namespace
