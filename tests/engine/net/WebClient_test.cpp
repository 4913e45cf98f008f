/*
 * Drives the web client against real servers: the asset host over TLS, started with fault flags
 * where a test needs them, a plain HTTP server in this process, and bare sockets. A request is
 * queued by the call that creates it and moves on only while the client is pumped, which Await
 * does until it is done. The tests then read the outcome from the request: a reply with an error
 * status is a ProtocolError, while broken transfers, exceeded limits and refused addresses are a
 * ConnectionError.
 */
#include "engine/net/WebClient.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/Log.h"
#include "tests/engine/net/HostProcess.h"
#include "tests/engine/net/LocalServer.h"

namespace engine {
namespace {

using test::Bytes;
using test::HostProcess;
using test::LocalServer;

// A guard against a hung test, not a speed goal.
void Await(WebClient& client, const std::shared_ptr<WebRequest>& request, int seconds = 30) {
    // The assertion below leaves only this helper, so after a timeout the calling test goes on to
    // its own checks.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) client.WaitAndPump(20);
    ASSERT_TRUE(request->IsDone()) << request->url();
}

// The factor 131 is odd, so 256 bytes in a row take 256 different values, and the shifted index
// varies this from block to block: byte 0 is 0 and byte 256 is 1. A lost or misplaced block
// therefore shows up when the data is compared.
Bytes Pattern(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>((i * 131) ^ (i >> 8));
    return bytes;
}

// The host's certificate comes from its own CA, so a client without this file refuses the
// connection.
WebClientOptions TrustingHost(const HostProcess& host) {
    WebClientOptions options;
    options.extraCaFile = host.caFile();
    return options;
}

// A loopback port nothing listens on: one the system handed out, then let go.
int ClosedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which makes bind pick a free one; getsockname then reads back which one it
    // was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

// These tests share one host, started once for the suite, because starting a process for each
// would be slow. Tests that need faults start their own host, as the flags are given at start.
class WebClientTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        Log::SetEcho(false);
        host_ = new HostProcess();
        host_->Serve("uploads/file.bin", Pattern(300 * 1024));
    }
    static void TearDownTestSuite() {
        delete host_;
        host_ = nullptr;
    }
    static HostProcess* host_;
};
// A pointer, so that the host starts and ends with the suite's set-up and tear-down and not with
// the program's static objects.
HostProcess* WebClientTest::host_ = nullptr;

TEST_F(WebClientTest, GetsAFileOverVerifiedTls) {
    WebClient client(TrustingHost(*host_));
    auto request = client.Get(host_->Url("/uploads/file.bin"));
    // Get only queues the request: before the first pump it is neither done nor has it any
    // progress.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->downloadProgress(), 0.0f);
    Await(client, request);
    EXPECT_EQ(request->result(), WebResult::Success) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->data(), Pattern(300 * 1024));
    EXPECT_EQ(request->downloadProgress(), 1.0f);
    // A finished request leaves the client's count, although the test still holds it.
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST_F(WebClientTest, HeadAsksWithoutTheBody) {
    WebClient client(TrustingHost(*host_));
    auto found = client.Head(host_->Url("/uploads/file.bin"));
    auto missing = client.Head(host_->Url("/uploads/none.bin"));
    Await(client, found);
    Await(client, missing);
    EXPECT_EQ(found->result(), WebResult::Success);
    EXPECT_TRUE(found->data().empty());
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    // The length a HEAD reply announces is no body, so the reply limit does not apply to it.
    host_->Serve("uploads/large.bin", Pattern(3 << 20));
    // The file is 3 MiB, twice the size that a Get without a limit of its own refuses in
    // AReplyPastItsLimitFailsAndKeepsNothing.
    auto large = client.Head(host_->Url("/uploads/large.bin"));
    Await(client, large);
    EXPECT_EQ(large->result(), WebResult::Success) << large->error();
}

TEST_F(WebClientTest, AnUnknownAuthorityIsANetworkError) {
    // Default options know nothing of the host's CA, so the address that succeeds in the tests
    // above fails here while TLS is being set up.
    WebClient client;
    auto request = client.Get(host_->Url("/uploads/file.bin"));
    Await(client, request);
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    EXPECT_TRUE(request->data().empty());
}

