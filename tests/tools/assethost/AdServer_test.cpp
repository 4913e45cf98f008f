/*
 * Checks the ad server through real requests to a test host, using a small catalogue written to a
 * temporary folder. AdHost joins the three: it hands the server its faults, adds its routes to the
 * host and turns replies into JSON. The tests cover flag parsing, the choice of personalised
 * creatives, faults made on request and the single use of a reward. Most lookups name a default
 * that is the opposite of the expected value, so a missing field fails the test instead of passing
 * unseen.
 */
#include "tools/assethost/AdServer.h"

#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/tools/assethost/HostTestSupport.h"

namespace assethost::test {
namespace {

// A catalogue of one personalised and one general creative per banner size, and one interstitial.
const char* kCatalogue = R"({"creatives": [
  {"id": "smart-general", "type": "banner", "size": "smart", "file": "a.png", "personalised": false},
  {"id": "smart-personal", "type": "banner", "size": "smart", "file": "b.png", "personalised": true},
  {"id": "wide-general", "type": "banner", "size": "leaderboard", "file": "c.png", "personalised": false},
  {"id": "full", "type": "static_interstitial", "file": "d.png", "personalised": false},
  {"id": "clip", "type": "rewarded_video_interstitial", "file": "e.png", "frames": 12, "columns": 4}
]})";

class AdHost {
  public:
    explicit AdHost(AdServerFaults faults = {})
        : ads_(std::move(faults)),
          host_({}, [this](httplib::Server& server) { ads_.AddRoutes(server, catalogueRoot_.Path()); }) {
        // Written in the body, after every member is built, so nothing that runs during the host's
        // construction can have read the catalogue yet.
        WriteFile(catalogueRoot_.Path() / "ads" / "creatives.json", kCatalogue);
    }

    nlohmann::json Get(const std::string& path, long expectedStatus = 200) const {
        const FetchResult result = host_.Get(path, Trusting(host_.CaFile()));
        EXPECT_EQ(result.status, expectedStatus) << path << ": " << result.body;
        // With exceptions turned off, a body that is not JSON becomes a discarded value instead of
        // throwing at this point.
        return nlohmann::json::parse(result.body, nullptr, false);
    }
    // Leaves the status unchecked: the callers judge a reward by the reply's valid field alone.
    nlohmann::json Post(const std::string& path, const std::string& body) const {
        FetchOptions options = Sending("POST", body);
        options.caFile = host_.CaFile();
        return nlohmann::json::parse(Fetch(host_.Url(path), options).body, nullptr, false);
    }

  private:
    // The order matters: the callback given to host_ uses ads_ and catalogueRoot_, so both must be
    // built before it. Destruction runs in reverse, so the host goes first, while what its routes
    // refer to still exists.
    TempDir catalogueRoot_;
    AdServer ads_;
    TestHost host_;
};

TEST(AdServer, TakesItsOwnFlagsOutOfTheCommandLine) {
    std::vector<std::string> arguments{"--root",
                                       "x",
                                       "--ad-no-fill",
                                       "banner,static_interstitial",
                                       "--ad-fail-config=2",
                                       "--port",
                                       "0",
                                       "--ad-video-seconds",
                                       "3"};
    // The list is changed in place: the server's flags go, with their values, whether written as
    // two words or with an equals sign, and the rest keep their order.
    const AdServer ads(arguments);
    EXPECT_EQ(ads.error(), "");
    EXPECT_EQ(arguments, (std::vector<std::string>{"--root", "x", "--port", "0"}));
    EXPECT_EQ(ads.faults().noFill, (std::set<std::string>{"banner", "static_interstitial"}));
    EXPECT_EQ(ads.faults().failConfig, 2);
    EXPECT_EQ(ads.faults().videoSeconds, 3);

    // One bad input each: a negative number, a zero length, an empty list and an unknown flag. The
    // loop copies each list because the constructor needs one it may change.
    for (std::vector<std::string> bad : {std::vector<std::string>{"--ad-latency-ms", "-5"},
                                         {"--ad-video-seconds", "0"},
                                         {"--ad-no-fill="},
                                         {"--ad-bogus", "1"}}) {
        const AdServer refused(bad);
        EXPECT_NE(refused.error(), "") << bad.front();
    }
}

