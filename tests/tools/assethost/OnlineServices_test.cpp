#include "tools/assethost/OnlineServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>

#include "tests/tools/assethost/HostTestSupport.h"

namespace assethost::test {
namespace {

using nlohmann::json;

const std::string kVerifier(43, 'v');
const std::string kRedirect = "http://127.0.0.1:5555/callback";

std::string Challenge(const std::string& verifier) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
    return TokenSigner::Base64Url(std::string(reinterpret_cast<const char*>(digest), sizeof digest));
}

std::string Escaped(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string out = escaped;
    curl_free(escaped);
    return out;
}

class ServicesHost {
  public:
    explicit ServicesHost(OnlineServicesOptions options = {})
        : services_(OnlineServices::Open(temp_.Path(), std::move(options))),
          host_(FaultSettings{}, [this](httplib::SSLServer& server) { services_->AddRoutes(server); }) {}

    FetchResult Post(const std::string& path, const std::string& body,
                     std::vector<std::string> headers = {}) const {
        FetchOptions options = Sending("POST", body);
        options.headers = std::move(headers);
        return host_.Get(path, options);
    }
    FetchResult GetWith(const std::string& path, std::vector<std::string> headers) const {
        FetchOptions options;
        options.headers = std::move(headers);
        return host_.Get(path, options);
    }
    // The code that the redirect after Continue carries.
    std::string Code(const std::string& redirect = kRedirect) const {
        const FetchResult decision =
            Post("/oauth/authorize", "client_id=game&redirect_uri=" + Escaped(redirect) +
                                         "&state=s&code_challenge=" + Challenge(kVerifier) +
                                         "&code_challenge_method=S256&account=ada&action=continue");
        const std::string location =
            decision.headers.count("location") ? decision.headers.at("location") : "";
        const size_t at = location.find("code=");
        return at == std::string::npos ? "" : location.substr(at + 5, location.find('&', at) - at - 5);
    }
    FetchResult Exchange(const std::string& code, const std::string& verifier) const {
        return Post("/oauth/token", "grant_type=authorization_code&code=" + code + "&redirect_uri=" +
                                        Escaped(kRedirect) + "&client_id=game&code_verifier=" + verifier);
    }
    std::string GameToken(const std::string& id) const {
        return json::parse(
            Post("/api/players/login", "identifier=P-" + id + "&email=p@x&password=" + id).body)["jwt"];
    }

  private:
    TempDir temp_;
    std::unique_ptr<OnlineServices> services_;
    TestHost host_;
};

TEST(OnlineServices, TheAuthorizationPageRefusesRequestsThatAreNotLoopbackCodeFlowsWithS256) {
    ServicesHost host;
    const std::string good =
        "/oauth/authorize?response_type=code&client_id=game&state=s&code_challenge=" + Challenge(kVerifier) +
        "&code_challenge_method=S256&redirect_uri=";
    EXPECT_EQ(host.GetWith(good + Escaped(kRedirect), {}).status, 200);
    for (const std::string& bad :
         {good + Escaped("https://elsewhere.example/cb"), good + Escaped("http://127.0.0.1.example:80/cb"),
          "/oauth/authorize?client_id=game&code_challenge_method=plain&code_challenge=" + kVerifier +
              "&redirect_uri=" + Escaped(kRedirect)}) {
        const FetchResult reply = host.GetWith(bad, {});
        EXPECT_EQ(reply.status, 400) << bad;
        EXPECT_EQ(reply.body.find("<form"), std::string::npos) << bad;
    }
}

TEST(OnlineServices, ACodeIsTradedOnceAndOnlyWithItsVerifier) {
    ServicesHost host;
    const std::string code = host.Code();
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(host.Exchange(code, std::string(43, 'w')).status, 400);
    // The failed attempt used the code up.
    EXPECT_EQ(host.Exchange(code, kVerifier).status, 400);

    const FetchResult token = host.Exchange(host.Code(), kVerifier);
    ASSERT_EQ(token.status, 200) << token.body;
    const std::string access = json::parse(token.body)["access_token"];
    const json profile =
        json::parse(host.GetWith("/graph/me?fields=id,name,email", {"Authorization: Bearer " + access}).body);
    EXPECT_EQ(profile["id"], "10001");
    EXPECT_EQ(profile["email"], "ada@players.test");
    EXPECT_EQ(host.GetWith("/graph/me", {"Authorization: Bearer " + access + "x"}).status, 401);
    // A game-server token is no access token.
    EXPECT_EQ(host.GetWith("/graph/me", {"Authorization: Bearer " + host.GameToken("10001")}).status, 401);
}

TEST(OnlineServices, TheGameServerRefusesATokenOfAnotherPlayer) {
    ServicesHost host;
    const std::string token = host.GameToken("10001");
    const std::string push = R"({"data":{"models":[],"gamePlayCounter":1},"social_id":"10002"})";
    const std::vector<std::string> headers{"Authorization: Bearer " + token, "Cookie: spotwell sync key1",
                                           "Content-Type: application/json"};

    EXPECT_EQ(host.Post("/api/players/updatePlayerData/10001", push, headers).status, 200);
    const FetchResult other = host.Post("/api/players/updatePlayerData/10002", push, headers);
    EXPECT_EQ(other.status, 401);
    EXPECT_EQ(json::parse(other.body)["statusCode"], 401);
    EXPECT_EQ(host.Post("/api/players/getPlayerData", "social_id=10002", {headers[0]}).status, 401);
    EXPECT_EQ(host.Post("/api/players/getPlayerData", "social_id=10001", {}).status, 401);
}

}  // namespace
}  // namespace assethost::test