// A caller that logs a failure once and counts its repeats needs one failure to read the same each time.
TEST_F(WebClientTest, ARefusedConnectionReadsTheSameEveryTime) {
    WebClient client;
    const std::string closed = "https://127.0.0.1:" + std::to_string(ClosedPort()) + "/a";
    auto first = client.Get(closed);
    Await(client, first);
    for (int attempt = 0; attempt < 3; ++attempt) {
        auto again = client.Get(closed);
        Await(client, again);
        EXPECT_EQ(again->result(), WebResult::ConnectionError);
        EXPECT_EQ(again->error(), first->error());
    }
    // The second check keeps the elapsed time out of the message, since a figure in ms would
    // differ from one attempt to the next.
    EXPECT_NE(first->error().find("Couldn't connect"), std::string::npos) << first->error();
    EXPECT_EQ(first->error().find(" ms"), std::string::npos) << first->error();
}

TEST_F(WebClientTest, StatusFromFourHundredIsAnHttpErrorWithItsStatusLine) {
    WebClient client(TrustingHost(*host_));
    auto request = client.Get(host_->Url("/uploads/missing.hd"));
    Await(client, request);
    // A reply did arrive, so this is a ProtocolError with its status code and not a
    // ConnectionError.
    EXPECT_EQ(request->result(), WebResult::ProtocolError);
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
}

TEST(WebClient, InjectedStatusesGiveTheirStatusLines) {
    Log::SetEcho(false);
    for (const char* status : {"500", "503"}) {
        HostProcess host({"--status", status});
        WebClient client(TrustingHost(host));
        auto request = client.Get(host.Url("/anything"));
        Await(client, request);
        EXPECT_EQ(request->result(), WebResult::ProtocolError);
        EXPECT_EQ(request->error(),
                  std::string("HTTP/1.1 ") + status +
                      (std::string(status) == "500" ? " Internal Server Error" : " Service Unavailable"));
    }
}

TEST(WebClient, ABodyShorterThanAnnouncedIsANetworkError) {
    Log::SetEcho(false);
    // Both faults cut a 102400-byte file at 5000 bytes. The part that arrived must not pass for a
    // whole file, so the request may not end in success.
    for (const char* fault : {"--truncate-bytes", "--drop-after-bytes"}) {
        HostProcess host({fault, "5000"});
        host.Serve("a.bin", Pattern(100 * 1024));
        WebClient client(TrustingHost(host));
        auto request = client.Get(host.Url("/a.bin"));
        Await(client, request);
        EXPECT_EQ(request->result(), WebResult::ConnectionError) << fault;
        EXPECT_FALSE(request->error().empty()) << fault;
    }
}

TEST(WebClient, ATricklingHostEndsInANetworkError) {
    Log::SetEcho(false);
    // Even read as kilobytes, 2 per second would need 32 s for this file, longer than Await
    // allows. The test can pass only if the one-second stall window ends the request.
    HostProcess host({"--bandwidth-kbps", "2"});
    host.Serve("slow.bin", Pattern(64 * 1024));
    WebClientOptions options = TrustingHost(host);
    options.stallSeconds = 1;
    WebClient client(options);
    auto request = client.Get(host.Url("/slow.bin"));
    Await(client, request);
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
}

// The body of a request counts as moved bytes, but it must not keep a host that never answers
// above the stall limit beyond one window after it was sent.
TEST(WebClient, APostToAHostThatNeverAnswersStallsAfterItsWindow) {
    Log::SetEcho(false);
    // The reply would take a minute and Await gives up after 10 s, so only the stall limit can end
    // the request in time.
    HostProcess host({"--latency-ms", "60000"});
    WebClientOptions options = TrustingHost(host);
    // At 1 byte per second nearly any traffic counts as progress, so what ends the request is the
    // silence after the form has been sent.
    options.stallBytesPerSecond = 1;
    options.stallSeconds = 1;
    WebClient client(options);
    auto request = client.PostForm(host.Url("/api/players/login"),
                                   {{"identifier", "Ada Tester-10001"}, {"email", "ada@players.test"}});
    Await(client, request, 10);
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    // Checking the text shows that the stall limit ended the request, and not some other network
    // error.
    EXPECT_NE(request->error().find("moved under 1 bytes per second for 1 s"), std::string::npos)
        << request->error();
}

