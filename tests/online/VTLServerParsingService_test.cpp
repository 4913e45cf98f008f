/*
 * Exercises the client's login, pull and push against a test host, whose flags make it refuse,
 * fail or stall. A pull or push without a usable token first logs in, stores the token it is given
 * and then sends its request. A refused token leads to one fresh login before the call goes on.
 * The reports count how often a callback ran, and the tests expect exactly one even when the call
 * fails.
 */
#include "online/VTLServerParsingService.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/net/WebClient.h"
#include "online/OnlinePlatform.h"
#include "tests/online/support/ClientBed.h"

namespace onlinetest {
namespace {

using engine::Log;

TEST(VTLServerParsingServiceTest, WithoutATokenLogsInStoresTheTokenAndPullsWithIt) {
    ClientBed bed;
    bed.SignIn();
    // The word "invalid" stands for "no token", so the pull below cannot skip the login.
    ASSERT_EQ(bed.client().ServerToken(), "invalid");
    // Puts progress on the host beforehand; the counter of 4 tells this stored copy from an empty
    // one, whose counter is 0.
    SeedProgress(bed.host, "10001", "Ada Tester", "ada@players.test", R"({"models":[],"gamePlayCounter":4})");

    const PullReport report = bed.Pull();

    EXPECT_EQ(report.reports, 1);
    ASSERT_TRUE(report.data);
    EXPECT_EQ(report.data->gamePlayCounter, 4);
    const std::string token = bed.client().ServerToken();
    EXPECT_NE(token, "invalid");
    // The host accepts the stored token as this player's bearer token.
    EXPECT_NE(HttpRequest(bed.host.Origin() + "/api/players/getPlayerData", bed.host.caFile(),
                          "social_id=10001", false, {"Authorization: Bearer " + token})
                  .body.find("\"gamePlayCounter\":4"),
              std::string::npos);
}

TEST(VTLServerParsingServiceTest, ALoginWithoutTheSignInOfThatPlayerIsRefusedAndStoresNoToken) {
    // Signed out, and signed in as another player than the one the pull is for.
    for (const std::string account : {"", "ben"}) {
        // A new bed for each account, so no sign-in, token or log line carries over from the round
        // before.
        ClientBed bed;
        if (!account.empty()) bed.SignIn(account);
        const PullReport report = bed.Pull();
        EXPECT_EQ(report.reports, 1) << account;
        EXPECT_FALSE(report.data) << account;
        EXPECT_TRUE(Log::Contains("Error : HTTP/1.1 401 Unauthorized")) << account;
        EXPECT_EQ(bed.client().ServerToken(), "invalid") << account;
    }
}

TEST(VTLServerParsingServiceTest, ARefusedTokenIsReplacedThroughOneFreshLoginAndReportedOnce) {
    ClientBed bed;
    bed.SignIn();
    // The host never issued this token, so the first request with it is refused.
    bed.client().SetServerToken("stale-token");

    const PullReport report = bed.Pull();

    // The restart after the new login must stay hidden from the caller, who sees a single report.
    EXPECT_EQ(report.reports, 1);
    ASSERT_TRUE(report.data);
    EXPECT_NE(bed.client().ServerToken(), "stale-token");
    EXPECT_NE(bed.client().ServerToken(), "invalid");
}

TEST(VTLServerParsingServiceTest, TokensThatExpireAtOnceEndThePullAndThePushAsFailuresAfterOneRestart) {
    ClientBed bed({"--token-lifetime-s", "0"});

    const PullReport pull = bed.Pull();
    const PushReport push = bed.Push(ProgressWithCounter(1));

    EXPECT_EQ(pull.reports, 1);
    EXPECT_FALSE(pull.data);
    EXPECT_EQ(push.reports, 1);
    EXPECT_FALSE(push.success);
    EXPECT_EQ(bed.client().ServerToken(), "invalid");
}

// The client goes by the body here and not by the status: a JSON error reply still yields a data
// object, with a counter of 0 and no models. A caller therefore cannot take a non-null result as
// proof that the server had progress for the player.
TEST(VTLServerParsingServiceTest, AServerErrorWithAJsonBodyPullsAnEmptyCopyAndOneWithTextPullsNone) {
    struct Case {
        std::vector<std::string> flags;
        bool expectCopy;
    };
    for (const Case& c : {Case{{"--api-status", "500"}, true}, Case{{"--status", "500"}, false}}) {
        ClientBed bed(c.flags);
        // With a token already set, the pull goes straight to the data request, so the error
        // status is met there and not at a login.
        bed.client().SetServerToken("any");
        const PullReport report = bed.Pull();
        EXPECT_EQ(report.reports, 1) << c.flags[0];
        ASSERT_EQ(report.data != nullptr, c.expectCopy) << c.flags[0];
        if (report.data) {
            EXPECT_EQ(report.data->gamePlayCounter, 0);
            EXPECT_FALSE(report.data->models);
        }
    }
}

TEST(VTLServerParsingServiceTest, ARefusedLoginLogsTheStatusAndFailsWithoutStoringAToken) {
    ClientBed bed({"--refuse-login"});

    const PullReport report = bed.Pull();

    EXPECT_FALSE(report.data);
    EXPECT_TRUE(Log::Contains("Error : HTTP/1.1 400 Bad Request"));
    // The failed login must leave the marker as it was, so that the next call tries to log in
    // again.
    EXPECT_EQ(bed.client().ServerToken(), "invalid");
}

TEST(VTLServerParsingServiceTest, ALoginReplyWithoutATokenIsAFailedLoginAndStoresNothing) {
    ClientBed bed({"--login-without-jwt"});

    // Starts out non-null on purpose: the null check at the end then proves that the callback was
    // handed a null reply, not merely that nothing was assigned.
    std::shared_ptr<VTLUserResponse> login = std::make_shared<VTLUserResponse>();
    bool reported = false;
    bed.client().GetUserToken("10001", "Ada Tester", "ada@players.test",
                              [&](std::shared_ptr<VTLUserResponse> reply) {
                                  reported = true;
                                  login = std::move(reply);
                              });
    bed.world.StepUntil([&] { return reported; });
    const PullReport pull = bed.Pull();

    EXPECT_FALSE(login);
    EXPECT_FALSE(pull.data);
    EXPECT_EQ(bed.client().ServerToken(), "invalid");
}

TEST(VTLServerParsingServiceTest, OfflineTheLoginAndThePullReportBeforeTheCallReturnsWithoutALogLine) {
    ClientBed bed;
    bed.world.SetOnline(false);

    // The callbacks run inside the calls themselves, so the counters are checked straight away
    // without stepping the engine. A caller has to be ready for its callback to run before the
    // call returns.
    int pulls = 0;
    bed.client().ValidateTokenAndGetDataFromServer("10001", "Ada", "a@b", [&](std::shared_ptr<VTLData> data) {
        EXPECT_FALSE(data);
        ++pulls;
    });
    int logins = 0;
    bed.client().GetUserToken("10001", "Ada", "a@b", [&](std::shared_ptr<VTLUserResponse> reply) {
        EXPECT_FALSE(reply);
        ++logins;
    });

    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(logins, 1);
    // Being offline is treated as a normal state: the null results are the only sign of it.
    EXPECT_TRUE(Log::Captured().empty());
}

TEST(VTLServerParsingServiceTest, APushIsStoredAndAPushThatTheServerRefusesReportsFalse) {
    {
        // The inner scope shuts this bed down before the refusing ones start.
        ClientBed stored;
        stored.SignIn();
        EXPECT_TRUE(stored.Push(ProgressWithCounter(6)).success);
        EXPECT_NE(StoredProgressReply(stored.host, "10001", "Ada Tester", "ada@players.test")
                      .find("\"gamePlayCounter\":6"),
                  std::string::npos);
    }

    // Two kinds of refusal, an error status and a host started with a different game cookie, must
    // look the same to the caller.
    for (const std::vector<std::string>& flags :
         {std::vector<std::string>{"--api-status", "500"},
          std::vector<std::string>{"--game-cookie", "other words here"}}) {
        ClientBed refused(flags);
        refused.client().SetServerToken("any");
        const PushReport report = refused.Push(ProgressWithCounter(6));
        EXPECT_EQ(report.reports, 1) << flags[0];
        EXPECT_FALSE(report.success) << flags[0];
    }
}

TEST(VTLServerParsingServiceTest, TheSocialIdIsPercentEncodedInTheUpdatePath) {
    ClientBed bed;
    const std::string base = bed.host.Origin() + "/api/players/updatePlayerData/";
    // Digits, letters and the marks - . _ ~ pass through unchanged.
    EXPECT_EQ(VTLServerParsingService::UpdatePlayerDataUrl("123456789"), base + "123456789");
    EXPECT_EQ(VTLServerParsingService::UpdatePlayerDataUrl("a-b.c_d~e"), base + "a-b.c_d~e");
    // Left as they are, the slash would start a new path segment, the question mark a query and
    // the hash a fragment, and the server would see only part of the id. The hex digits are in
    // upper case here.
    EXPECT_EQ(VTLServerParsingService::UpdatePlayerDataUrl("odd/id?with#marks"),
              base + "odd%2Fid%3Fwith%23marks");

    // The server files the push under the whole id, as the pull finds it.
    bed.SignIn("odd");
    EXPECT_TRUE(
        bed.Push(ProgressWithCounter(3), "odd/id?with#marks", "Odd Tester", "odd@players.test").success);
    const PullReport pull = bed.Pull("odd/id?with#marks", "Odd Tester", "odd@players.test");
    ASSERT_TRUE(pull.data);
    EXPECT_EQ(pull.data->gamePlayCounter, 3);
}

TEST(VTLServerParsingServiceTest, AServerThatNeverAnswersEndsInTheFailurePath) {
    // Replies are held back for 60000 ms, so both calls have to give up by themselves. The token
    // set below keeps a login from being the request that stalls.
    ClientBed bed({"--latency-ms", "60000"}, 1);
    bed.client().SetServerToken("any");

    const PullReport pull = bed.Pull();
    const PushReport push = bed.Push(ProgressWithCounter(1));

    // Giving up counts as an ordinary failure: one report, with no data for the pull and false for
    // the push.
    EXPECT_EQ(pull.reports, 1);
    EXPECT_FALSE(pull.data);
    EXPECT_EQ(push.reports, 1);
    EXPECT_FALSE(push.success);
}

TEST(VTLServerParsingServiceTest, AReplyLargerThanOneMegabyteFails) {
    ClientBed bed;
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before they are requested.
    std::ofstream(bed.folder.Path() / "host-root" / "big.json")
        << std::string(OnlinePlatform::MAX_REPLY_BYTES + 1, ' ');
    // Exactly MAX_REPLY_BYTES is still accepted; the limit is broken by the first byte beyond it.
    std::ofstream(bed.folder.Path() / "host-root" / "fits.json")
        << std::string(OnlinePlatform::MAX_REPLY_BYTES, ' ');
    engine::WebClient& web = OnlinePlatform::Web(*bed.world.engine);

    auto big = web.Get(bed.host.Origin() + "/big.json");
    auto fits = web.Get(bed.host.Origin() + "/fits.json");
    // Both requests run at once, and stepping goes on until the slower one is done.
    bed.world.StepUntil([&] { return big->IsDone() && fits->IsDone(); });

    // An oversized reply is reported as a connection error although the host did answer, so only
    // the error text tells the two apart.
    EXPECT_EQ(big->result(), engine::WebResult::ConnectionError);
    EXPECT_NE(big->error().find("larger than"), std::string::npos);
    EXPECT_EQ(fits->result(), engine::WebResult::Success);
}

}  // namespace
}  // namespace onlinetest
