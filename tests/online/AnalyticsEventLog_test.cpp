/*
 * Checks the event log's line format by itself, then its file through appending and reading back.
 * The log is one shared object, so the file tests first make an AnalyticsTestFolder, which points
 * it at a fresh folder before anything is written.
 */
#include "online/AnalyticsEventLog.h"

#include <fstream>

#include <gtest/gtest.h>

#include "AnalyticsTestFolder.h"

// A raw newline inside a name would split one event into two lines, and a raw tab would add a
// field.
TEST(AnalyticsEventLog, LinesRoundTripWithAwkwardCharacters) {
    const std::vector<AnalyticsEvent> cases{
        {"2027-01-01T05:11:46.123Z", "cloud", "Arrived Home screen"},
        {"t", "standalone", "Click change tab to : FINISHED"},
        {"t", "cloud", "two\tfields\nand lines\\ here\r"},
        {"t", "cloud", ""},
    };
    for (const AnalyticsEvent& event : cases) {
        const std::string line = AnalyticsEventLog::FormatLine(event);
        EXPECT_EQ(line.find('\n'), std::string::npos) << event.name;
        EXPECT_EQ(AnalyticsEventLog::ParseLine(line), event) << line;
    }
}

TEST(AnalyticsEventLog, AppendsLinesAndSkipsDamagedOnesWhenRead) {
    AnalyticsTestFolder folder;
    AnalyticsEventLog::Shared().Append("cloud", "Click to zoom");
    {
        std::ofstream out(AnalyticsEventLog::Shared().path(), std::ios::app);
        // Three kinds of damage: no tabs at all, four fields instead of three, and three fields
        // with an unknown escape. The stream closes with its block, so these lines are in the file
        // before the next append.
        out << "not an event\n"
            << "a\tb\tc\td\n"
            << "a\tb\tbad escape \\q\n";
    }
    AnalyticsEventLog::Shared().Append("standalone", "Click to zoom");

    const auto events = folder.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].service, "cloud");
    EXPECT_EQ(events[1].service, "standalone");
    EXPECT_EQ(events[1].name, "Click to zoom");
    EXPECT_EQ(events[0].time.size(), std::string("2027-01-01T05:11:46.123Z").size());
}

// Two folder levels are missing, and the append has to make both.
TEST(AnalyticsEventLog, AnEventLoggedBeforeItsFolderExistsMakesTheFolder) {
    AnalyticsTestFolder folder;
    AnalyticsEventLog::Shared().UseFolder(folder.path / "data" / "not-made-yet");
    AnalyticsEventLog::Shared().Append("cloud", "Arrived Home screen");
    const auto events = folder.Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Arrived Home screen");
}
