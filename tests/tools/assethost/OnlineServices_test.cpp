#include "tools/assethost/OnlineServices.h"

#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>

#include "tests/tools/assethost/HostTestSupport.h"
#include "tools/assethost/ProgressCheck.h"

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

class ServicesHost {
  public:
    explicit ServicesHost(OnlineServicesOptions options = {})
        : services_(OnlineServices::Open(temp_.Path(), std::move(options))),
          host_(FaultSettings{}, [this](httplib::Server& server) { services_->AddRoutes(server); }) {}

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
    std::string Origin() const { return host_.Url(""); }
    std::string CaFile() const { return host_.CaFile(); }
    // The token of a test account's game-server login ("ada" is 10001, "ben" 10002).
    std::string GameToken(const std::string& account, const std::string& id) const {
        return GameServerToken(Origin(), CaFile(), account, id);
    }
    FetchResult Push(const std::string& id, const std::string& token, const std::string& dataJson) const {
        return PushProgress(Origin(), CaFile(), id, token, dataJson);
    }
    // The stored progress of a player as the pull answers it; null when there is none.
    json StoredProgress(const std::string& id, const std::string& token) const {
        const json reply = json::parse(
            Post("/api/players/getPlayerData", "social_id=" + id, {"Authorization: Bearer " + token}).body,
            nullptr, false);
        return reply.is_object() && reply["data"].contains("data") ? reply["data"]["data"] : json();
    }
    PlayerStore& Players() { return services_->Players(); }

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
    EXPECT_EQ(host.GetWith("/graph/me", {"Authorization: Bearer " + host.GameToken("ada", "10001")}).status,
              401);
}

TEST(OnlineServices, TheGameServerRefusesATokenOfAnotherPlayer) {
    ServicesHost host;
    const std::string token = host.GameToken("ada", "10001");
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

TEST(OnlineServices, ALoginNeedsTheSignInServicesTokenOfThatPlayer) {
    ServicesHost host;
    const std::string ada = SignInAccessToken(host.Origin(), host.CaFile(), "ada");
    const std::string ben = SignInAccessToken(host.Origin(), host.CaFile(), "ben");
    ASSERT_FALSE(ada.empty());
    // The signature's first character carries six bits of it; its last may carry only padding bits.
    std::string forged = ada;
    char& signature = forged[forged.rfind('.') + 1];
    signature = signature == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string proof;
    };
    for (const Case& c :
         {Case{"no token", ""}, Case{"another player's token", ben}, Case{"a forged token", forged},
          Case{"a game-server token", host.GameToken("ada", "10001")}}) {
        const FetchResult login = GameServerLogin(host.Origin(), host.CaFile(), "10001", c.proof);
        EXPECT_EQ(login.status, 401) << c.what;
        EXPECT_EQ(login.body.find("jwt"), std::string::npos) << c.what;
    }
    const FetchResult login = GameServerLogin(host.Origin(), host.CaFile(), "10001", ada);
    EXPECT_EQ(login.status, 200);
    EXPECT_TRUE(json::parse(login.body).contains("jwt"));
}

json LevelRecord(int level) {
    return {{"level", level},
            {"imgName", "pic"},
            {"imgSource", "test"},
            {"progressStatus", 2},
            {"unlocked", 1},
            {"hintUsed", 0},
            {"hintRemaining", 3},
            {"lifeTaken", 1},
            {"timeSpent", 12.5},
            {"differencesFound", 5},
            {"posFound", json::array({{{"x", 0.25}, {"y", -1.5}, {"z", 0}}})}};
}