// Just above the stall limit a transfer would run for ever; the average over a window ends it.
TEST(WebClient, AHostTricklingAboveTheStallLimitFailsOnTheAverageFloor) {
    Log::SetEcho(false);
    // In a window of 2 s the host sends about 2200 bytes where the floor asks for 32768. Without
    // the floor the 64 KiB would take about a minute, well past the 10 s given to Await.
    HostProcess host({"--trickle-bytes-per-second", "1100"});
    host.Serve("slow.bin", Pattern(64 * 1024));
    WebClientOptions options = TrustingHost(host);
    options.averageBytesPerSecond = 16 * 1024;
    options.averageSeconds = 2;
    WebClient client(options);
    auto request = client.Get(host.Url("/slow.bin"));
    Await(client, request, 10);
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    EXPECT_NE(request->error().find("averaged under 16384 bytes per second"), std::string::npos)
        << request->error();
    // Progress falls back to 0 on failure, although some bytes had arrived.
    EXPECT_EQ(request->downloadProgress(), 0.0f);
}

// An announced length past the limit fails before the body; an unannounced one (chunks) as the
// count passes it. Either way nothing of the reply is kept.
TEST(WebClient, AReplyPastItsLimitFailsAndKeepsNothing) {
    Log::SetEcho(false);
    struct Case {
        std::vector<std::string> flags;
        uint64_t limit;
    };
    // A limit of 0 stands for the client's default, which the 1.5 MiB file exceeds. The second
    // case sets 2 MiB (2097152 bytes) against a reply of 50000000 bytes.
    for (const Case& c : {Case{{}, 0}, Case{{"--oversize-bytes", "50000000"}, 2u << 20}}) {
        HostProcess host(c.flags);
        host.Serve("big.bin", Pattern(1536 * 1024));
        WebClient client(TrustingHost(host));
        auto request = client.Get(host.Url("/big.bin"), {}, c.limit);
        Await(client, request);
        EXPECT_EQ(request->result(), WebResult::ConnectionError);
        EXPECT_NE(request->error().find("is larger than the limit of"), std::string::npos)
            << request->error();
        EXPECT_TRUE(request->data().empty());
        // The count of received bytes may not pass the limit either: at most 1048576 in the first
        // case and 2097152 in the second.
        EXPECT_LE(request->downloadedBytes(), c.limit == 0 ? 1u << 20 : c.limit);
    }
}

// A socket that listens but never accepts: the TCP handshake completes, TLS never does.
TEST(WebClient, AHostThatNeverAnswersEndsInANetworkError) {
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The system completes TCP connections for a listening socket by itself, up to the backlog, so
    // the client gets as far as TLS without an accept.
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);

    WebClientOptions options;
    // The connect timeout has to cover the TLS handshake as well, since the TCP part succeeds
    // here.
    options.connectTimeoutSeconds = 1;
    WebClient client(options);
    auto request = client.Get("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x");
    Await(client, request);
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    ::close(listener);
}

TEST_F(WebClientTest, ReportsProgressWhileDownloading) {
    // The slowed host spreads the body over many pumps, so that values strictly between 0 and 1
    // can be seen.
    HostProcess slow({"--bandwidth-kbps", "4000"});
    slow.Serve("b.bin", Pattern(400 * 1024));
    WebClient client(TrustingHost(slow));
    auto request = client.Get(slow.Url("/b.bin"));
    float last = 0;
    bool sawPart = false;
    while (!request->IsDone()) {
        client.WaitAndPump(20);
        float progress = request->downloadProgress();
        // Progress may stand still between two pumps but must not go back.
        EXPECT_GE(progress, last);
        sawPart = sawPart || (progress > 0 && progress < 1);
        last = progress;
    }
    EXPECT_TRUE(sawPart);
    EXPECT_EQ(request->result(), WebResult::Success);
}

TEST_F(WebClientTest, AbortEndsARequestAsANetworkError) {
    HostProcess slow({"--latency-ms", "2000"});
    WebClient client(TrustingHost(slow));
    auto request = client.Get(slow.Url("/x"));
    // One pump gets the request going, and the latency of 2 s keeps it unanswered, so the abort
    // meets a request in flight.
    client.Pump();
    client.Abort(request);
    Await(client, request);
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebClientTest, RequestsStillRunningEndWhenTheClientGoes) {
    // Declared outside the block so that it outlives the client. Locals go in reverse order, so
    // the client is destroyed while the host still runs, and it is the client that has to mark the
    // request as done; otherwise a holder would wait for ever.
    std::shared_ptr<WebRequest> request;
    {
        HostProcess slow({"--latency-ms", "2000"});
        WebClient client(TrustingHost(slow));
        request = client.Get(slow.Url("/x"));
        client.Pump();
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->result(), WebResult::ConnectionError);
}

