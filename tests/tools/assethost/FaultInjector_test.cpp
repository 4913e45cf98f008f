/*
 * Checks the injected faults at two levels. StreamThrough drives BodyFaults directly with an
 * in-memory sink, which makes the exact cut position visible without a network. The FaultInjector
 * tests start a TestHost with one fault set and look at the status, body, timing and curl error
 * that a real client gets. Timing checks have lower bounds only, set below the nominal delay, so a
 * slow machine does not fail them.
 */
#include "tools/assethost/FaultInjector.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/tools/assethost/HostTestSupport.h"

namespace assethost::test {
namespace {

// Feeds a body through BodyFaults in provider-sized slices, as httplib would; returns what reached the sink.
struct Streamed {
    std::string sent;
    // Stays false when a Write call stopped the body, even if some bytes of that slice had already
    // reached the sink.
    bool completed = false;
};

Streamed StreamThrough(const FaultSettings& settings, const std::string& body, size_t slice) {
    Streamed result;
    httplib::DataSink sink;
    // This sink accepts everything, so a stop in StreamThrough comes from the fault settings and
    // not from a failing client.
    sink.write = [&](const char* data, size_t size) {
        result.sent.append(data, size);
        return true;
    };
    BodyFaults faults(settings, body.size());
    for (size_t offset = 0; offset < body.size(); offset += slice) {
        // The last slice may be shorter: a body of 2500 bytes in slices of 1000 goes out as 1000,
        // 1000 and 500.
        const size_t size = std::min(slice, body.size() - offset);
        // The last argument counts the bytes still to send, this slice included: at offset 2000 of
        // 10000 it is 8000.
        if (!faults.Write(sink, body.data() + offset, size, body.size() - offset)) return result;
    }
    result.completed = true;
    return result;
}

// With slices of 1000, a cut at 2500 lets two whole slices and half of the third through. When
// both limits are set the smaller wins, so 7000 and 1200 give 1200. A limit at or past the body's
// length of 10000 changes nothing and the body counts as completed.
TEST(BodyFaults, CutsWhereTheEarliestFaultSays) {
    const std::string body = PatternBytes(10000);
    struct Case {
        const char* name;
        std::optional<uint64_t> truncate;
        std::optional<uint64_t> drop;
        size_t expectedBytes;
        bool completed;
    };
    const Case cases[] = {
        {"no fault", {}, {}, 10000, true},
        {"truncate inside a slice", 2500, {}, 2500, false},
        {"truncate on a slice edge", 3000, {}, 3000, false},
        {"truncate before the first byte", 0, {}, 0, false},
        {"drop earlier than truncate", 7000, 1200, 1200, false},
        {"truncate at the full length cuts nothing", 10000, {}, 10000, true},
        {"drop past the end cuts nothing", {}, 50000, 10000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FaultSettings settings;
        settings.truncateBytes = c.truncate;
        settings.dropAfterBytes = c.drop;
        const Streamed streamed = StreamThrough(settings, body, 1000);
        EXPECT_EQ(streamed.completed, c.completed);
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of binary bytes.
        EXPECT_TRUE(streamed.sent == body.substr(0, c.expectedBytes));
    }
}

TEST(BodyFaults, ThrottledBodyArrivesWholeAndNoFasterThanTheRate) {
    FaultSettings settings;
    settings.bandwidthKbps = 800;  // 100 000 bytes per second
    const std::string body = PatternBytes(20000);
    const auto start = std::chrono::steady_clock::now();
    // The slice is the whole body, so a single Write call has to do all the pacing itself. At this
    // rate 20000 bytes take 0.2 s, and the test asks for at least half of that.
    const Streamed streamed = StreamThrough(settings, body, body.size());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(streamed.completed);
    EXPECT_TRUE(streamed.sent == body);
    EXPECT_GE(seconds, 0.1);
}

const std::string kBundle = "/uploads/assetbundles/android/version1.0.1/firstload.hd";

TEST(FaultInjector, StatusAnswersEveryRequest) {
    FaultSettings faults;
    faults.status = 503;
    TestHost host(faults);
    // The leading slash is dropped because joining a path with an absolute one discards the left
    // side, which would put the file outside the temporary root.
    WriteFile(host.Root() / kBundle.substr(1), "bundle");
    // One path exists and one does not: the configured status must win over both the 200 and the
    // 404 they would otherwise get.
    for (const std::string& path : {kBundle, std::string("/missing")}) {
        const FetchResult result = host.Get(path);
        ASSERT_EQ(result.code, CURLE_OK);
        EXPECT_EQ(result.status, 503) << path;
    }
}

TEST(FaultInjector, FailEveryAnswersEveryNthRequestWith500) {
    FaultSettings faults;
    faults.failEvery = 3;
    TestHost host(faults);
    WriteFile(host.Root() / kBundle.substr(1), "bundle");
    std::vector<long> statuses;
    // Each Get uses a new curl handle and so a new connection; the count has to carry on across
    // connections for requests 3 and 6 to fail.
    for (int i = 0; i < 6; ++i) statuses.push_back(host.Get(kBundle).status);
    EXPECT_EQ(statuses, (std::vector<long>{200, 200, 500, 200, 200, 500}));
}

TEST(FaultInjector, TruncateAnnouncesTheFullLengthThenClosesShort) {
    FaultSettings faults;
    faults.truncateBytes = 1000;
    TestHost host(faults);
    const std::string bundle = PatternBytes(3 * 1024 * 1024);
    WriteFile(host.Root() / kBundle.substr(1), bundle);
    const FetchResult result = host.Get(kBundle);
    // curl reports a partial file when the connection closes before the announced length has
    // arrived, so this code depends on Content-Length still naming the full size.
    EXPECT_EQ(result.code, CURLE_PARTIAL_FILE) << curl_easy_strerror(result.code);
    EXPECT_EQ(result.headers.at("content-length"), std::to_string(bundle.size()));
    EXPECT_TRUE(result.body == bundle.substr(0, 1000));
}

TEST(FaultInjector, DropResetsTheConnectionMidBody) {
    FaultSettings faults;
    faults.dropAfterBytes = 5000;
    TestHost host(faults);
    const std::string bundle = PatternBytes(3 * 1024 * 1024);
    WriteFile(host.Root() / kBundle.substr(1), bundle);
    const FetchResult result = host.Get(kBundle);
    // A reset shows up as a receive error, unlike the orderly early close of a truncated body,
    // which gives CURLE_PARTIAL_FILE.
    EXPECT_EQ(result.code, CURLE_RECV_ERROR) << curl_easy_strerror(result.code);
    // A reset can discard bytes that were sent but not yet read, so the client may hold fewer than
    // 5000. What it does hold must still be the start of the file.
    EXPECT_LE(result.body.size(), 5000u);
    EXPECT_TRUE(result.body == bundle.substr(0, result.body.size()));
}

TEST(FaultInjector, LatencyDelaysEachReply) {
    FaultSettings faults;
    faults.latencyMs = 200;
    TestHost host(faults);
    WriteFile(host.Root() / "a.txt", "hello");
    const FetchResult result = host.Get("/a.txt");
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.body, "hello");
    // The bound sits 50 ms under the configured 200 ms to leave room for timer differences.
    EXPECT_GE(result.seconds, 0.15);
}

TEST(FaultInjector, BandwidthThrottlesFileBodies) {
    FaultSettings faults;
    faults.bandwidthKbps = 1600;  // 200 000 bytes per second: 40 000 bytes take 0.2 s
    TestHost host(faults);
    const std::string bundle = PatternBytes(40000);
    WriteFile(host.Root() / kBundle.substr(1), bundle);
    const FetchResult result = host.Get(kBundle);
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_TRUE(result.body == bundle);
    EXPECT_GE(result.seconds, 0.1);
}

}  // namespace
}  // namespace assethost::test
