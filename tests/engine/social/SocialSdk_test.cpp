/*
 * Runs sign-ins through SocialSdk and checks that each one reports its result exactly once,
 * whether listening fails, a token arrives, the browser fails or the player cancels. Each test
 * passes in an opener callback that takes the browser's place and records what it is given. Init
 * and one BeginFrame come before the first login, and results are checked after further BeginFrame
 * calls. The successful path takes the redirect address and state from the opened URL, plays the
 * browser's visit to it, and pumps frames until the token reply has been handled.
 */
#include "engine/social/SocialSdk.h"

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/io/SecureStore.h"
#include "engine/net/WebClient.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/support/AddressSanitizer.h"

namespace {

// Returns the value still percent-encoded, or an empty string when the name is missing. The search
// includes the leading "&", so a parameter directly after "?" is not found.
std::string QueryValue(const std::string& url, const std::string& name) {
    const size_t at = url.find("&" + name + "=");
    if (at == std::string::npos) return {};
    // The 2 counts the "&" and the "=": for "state" found at 10, the value starts at 17.
    const size_t start = at + name.size() + 2;
    // For the last parameter find returns npos, and the huge count that results makes substr run
    // to the end of the string.
    return url.substr(start, url.find('&', start) - start);
}

// The false keeps a "+" as it is instead of turning it into a space.
std::string Unescaped(const std::string& text) { return httplib::detail::decode_url(text, false); }

// Every address is on the loopback, so no request leaves the machine; a test that needs an answer
// replaces the URL with its own server's.
engine::SocialConfig LocalConfig() {
    engine::SocialConfig config;
    config.appId = "test-app";
    config.authorizeUrl = "https://127.0.0.1:9/oauth/authorize";
    config.tokenUrl = "https://127.0.0.1:9/oauth/token";
    config.graphUrl = "https://127.0.0.1:9/graph/";
    return config;
}

// While it lives, the process can open no new file or socket.
class NoFreeDescriptors {
  public:
    NoFreeDescriptors() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        // The lowest free descriptor; with it taken and the limit just above it, none is left.
        held_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        rlimit tight = saved_;
        // The soft limit is one above the highest number allowed. If 0 to 6 are taken, open
        // returns 7, the limit becomes 8, and the next open fails. The hard limit stays as it was,
        // so the destructor may raise the soft one again.
        tight.rlim_cur = static_cast<rlim_t>(held_ + 1);
        setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~NoFreeDescriptors() {
        setrlimit(RLIMIT_NOFILE, &saved_);
        ::close(held_);
    }
    // A copy would close the same descriptor twice.
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

