#include "tools/assethost/TokenSigner.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/tools/assethost/HostTestSupport.h"

namespace assethost::test {
namespace {

using std::chrono::seconds;

TEST(TokenSigner, AcceptsOnlyItsOwnUnexpiredTokensForTheirAudience) {
    const TokenSigner signer(std::string(32, 'k'));
    const TokenSigner other(std::string(32, 'o'));
    const std::string token = signer.Issue("10001", "game-server", seconds(60));
    ASSERT_EQ(signer.Verify(token, "game-server"), "10001");

    const size_t first = token.find('.');
    const size_t last = token.rfind('.');
    const std::string otherPlayer =
        token.substr(0, first + 1) +
        TokenSigner::Base64Url(R"({"aud":"game-server","exp":9999999999,"sub":"10002"})") +
        token.substr(last);
    const std::string forged = token.substr(0, last + 1) + TokenSigner::Base64Url(std::string(32, 'x'));
    struct Case {
        const char* what;
        std::string token;
        const TokenSigner& by;
        std::string audience;
    };
    for (const Case& c :
         {Case{"other key", token, other, "game-server"},
          Case{"claims changed", otherPlayer, signer, "game-server"},
          Case{"other audience", token, signer, "social-graph"},
          Case{"forged signature", forged, signer, "game-server"},
          Case{"expired", signer.Issue("10001", "game-server", seconds(0)), signer, "game-server"},
          Case{"not a token", "invalid", signer, "game-server"}, Case{"empty", "", signer, "game-server"}}) {
        EXPECT_FALSE(c.by.Verify(c.token, c.audience)) << c.what;
    }
}

TEST(TokenSigner, KeepsItsKeyOwnerOnlyAcrossLoads) {
    TempDir folder;
    const auto keyFile = folder.Path() / "state" / "token-key";
    const std::optional<TokenSigner> first = TokenSigner::LoadOrCreate(keyFile);
    ASSERT_TRUE(first);
    const std::string token = first->Issue("10001", "game-server", seconds(60));

    const std::optional<TokenSigner> second = TokenSigner::LoadOrCreate(keyFile);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Verify(token, "game-server"), "10001");
    struct stat info {};
    ASSERT_EQ(::stat(keyFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace assethost::test
