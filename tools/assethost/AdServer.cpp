/*
 * Imitates an ad server over HTTP for tests, with faults chosen on the command line. The
 * constructor takes its own flags out of the arguments, and AddRoutes then binds the handlers. A
 * fill picks a creative from a catalogue read on demand, and a rewarded one leaves its id in a set
 * that a later reward request uses up. Handlers may run on several threads, so the catalogue and
 * the open rewards are guarded by one mutex, while the counters advance atomically.
 */
#include "tools/assethost/AdServer.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tools/assethost/BoundedJson.h"
#include "tools/assethost/HtmlText.h"

namespace assethost {

const char* const kAdServerUsage =
    "Ad server faults, for tests:\n"
    "  --ad-fail-config N      answer the first N configuration requests with 503\n"
    "  --ad-no-fill TYPES      never fill these ad types (comma-separated, or all)\n"
    "  --ad-fail-display TYPES fill these types with adverts that expire at once, so showing fails\n"
    "  --ad-latency-ms N       wait N ms before each ad server reply\n"
    "  --ad-video-seconds N    length of the video adverts (default 5)\n";

namespace {

constexpr const char* kAllTypes = "all";
constexpr int kExpirySeconds = 3600;

// The whole text must be a number no smaller than `minimum`: "12" passes, "12x" and "" do not.
// `out` keeps its old value on failure, so defaults survive a bad flag.
bool ParseCount(const std::string& text, int minimum, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < minimum) return false;
    out = value;
    return true;
}

// Empty pieces are dropped and duplicates merge: "banner,,banner" gives just banner. A text of
// commas alone gives an empty set, which the constructor reports as a bad value.
std::set<std::string> SplitTypes(const std::string& text) {
    std::set<std::string> types;
    std::stringstream stream(text);
    std::string type;
    while (std::getline(stream, type, ',')) {
        if (!type.empty()) types.insert(type);
    }
    return types;
}

void AnswerJson(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

// A text member of a request body, empty when the body is no object or the member no text.
std::string TextMember(const nlohmann::json& body, const char* key) {
    if (!body.is_object() || !body.contains(key) || !body[key].is_string()) return "";
    return body[key].get<std::string>();
}

// Personalised creatives need consent: none for an age-restricted user, nor for a GDPR user who
// has not given it.
bool PersonalisedAllowed(const httplib::Request& request) {
    const std::string age = request.get_param_value("age_restricted");
    const std::string gdpr = request.get_param_value("gdpr");
    const std::string consent = request.get_param_value("consent");
    // A missing parameter reads as an empty string, so the strict comparisons fall on the cautious
    // side: without age_restricted=0 the answer is no, and without gdpr=0 consent=1 is required.
    if (age != "0") return false;
    return gdpr == "0" || consent == "1";
}

}  // namespace

// On return `arguments` holds just what does not start with --ad-, in its old order, for the
// caller to parse. Problems do not stop the loop; they are kept in error_.
AdServer::AdServer(std::vector<std::string>& arguments) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string flag = arguments[i];
        if (flag.rfind("--ad-", 0) != 0) {
            rest.push_back(flag);
            continue;
        }
        std::string value;
        // Accepts both "--ad-latency-ms=50" and "--ad-latency-ms 50". A flag at the very end gets
        // an empty value, which each known option rejects.
        if (const size_t equals = flag.find('='); equals != std::string::npos) {
            value = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        }
        bool ok = true;
        if (flag == "--ad-fail-config") {
            ok = ParseCount(value, 0, faults_.failConfig);
        } else if (flag == "--ad-latency-ms") {
            ok = ParseCount(value, 0, faults_.latencyMs);
        } else if (flag == "--ad-video-seconds") {
            ok = ParseCount(value, 1, faults_.videoSeconds);
        } else if (flag == "--ad-no-fill") {
            faults_.noFill = SplitTypes(value);
            ok = !faults_.noFill.empty();
        } else if (flag == "--ad-fail-display") {
            faults_.failDisplay = SplitTypes(value);
            ok = !faults_.failDisplay.empty();
        } else {
            error_ = "unknown option " + flag;
            continue;
        }
        if (!ok && error_.empty()) error_ = "bad value for " + flag + ": \"" + value + "\"";
    }
    arguments = std::move(rest);
}