  private:
    rlimit saved_{};
    int held_ = -1;
};

TEST(SocialSdkTest, ASignInThatCannotListenOnALoopbackPortStillReportsItsFailure) {
#if defined(SPOTWELL_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the sanitizers need free descriptors to check memory, and this test uses them all up";
#endif
    engine::testing::TempFolder folder;
    engine::WebClient web;
    engine::SecureStore credentials(folder / "credentials.json");
    // Counts the opener's calls; the opener accepts each one, so an unwanted call shows up here
    // and not as a browser failure.
    int opened = 0;
    engine::SocialSdk sdk(web, credentials,
                          [&opened](const std::string&, std::function<void()>) { return ++opened > 0; });
    sdk.Init(LocalConfig(), nullptr, nullptr);
    sdk.BeginFrame();
    ASSERT_TRUE(sdk.IsInitialized());

    int reports = 0;
    engine::SocialLoginResult result;
    {
        // Created after the folder, client and store, and gone before the next frame, so only the
        // login call runs without descriptors.
        NoFreeDescriptors exhausted;
        sdk.LogInWithReadPermissions({"public_profile"}, [&](const engine::SocialLoginResult& answer) {
            ++reports;
            result = answer;
        });
    }
    sdk.BeginFrame();

    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(result.cancelled);
    EXPECT_FALSE(result.error.empty());
    // Without a port to come back to, the sign-in must end before any page is opened.
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(sdk.PendingRedirectUri().empty());
}

// A provider whose token reply carries the account id as a JSON number.
TEST(SocialSdkTest, ATokenReplyWithANumericAccountIdSignsTheAccountIn) {
    const std::string reply = R"({"access_token":"numeric-id-token","expires_in":3600,"user_id":10001})";
    engine::test::LocalServer provider([&reply](httplib::Server& routes) {
        routes.Post("/oauth/token", [reply](const httplib::Request&, httplib::Response& response) {
            response.set_content(reply, "application/json");
        });
    });

    engine::testing::TempFolder folder;
    engine::WebClient web;
    engine::SecureStore credentials(folder / "credentials.json");
    std::string opened;
    engine::SocialSdk sdk(web, credentials, [&opened](const std::string& url, std::function<void()>) {
        opened = url;
        return true;
    });
    engine::SocialConfig config = LocalConfig();
    config.tokenUrl = provider.Url("/oauth/token");
    sdk.Init(config, nullptr, nullptr);
    sdk.BeginFrame();

    int reports = 0;
    engine::SocialLoginResult result;
    sdk.LogInWithReadPermissions({"public_profile"}, [&](const engine::SocialLoginResult& answer) {
        ++reports;
        result = answer;
    });
    // The browser's part: the provider sends it back to the game's loopback address with a code.
    const std::string redirect = Unescaped(QueryValue(opened, "redirect_uri"));
    ASSERT_FALSE(redirect.empty());
    // The client takes just scheme, host and port, so the path is cut off here and given in the
    // request.
    httplib::Client browser(redirect.substr(0, redirect.find("/callback")));
    // The state goes back unchanged, as OAuth requires of the provider; it is still encoded and
    // fits into the query as it is.
    ASSERT_TRUE(browser.Get("/callback?code=c0de&state=" + QueryValue(opened, "state")));
    // Bounds the wait, so a report that does not come fails the count below instead of hanging the
    // test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (reports == 0 && std::chrono::steady_clock::now() < deadline) {
        sdk.BeginFrame();
        web.WaitAndPump(5);
    }

    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(result.error.empty()) << result.error;
    // Must hold before the next line dereferences the token.
    ASSERT_TRUE(sdk.CurrentAccessToken());
    EXPECT_EQ(sdk.CurrentAccessToken()->userId, "10001");
}

// A browser that gives up after starting (its opener ends with an error), and a player who
// cancels: each ends the sign-in once, and a late word from an ended sign-in's browser is ignored.
TEST(SocialSdkTest, ABrowserThatFailsOrACancelEndsTheSignInOnce) {
    engine::testing::TempFolder folder;
    engine::WebClient web;
    engine::SecureStore credentials(folder / "credentials.json");
    // Keeps the failure callback of each sign-in, oldest first, so that it can be called after its
    // sign-in has ended.
    std::vector<std::function<void()>> browserFailed;
    engine::SocialSdk sdk(web, credentials, [&](const std::string&, std::function<void()> failed) {
        browserFailed.push_back(std::move(failed));
        return true;
    });
    sdk.Init(LocalConfig(), nullptr, nullptr);
    sdk.BeginFrame();

    std::vector<engine::SocialLoginResult> results;
    const auto logIn = [&] {
        sdk.LogInWithReadPermissions(
            {"public_profile"}, [&](const engine::SocialLoginResult& answer) { results.push_back(answer); });
    };
    logIn();
    ASSERT_FALSE(sdk.PendingRedirectUri().empty());
    browserFailed.back()();
    sdk.BeginFrame();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].cancelled);
    EXPECT_EQ(results[0].error, "The browser could not open the sign-in page");
    EXPECT_TRUE(sdk.PendingRedirectUri().empty());

    logIn();
    EXPECT_TRUE(sdk.CancelLogin());
    EXPECT_FALSE(sdk.CancelLogin()) << "nothing left to cancel";
    // The front callback belongs to the sign-in that failed, the back one to the sign-in just
    // cancelled; neither may add a third result.
    browserFailed.front()();
    browserFailed.back()();
    sdk.BeginFrame();
    ASSERT_EQ(results.size(), 2u);
    // A cancel is told apart from a failure by this flag together with an empty error.
    EXPECT_TRUE(results[1].cancelled);
    EXPECT_EQ(results[1].error, "");
}

}  // namespace
