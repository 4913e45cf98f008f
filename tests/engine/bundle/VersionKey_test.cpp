#include "engine/bundle/VersionKey.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(VersionKey, ADecimalTextAndItsIntegerGiveOneKey) {
    EXPECT_EQ(VersionKey::FromText("1"), VersionKey::FromInteger(1));
    EXPECT_EQ(VersionKey::FromText("007"), VersionKey::FromInteger(7));
    EXPECT_EQ(VersionKey::FromText("4294967295"), VersionKey::FromInteger(4294967295u));
    EXPECT_NE(VersionKey::FromText("2"), VersionKey::FromInteger(1));
}

TEST(VersionKey, OtherTextsHashApartFromEveryInteger) {
    const VersionKey hashed = VersionKey::FromText("1.0.1");
    EXPECT_NE(hashed.high, 0u);
    EXPECT_EQ(hashed, VersionKey::FromText("1.0.1"));
    EXPECT_NE(hashed, VersionKey::FromText("1.0.0"));
    EXPECT_NE(VersionKey::FromText(""), VersionKey::FromInteger(0));
    EXPECT_NE(VersionKey::FromText("-1").high, 0u);
    EXPECT_NE(VersionKey::FromText("99999999999999999999999").high, 0u) << "too large for 64 bits";
}

TEST(VersionKey, HexFormIsThirtyTwoDigits) {
    EXPECT_EQ(VersionKey::FromInteger(26).ToHex(), "0000000000000000000000000000001a");
    EXPECT_EQ(VersionKey::FromText("x").ToHex().size(), 32u);
}

}  // namespace
}  // namespace engine
