#include "tools/assethost/ConnectionGuard.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/tools/assethost/HostTestSupport.h"

namespace assethost::test {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(ConnectionGuard, ARequestIsAnsweredWhileSixtyFourIdleConnectionsAreHeld) {
    TestHost host;
    WriteFile(host.Root() / "a.txt", "hello");
    std::vector<std::unique_ptr<RawConnection>> idle;
    // Half of them finish the handshake and then say nothing; the others never start it.
    for (int i = 0; i < 64; ++i) {
        idle.push_back(std::make_unique<RawConnection>(host.Port(), i % 2 == 0));
        ASSERT_TRUE(idle.back()->Ready()) << i;
    }
    const FetchResult reply = host.Get("/a.txt");
    ASSERT_EQ(reply.code, CURLE_OK) << curl_easy_strerror(reply.code);
    EXPECT_EQ(reply.body, "hello");
    // Far above what the host takes (milliseconds) and far below the kept-alive wait it used to sit behind.
    EXPECT_LT(reply.seconds, 3.0);
}

TEST(ConnectionGuard, HeadersThatTrickleOrRunPastTheSizeEndTheConnection) {
    ConnectionLimits limits;
    limits.headerTime = std::chrono::milliseconds(1000);
    limits.headerBytes = 16 * 1024;
    TestHost host({}, {}, limits);

    RawConnection trickle(host.Port());
    ASSERT_TRUE(trickle.Ready());
    const Clock::time_point start = Clock::now();
    bool closed = false;
    trickle.Send("GET /a.txt HTTP/1.1\r\n");
    // One header byte every 200 ms, each well inside the per-read time-out.
    while (!closed && SecondsSince(start) < 10) {
        trickle.Send("X");
        trickle.Receive(0.2, closed);
    }
    EXPECT_TRUE(closed);
    EXPECT_LT(SecondsSince(start), 5.0);

    RawConnection flood(host.Port());
    ASSERT_TRUE(flood.Ready());
    flood.Send("GET /a.txt HTTP/1.1\r\nX-Long: " + std::string(64 * 1024, 'a'));
    flood.Receive(5, closed);
    EXPECT_TRUE(closed);
}

TEST(ConnectionGuard, AnOversizedOrUnannouncedBodyIsRefusedFromItsHeadersAndTheConnectionEnds) {
    TestHost host;
    for (const std::string& header :
         {std::string("Content-Length: 536870912"), std::string("Transfer-Encoding: chunked")}) {
        RawConnection connection(host.Port());
        ASSERT_TRUE(connection.Ready());
        // The headers alone: a host that waited for the body would never answer.
        connection.Send("POST /api/players/login HTTP/1.1\r\nHost: x\r\n" + header + "\r\n\r\n");
        bool closed = false;
        const std::string reply = connection.Receive(5, closed);
        EXPECT_EQ(reply.substr(0, 12), header[0] == 'C' ? "HTTP/1.1 413" : "HTTP/1.1 411") << reply;
        EXPECT_TRUE(closed) << header;
    }
}

}  // namespace
}  // namespace assethost::test