TEST(WebClient, RefusesAddressesOutsideTheWebAndThePackagedFolders) {
    test::TempFolder temp;
    test::WriteBytes(temp.Path() / "packaged" / "AssetBundles" / "a.hd", test::ToBytes("inside"));
    test::WriteBytes(temp.Path() / "secret.txt", test::ToBytes("outside"));
    WebClientOptions options;
    options.fileRoots = {(temp.Path() / "packaged/").string()};
    WebClient client(options);
    const std::string base = "file://" + temp.Path().string();

    auto inside = client.Get(base + "/packaged/AssetBundles/a.hd");
    // %42 is "B", so this names the same file as the line above: the path is decoded before the
    // file is opened.
    auto escaped = client.Get(base + "/packaged/Asset%42undles/a.hd");
    Await(client, inside);
    Await(client, escaped);
    EXPECT_EQ(inside->result(), WebResult::Success) << inside->error();
    EXPECT_EQ(inside->text(), "inside");
    EXPECT_EQ(escaped->text(), "inside");

    // Covers leaving the folder directly, with plain "..", and with dots and slash escaped; then a
    // zero byte, a query, a file address naming another host, and schemes other than the web's.
    for (const std::string& refused :
         {base + "/secret.txt", base + "/packaged/../secret.txt", base + "/packaged/%2e%2e/secret.txt",
          base + "/packaged/%2E%2E%2Fsecret.txt", base + "/packaged/a.hd%00", base + "/packaged/a.hd?x",
          std::string("file://otherhost/etc/passwd"), std::string("ftp://127.0.0.1/a"),
          std::string("gopher://x/")}) {
        auto request = client.Get(refused);
        // Refused inside Get itself, so the request is done without a pump.
        EXPECT_TRUE(request->IsDone()) << refused;
        EXPECT_EQ(request->result(), WebResult::ConnectionError) << refused;
        // The message repeats the address as it was given, with its escapes.
        EXPECT_EQ(request->error(), "Address not allowed: " + refused);
    }
    // Without any roots even the file that was read above is refused.
    WebClient noRoots;
    EXPECT_EQ(noRoots.Get(base + "/packaged/AssetBundles/a.hd")->result(), WebResult::ConnectionError);
}

TEST_F(WebClientTest, FollowsRedirectsToHttpsOnly) {
    const std::string target = host_->Url("/uploads/file.bin");
    // Both redirects start from plain HTTP. The /plain route really answers, so a client that
    // followed the second redirect would give itself away by the text "plain".
    LocalServer server([&](httplib::Server& routes) {
        routes.Get("/to-https",
                   [&](const httplib::Request&, httplib::Response& reply) { reply.set_redirect(target); });
        routes.Get("/to-http",
                   [](const httplib::Request&, httplib::Response& reply) { reply.set_redirect("/plain"); });
        routes.Get("/plain", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content("plain", "text/plain");
        });
    });
    // The client needs the host's CA file because the first redirect ends at the host's TLS
    // address.
    WebClient client(TrustingHost(*host_));
    auto toHttps = client.Get(server.Url("/to-https"));
    auto toHttp = client.Get(server.Url("/to-http"));
    Await(client, toHttps);
    Await(client, toHttp);
    EXPECT_EQ(toHttps->result(), WebResult::Success) << toHttps->error();
    EXPECT_EQ(toHttps->data().size(), 300u * 1024);
    EXPECT_EQ(toHttp->result(), WebResult::ConnectionError);
    EXPECT_NE(toHttp->text(), "plain");
}

TEST(WebClient, PostsFormsAndJsonWithHeaders) {
    LocalServer server([](httplib::Server& routes) {
        routes.Post("/echo", [](const httplib::Request& request, httplib::Response& reply) {
            // The reply joins content type, authorization and body with "|", so a request without
            // an Authorization header shows as "||".
            reply.set_content(request.get_header_value("Content-Type") + "|" +
                                  request.get_header_value("Authorization") + "|" + request.body,
                              "text/plain");
        });
    });
    WebClient client;
    // Form encoding writes a space as "+", not as %20, and escapes "&" and "@": "a b&c" becomes
    // "a+b%26c". An unescaped "&" would begin a new field.
    auto form = client.PostForm(server.Url("/echo"), {{"identifier", "a b&c"}, {"email", "p@x.org"}});
    auto json = client.PostJson(server.Url("/echo"), R"({"social_id":"7"})", {{"Authorization", "Bearer t"}});
    Await(client, form);
    Await(client, json);
    EXPECT_EQ(form->text(), "application/x-www-form-urlencoded||identifier=a+b%26c&email=p%40x.org");
    EXPECT_EQ(json->text(), R"(application/json|Bearer t|{"social_id":"7"})");
}

}  // namespace
}  // namespace engine