// The handlers capture `this`, so the AdServer must stay in place for as long as the server can
// answer requests.
void AdServer::AddRoutes(httplib::Server& server, const std::filesystem::path& root) {
    root_ = root;
    server.Get("/ads/config",
               [this](const httplib::Request& q, httplib::Response& r) { AnswerConfig(q, r); });
    server.Get("/ads/fill", [this](const httplib::Request& q, httplib::Response& r) { AnswerFill(q, r); });
    server.Post("/ads/reward",
                [this](const httplib::Request& q, httplib::Response& r) { AnswerReward(q, r); });
    server.Get("/ads/click", [this](const httplib::Request& q, httplib::Response& r) { AnswerClick(q, r); });
}

// Read at the first fill, so that creatives placed after the host started are served; again while
// there are none.
void AdServer::LoadCatalogue() {
    // Call with mutex_ held. Once the list has entries it is not changed again, which is what lets
    // Pick hand out pointers into it.
    if (!catalogue_.empty()) return;
    const std::filesystem::path file = root_ / "ads" / "creatives.json";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A missing file reads as empty text. When parsing gives no value, the JSON null put in its
    // place fails the object check below.
    const nlohmann::json catalogue = ParseBoundedJson(text).value_or(nullptr);
    if (!catalogue.is_object() || !catalogue.contains("creatives") || !catalogue["creatives"].is_array()) {
        engine::Log::Error("No ad creatives in " + file.string() + ": every request gets no fill");
        return;
    }
    for (const nlohmann::json& entry : catalogue["creatives"]) {
        // An entry that yields no creative is skipped without spoiling the others.
        if (std::optional<tools::AdCreative> creative = tools::AdCreativeFromJson(entry))
            catalogue_.push_back(std::move(*creative));
    }
}

void AdServer::Wait() const {
    // Handlers call this before taking the mutex, so a delayed reply does not hold up the others.
    if (faults_.latencyMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(faults_.latencyMs));
}

bool AdServer::Matches(const std::set<std::string>& types, const std::string& type) const {
    return types.count(kAllTypes) > 0 || types.count(type) > 0;
}

void AdServer::AnswerConfig(const httplib::Request&, httplib::Response& response) {
    Wait();
    // fetch_add returns the count before this request. With failConfig 2, the first two requests
    // see 0 and 1 and fail, and the third sees 2 and succeeds.
    if (configRequests_.fetch_add(1) < faults_.failConfig) {
        AnswerJson(response, 503, {{"error", {{"code", 503}, {"message", "Configuration unavailable"}}}});
        return;
    }
    AnswerJson(
        response, 200,
        {{"placements", {"default"}},
         {"types", {"banner", "static_interstitial", "video_interstitial", "rewarded_video_interstitial"}}});
}

// Returns null when nothing fits. The pointer stays usable after the lock is released because it
// points into the settled catalogue.
const tools::AdCreative* AdServer::Pick(const std::string& type, const std::string& size,
                                        bool personalisedAllowed) {
    std::lock_guard lock(mutex_);
    LoadCatalogue();
    std::vector<const tools::AdCreative*> fitting;
    for (const tools::AdCreative& c : catalogue_) {
        if (c.type != type || (c.personalised && !personalisedAllowed)) continue;
        // Size matters for banners alone; the other types are picked whatever size was asked for.
        if (type == "banner" && c.size != size) continue;
        fitting.push_back(&c);
    }
    if (fitting.empty()) return nullptr;
    // Rotates through the fitting creatives, so that consecutive adverts differ.
    return fitting[fills_.fetch_add(1) % fitting.size()];
}

