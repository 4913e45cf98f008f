// The data folder's lock: one holder at a time, free again when the holder lets go.
#include "engine/io/DataFolderLock.h"

#include <gtest/gtest.h>

#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

using testing::TempFolder;

TEST(DataFolderLockTest, OneHolderAtATimeAndFreeOnceItLetsGo) {
    TempFolder temp;
    const std::filesystem::path folder = temp / "not" / "made";
    std::string error;
    std::optional<DataFolderLock> first = DataFolderLock::Take(folder, &error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(std::filesystem::exists(folder / DataFolderLock::FILE_NAME));

    EXPECT_FALSE(DataFolderLock::Take(folder, &error));
    EXPECT_EQ(error, "Spotwell is already running with this data folder: " + folder.string());

    first.reset();
    EXPECT_TRUE(DataFolderLock::Take(folder, &error)) << "a lock file left behind is no lock";
}

}  // namespace
}  // namespace engine