std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(OnlineServices, APushThatIsNotTheGamesProgressIsRefusedWholeAndNothingIsStored) {
    ServicesHost host;
    const std::string token = host.GameToken("ada", "10001");
    const json kept = {{"models", {LevelRecord(1), LevelRecord(2)}}, {"gamePlayCounter", 1}};
    ASSERT_EQ(host.Push("10001", token, kept.dump()).status, 200);
    // Fields a record may leave empty, and a progress without a level list, are the game's own forms.
    json emptyFields = LevelRecord(3);
    emptyFields["imgName"] = nullptr;
    emptyFields["posFound"] = nullptr;
    for (const json& good :
         {json{{"models", {emptyFields}}, {"gamePlayCounter", 2}},
          json{{"models", nullptr}, {"gamePlayCounter", 2147483647}}, json{{"gamePlayCounter", 0}}})
        EXPECT_EQ(host.Push("10001", token, good.dump()).status, 200) << good.dump();
    ASSERT_EQ(host.Push("10001", token, kept.dump()).status, 200);

    auto withRecord = [](const std::function<void(json&)>& change) {
        json record = LevelRecord(1);
        change(record);
        return json{{"models", {record}}, {"gamePlayCounter", 5}}.dump();
    };
    const std::vector<std::string> refused{
        R"({"models":[1,2,"x"],"gamePlayCounter":5})",
        R"({"models":[],"gamePlayCounter":18446744073709551615})",
        R"({"models":[],"gamePlayCounter":-5})",
        R"({"models":[],"gamePlayCounter":2147483648})",
        R"({"models":[],"gamePlayCounter":1.5})",
        R"({"models":[],"gamePlayCounter":"5"})",
        R"({"models":{},"gamePlayCounter":5})",
        R"({"models":[],"gamePlayCounter":5,"extra":1})",
        R"({"models":[]})",
        R"({"models":[)" + Nested(30000) + R"(],"gamePlayCounter":5})",
        json{{"models", std::vector<json>(kMaxLevelRecords + 1, LevelRecord(1))}, {"gamePlayCounter", 5}}
            .dump(),
        withRecord([](json& r) { r["level"] = 0; }),
        withRecord([](json& r) { r["progressStatus"] = 3; }),
        withRecord([](json& r) { r["unlocked"] = 2; }),
        withRecord([](json& r) { r["hintUsed"] = -1; }),
        withRecord([](json& r) { r["lifeTaken"] = 1.5; }),
        withRecord([](json& r) { r["timeSpent"] = -1; }),
        withRecord([](json& r) { r["timeSpent"] = 1e300; }),
        withRecord([](json& r) { r["imgName"] = 7; }),
        withRecord([](json& r) {
            r["posFound"] = json::array({1, 2});
        }),
        withRecord([](json& r) {
            r["posFound"] = json::array({{{"x", 1}, {"y", 2}}});
        }),
        withRecord([](json& r) { r.erase("differencesFound"); }),
        withRecord([](json& r) { r["secret"] = "x"; }),
    };
    for (const std::string& data : refused)
        EXPECT_EQ(host.Push("10001", token, data).status, 400) << data.substr(0, 120);
    EXPECT_EQ(host.StoredProgress("10001", token), kept);
}

TEST(OnlineServices, TextAfterANulFollowingTheBodyIsRefused) {
    ServicesHost host;
    const std::string token = host.GameToken("ada", "10001");
    FetchOptions push = Sending("POST", std::string(R"({"data":{"gamePlayCounter":1},"social_id":"10001"})") +
                                            std::string(1, '\0') + R"({"data":{"gamePlayCounter":9}})");
    push.headers = {"Authorization: Bearer " + token, "Cookie: spotwell sync key1",
                    "Content-Type: application/json"};
    push.caFile = host.CaFile();
    EXPECT_EQ(Fetch(host.Origin() + "/api/players/updatePlayerData/10001", push).status, 400);
    EXPECT_TRUE(host.StoredProgress("10001", token).is_null());
}

TEST(OnlineServices, ABodyOverTheLimitIsRefusedBeforeTheTokenIsLookedAt) {
    ServicesHost host;
    const std::string path = "/api/players/updatePlayerData/10001";
    const std::string json = "Content-Type: application/json";
    EXPECT_EQ(host.Post(path, std::string(900 * 1024, ' '), {json}).status, 401);
    EXPECT_EQ(host.Post(path, std::string(kMaxBodyBytes + 1, ' '), {json}).status, 413);
    // A chunked body announces no length to refuse it by, so a body must announce one.
    EXPECT_EQ(host.Post(path, "{}", {json, "Transfer-Encoding: chunked"}).status, 411);
    EXPECT_EQ(
        host.Post(path, std::string(2 * kMaxBodyBytes, ' '), {json, "Transfer-Encoding: chunked"}).status,
        411);
}

}  // namespace
}  // namespace assethost::test