void AdServer::AnswerFill(const httplib::Request& request, httplib::Response& response) {
    Wait();
    const std::string type = request.get_param_value("type");
    const std::string tag = request.get_param_value("tag");
    // The non-rewarded video shares the rewarded clip.
    const std::string creativeType = type == "video_interstitial" ? "rewarded_video_interstitial" : type;
    // The fault lists are matched against the type requested, not the one used for the lookup, so
    // video_interstitial can be refused while rewarded video still fills. A refused request does
    // not advance the rotation.
    const tools::AdCreative* creative =
        Matches(faults_.noFill, type)
            ? nullptr
            : Pick(creativeType, request.get_param_value("size"), PersonalisedAllowed(request));
    if (!creative) {
        AnswerJson(response, 200, {{"fill", false}, {"type", type}, {"tag", tag}, {"message", "No fill"}});
        return;
    }
    // The running number makes each id unique even when the same creative is served twice, so
    // every rewarded fill can be claimed separately.
    const std::string id = "fill-" + std::to_string(fillIds_.fetch_add(1) + 1) + "-" + creative->id;
    nlohmann::json body{{"fill", true},
                        {"id", id},
                        {"type", type},
                        {"tag", tag},
                        {"creative", "/ads/" + creative->file},
                        {"width", creative->width},
                        {"height", creative->height},
                        {"frames", creative->frames},
                        {"columns", creative->columns},
                        {"link", "/ads/click?creative=" + creative->id},
                        {"personalised", creative->personalised},
                        {"expiresInSeconds", Matches(faults_.failDisplay, type) ? 0 : kExpirySeconds}};
    // Tests the lookup type, so both kinds of video carry a length.
    if (creativeType == "rewarded_video_interstitial") body["seconds"] = faults_.videoSeconds;
    // Tests the requested type, so the non-rewarded video earns nothing. The id is stored before
    // the reply goes out, so a prompt claim will find it.
    if (type == "rewarded_video_interstitial") {
        std::lock_guard lock(mutex_);
        openRewards_.insert(id);
    }
    AnswerJson(response, 200, body);
}

void AdServer::AnswerReward(const httplib::Request& request, httplib::Response& response) {
    Wait();
    const std::optional<nlohmann::json> parsed = ParseBoundedJson(request.body);
    const nlohmann::json body = parsed.value_or(nullptr);
    const std::string id = TextMember(body, "id");
    bool valid = false;
    {
        std::lock_guard lock(mutex_);
        // Erasing is both the check and the claim: the first request for an id finds it, and a
        // repeat gets valid false and amount 0. An absent id reads as "", which matches no fill,
        // as those ids start with "fill-".
        valid = openRewards_.erase(id) > 0;
    }
    // A body that is no JSON at all, or nested past the bound, is refused; the reply keeps its shape.
    AnswerJson(response, parsed ? 200 : 400,
               {{"valid", valid},
                {"eventId", id},
                {"rewardName", "Reward"},
                {"rewardAmount", valid ? 1 : 0},
                {"tag", TextMember(body, "tag")}});
}

void AdServer::AnswerClick(const httplib::Request& request, httplib::Response& response) {
    const std::string id = request.get_param_value("creative");
    std::string headline = "Spotwell";
    // A first fill may be loading the catalogue at this moment, hence the lock. The catalogue is
    // not loaded here, so an unknown id, or a click before any fill, shows the default headline.
    std::lock_guard lock(mutex_);
    for (const tools::AdCreative& c : catalogue_) {
        if (c.id == id) headline = c.headline;
    }
    response.set_content("<!doctype html><title>Spotwell</title><h1>" + HtmlEscaped(headline) +
                             "</h1><p>Find the five differences in every picture.</p>",
                         "text/html");
}

}  // namespace assethost
