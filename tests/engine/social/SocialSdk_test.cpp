#include "engine/social/SocialSdk.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/io/SecureStore.h"
#include "engine/net/WebClient.h"
#include "tests/engine/io/TempFolder.h"

namespace {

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
        tight.rlim_cur = static_cast<rlim_t>(held_ + 1);
        setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~NoFreeDescriptors() {
        setrlimit(RLIMIT_NOFILE, &saved_);
        ::close(held_);
    }
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

  private:
    rlimit saved_{};
    int held_ = -1;
};

TEST(SocialSdkTest, ASignInThatCannotListenOnALoopbackPortStillReportsItsFailure) {
    engine::testing::TempFolder folder;
    engine::WebClient web;
    engine::SecureStore credentials(folder / "credentials.json");
    int opened = 0;
    engine::SocialSdk sdk(web, credentials, [&opened](const std::string&) { return ++opened > 0; });
    sdk.Init(LocalConfig(), nullptr, nullptr);
    sdk.BeginFrame();
    ASSERT_TRUE(sdk.IsInitialized());

    int reports = 0;
    engine::SocialLoginResult result;
    {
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
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(sdk.PendingRedirectUri().empty());
}

}  // namespace