TEST(AdServer, GivesPersonalisedCreativesOnlyWithConsentAndNeverToAnAgeRestrictedUser) {
    const AdHost host;
    struct Case {
        const char* privacy;
        bool personalised;
    };
    // The first three rows show that the age restriction outweighs consent and that gdpr=1 needs
    // consent=1. With gdpr=0 the creative is allowed though consent is 2, but with all three at 2
    // it is held back.
    for (const Case& c : {Case{"gdpr=1&consent=1&age_restricted=1", false},
                          {"gdpr=1&consent=0&age_restricted=0", false},
                          {"gdpr=1&consent=1&age_restricted=0", true},
                          {"gdpr=0&consent=2&age_restricted=0", true},
                          {"gdpr=2&consent=2&age_restricted=2", false}}) {
        std::set<bool> seen;
        // One fill shows one creative, so a single request proves little. The catalogue has two of
        // size smart: where personalisation is allowed both kinds must turn up within four fills,
        // otherwise just the general one.
        for (int i = 0; i < 4; ++i) {
            const nlohmann::json fill =
                host.Get(std::string("/ads/fill?type=banner&tag=default&size=smart&") + c.privacy);
            ASSERT_TRUE(fill.value("fill", false)) << c.privacy;
            seen.insert(fill.value("personalised", true));
        }
        EXPECT_EQ(seen.count(true) > 0, c.personalised) << c.privacy;
        EXPECT_EQ(seen.count(false), 1u) << c.privacy;
    }
    // The catalogue has a single leaderboard creative, so the link can be foretold. This request
    // also leaves out gdpr and consent.
    const nlohmann::json wide =
        host.Get("/ads/fill?type=banner&tag=default&size=leaderboard&age_restricted=1");
    EXPECT_EQ(wide.value("link", ""), "/ads/click?creative=wide-general");
}

TEST(AdServer, FailsTheConfigurationAsOftenAsAskedAndLeavesTypesEmptyOrExpiring) {
    AdServerFaults faults;
    faults.failConfig = 1;
    faults.noFill = {"banner"};
    faults.failDisplay = {"static_interstitial"};
    const AdHost host(faults);
    // failConfig is 1, so the first request fails and the second, just below, succeeds.
    EXPECT_EQ(host.Get("/ads/config", 503)["error"]["code"], 503);
    EXPECT_EQ(host.Get("/ads/config")["placements"], nlohmann::json::array({"default"}));

    const nlohmann::json banner = host.Get("/ads/fill?type=banner&tag=default&size=smart");
    EXPECT_FALSE(banner.value("fill", true));
    EXPECT_EQ(banner.value("message", ""), "No fill");
    // A display failure still reports a fill, but one that expires after 0 seconds, unlike the
    // banner above, which gets no fill at all.
    const nlohmann::json full = host.Get("/ads/fill?type=static_interstitial&tag=default");
    EXPECT_TRUE(full.value("fill", false));
    EXPECT_EQ(full.value("expiresInSeconds", -1), 0);
    EXPECT_EQ(full.value("creative", ""), "/ads/d.png");
}

TEST(AdServer, ValidatesTheRewardOfEachRewardedFillOnce) {
    const AdHost host;
    const nlohmann::json clip = host.Get("/ads/fill?type=rewarded_video_interstitial&tag=default");
    ASSERT_TRUE(clip.value("fill", false));
    // The catalogue gives the clip no length, so the 5 is the server's own value when no fault or
    // flag changes it; the 12 frames do come from the catalogue.
    EXPECT_EQ(clip.value("seconds", 0), 5);
    EXPECT_EQ(clip.value("frames", 0), 12);
    // The id comes from the fill just received, which is what makes the first claim valid. The
    // same body sent again must be refused.
    const std::string body = nlohmann::json{{"id", clip["id"]}, {"tag", "default"}}.dump();
    EXPECT_TRUE(host.Post("/ads/reward", body).value("valid", false));
    EXPECT_FALSE(host.Post("/ads/reward", body).value("valid", true));
    EXPECT_FALSE(host.Post("/ads/reward", R"({"id": "made-up"})").value("valid", true));
    // Even this must be answered with a JSON object, since value throws on anything else.
    EXPECT_FALSE(host.Post("/ads/reward", "not json").value("valid", true));
}

}  // namespace
}  // namespace assethost::test
