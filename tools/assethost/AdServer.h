// The ad server on the local host, for the game's ad layer:
//   GET  /ads/config            the layer's configuration (placements and ad types);
//   GET  /ads/fill?type=&tag=   one advert of that type, or {"fill": false} when there is none;
//   POST /ads/reward            validates the reward of a rewarded video watched to its end;
//   GET  /ads/click?creative=   the page an advert's link opens.
// Every request carries the three privacy statuses (gdpr, consent, age_restricted: 0, 1 or 2); an
// age-restricted user, or a GDPR user without consent, gets only non-personalised creatives. The
// creatives are the house adverts that the art tool writes to <root>/ads with their catalogue.
// Flags of its own make the server fail, stay empty or slow, so that every path of a client can be
// tested; they are taken out of the host's command line before the host reads the rest.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tools/assethost/HttplibFwd.h"
#include "tools/shared/AdCreative.h"

namespace assethost {

struct AdServerFaults {
    // The first N configuration requests answer 503.
    int failConfig = 0;
    // Types (or "all") that never fill, and types whose fills expire at once so that showing fails.
    std::set<std::string> noFill;
    std::set<std::string> failDisplay;
    int latencyMs = 0;
    // Length of the rewarded and non-rewarded video clips.
    int videoSeconds = 5;
};

extern const char* const kAdServerUsage;

class AdServer {
  public:
    // Takes the "--ad-..." flags out of `arguments`; `error` says what was wrong with one.
    explicit AdServer(std::vector<std::string>& arguments);
    explicit AdServer(AdServerFaults faults) : faults_(std::move(faults)) {}

    const std::string& error() const { return error_; }
    const AdServerFaults& faults() const { return faults_; }

    // `root` is the host's root folder, whose "ads" folder holds the creatives and their catalogue.
    void AddRoutes(httplib::Server& server, const std::filesystem::path& root);

  private:
    void LoadCatalogue();
    void AnswerConfig(const httplib::Request& request, httplib::Response& response);
    void AnswerFill(const httplib::Request& request, httplib::Response& response);
    void AnswerReward(const httplib::Request& request, httplib::Response& response);
    void AnswerClick(const httplib::Request& request, httplib::Response& response);
    void Wait() const;
    bool Matches(const std::set<std::string>& types, const std::string& type) const;
    const tools::AdCreative* Pick(const std::string& type, const std::string& size, bool personalisedAllowed);

    AdServerFaults faults_;
    std::string error_;
    std::filesystem::path root_;
    std::vector<tools::AdCreative> catalogue_;
    std::atomic<int> configRequests_{0};
    std::atomic<uint64_t> fills_{0};
    std::atomic<uint64_t> fillIds_{0};
    // Guards the catalogue and the open rewards: requests are answered on several threads.
    std::mutex mutex_;
    // Fills of rewarded videos not yet rewarded: a reward is granted once per fill.
    std::set<std::string> openRewards_;
};

}  // namespace assethost
