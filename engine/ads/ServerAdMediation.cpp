/*
 * Runs the adverts as a state machine that BeginFrame polls. A slot per type and tag goes from
 * Empty through Filling (asking the server for an advert) and Fetching (downloading its creative)
 * to Ready; a full-screen advert then turns Showing and is emptied on closing, while a banner
 * stays Ready. Loading needs a configuration fetched through Init first. Calls and polls never
 * raise an event themselves: they queue it with Post, and BeginFrame raises the queue after all
 * polling, so handlers may call back into the layer freely.
 */
#include "engine/ads/ServerAdMediation.h"

#include <chrono>
#include <initializer_list>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/io/JsonNode.h"
#include "engine/io/JsonWriter.h"
#include "engine/net/PercentEncoding.h"
#include "engine/platform/PlatformServices.h"

namespace engine::ads {
namespace {

// Error codes of the layer's own failures; a server's refusal carries its HTTP status instead, and
// a request that got no reply -1.
constexpr int kNotConfigured = 10;
// The server answered properly but had no advert to give.
constexpr int kNoFill = 20;
constexpr int kBadReply = 30;
constexpr int kBadCreative = 31;
constexpr int kNotReady = 40;
constexpr int kExpired = 41;
constexpr int kAlreadyShowing = 42;

// A video's length within what its countdown can count.
constexpr float kLongestVideoSeconds = 3600;

constexpr const char* kRewardNotGrantedText = "Reward not confirmed: no reward given";

// A reply that is not JSON reads as an absent node, whose members all give their defaults.
JsonNode ParsedReply(const AdReply& reply) {
    std::string error;
    return JsonNode::Parse(reply.text(), &error).value_or(JsonNode());
}

// A member of the wrong type makes the reply as bad as one that is not JSON; an absent one takes
// its default.
bool MembersAre(const JsonNode& body, std::initializer_list<const char*> keys, bool (JsonNode::*is)() const) {
    for (const char* key : keys) {
        const JsonNode member = body[key];
        if (!member.IsAbsent() && !(member.*is)()) return false;
    }
    return true;
}

// Checked before any member is read: a fill whose "frames" is the text "12" is refused as a bad
// reply instead of being shown with a guessed layout.
bool FillIsWellTyped(const JsonNode& body) {
    return MembersAre(body, {"fill"}, &JsonNode::IsBool) &&
           MembersAre(body, {"id", "creative", "link", "message"}, &JsonNode::IsString) &&
           MembersAre(body, {"frames", "columns", "seconds", "expiresInSeconds"}, &JsonNode::IsNumber);
}

bool RewardIsWellTyped(const JsonNode& body) {
    return MembersAre(body, {"valid"}, &JsonNode::IsBool) &&
           MembersAre(body, {"eventId", "rewardName", "tag"}, &JsonNode::IsString) &&
           MembersAre(body, {"rewardAmount"}, &JsonNode::IsNumber);
}

std::string RewardRequest(const std::string& fillId, const std::string& tag) {
    std::string body;
    JsonWriter writer(body);
    writer.BeginObject();
    writer.Key("id");
    writer.String(fillId);
    writer.Key("tag");
    writer.String(tag);
    writer.EndObject();
    return body;
}

const char* SizeText(BannerSize size) {
    switch (size) {
        case BannerSize::Standard:
            return "standard";
        case BannerSize::Leaderboard:
            return "leaderboard";
        case BannerSize::Smart:
            return "smart";
    }
    // Reached only by a value outside the enumeration.
    return "smart";
}

// The banner type is left out on purpose: Load refuses it, because a banner also needs a size and
// goes through LoadBanner.
bool IsFullScreenType(const std::string& type) {
    return type == kStaticInterstitialType || type == kVideoType || type == kRewardedVideoType;
}

WebClientOptions ClientOptions(const std::string& caFile) {
    WebClientOptions options;
    options.extraCaFile = caFile;
    return options;
}

AdLayerError ErrorOf(const AdReply& reply) { return {reply.code, reply.error, {}}; }

}  // namespace

// webOptions_ reads the member options_, not the parameter, which has been moved from by then.
// Members are initialised in the order of their declaration, so options_ must stay declared ahead
// of webOptions_.
ServerAdMediation::ServerAdMediation(Engine& engine, AdMediationOptions options)
    : engine_(engine),
      options_(std::move(options)),
      webOptions_(ClientOptions(options_.caFile)),
      overlay_(engine) {
    engine_.AddSystem(*this);
}

// Unregisters before the members go, so the engine holds no system whose slots and overlay are
// being destroyed.
ServerAdMediation::~ServerAdMediation() { engine_.RemoveSystem(*this); }

WebClient& ServerAdMediation::Web() {
    // Made with the first request; until then BeginFrame has nothing to pump.
    if (!web_) web_ = std::make_unique<WebClient>(webOptions_);
    return *web_;
}

double ServerAdMediation::Now() const { return engine_.time().realtimeSinceStartup; }

std::string ServerAdMediation::PrivacyQuery() const {
    // With GDPR true, consent false and age unknown this gives gdpr=1&consent=0&age_restricted=2.
    // The statuses are read at the moment of each request, and the caller puts the ? or & in
    // front.
    return "gdpr=" + std::to_string(static_cast<int>(gdpr_)) +
           "&consent=" + std::to_string(static_cast<int>(consent_)) +
           "&age_restricted=" + std::to_string(static_cast<int>(ageRestricted_));
}

// The server's base address's scheme and host, before a path that the server hands out.
std::string ServerAdMediation::Absolute(const std::string& path) const {
    if (path.rfind("https://", 0) == 0 || path.rfind("http://", 0) == 0) return path;
    // The search for the path starts 3 characters on, behind the scheme's own slashes. A base that
    // ends in /ads and a path /img/a.png give the host followed by /img/a.png, without /ads. When
    // the base has no path, npos makes substr take all of it. A relative path must begin with a
    // slash, as it is appended directly.
    const size_t hostStart = options_.serverUrl.find("://");
    const size_t pathStart =
        hostStart == std::string::npos ? std::string::npos : options_.serverUrl.find('/', hostStart + 3);
    return options_.serverUrl.substr(0, pathStart) + path;
}

void ServerAdMediation::Post(std::function<void()> raise) { pending_.push_back(std::move(raise)); }

AdEvent ServerAdMediation::EventFor(const SlotKey& key, std::string message, AdLayerError error) const {
    return AdEvent{key.first, std::move(message), key.second, std::move(error)};
}

// The request leaves at the next frame's start, so that it carries the privacy statuses set right
// after this call.
void ServerAdMediation::Init() {
    // A call while a fetch is wanted or running is ignored; one after it has ended fetches again.
    if (config_.active() || configWanted_) return;
    if (options_.serverUrl.empty()) {
        // Queued rather than raised here, so a caller gets the failure in the same way as one from
        // the network.
        Post([this] { configurationFailed.Raise({kNotConfigured, "No ad server is configured", {}}); });
        return;
    }
    configWanted_ = true;
}

void ServerAdMediation::PollConfig() {
    if (configWanted_) {
        configWanted_ = false;
        config_ = AdFetch::Get(Web(), options_.serverUrl + "/config?" + PrivacyQuery());
    }
    // Also false when no fetch was ever started, so this is the usual way out.
    if (!config_.IsDone()) return;
    const AdReply reply = config_.Take();
    if (!reply.ok) {
        AdLayerError error = ErrorOf(reply);
        Post([this, error] { configurationFailed.Raise(error); });
        // configured_ keeps its value on a failure, so a configuration loaded earlier still allows
        // loading.
        return;
    }
    const JsonNode body = ParsedReply(reply);
    if (!body.Has("placements")) {
        Post([this] { configurationFailed.Raise({kBadReply, "The configuration could not be read", {}}); });
        return;
    }
    configured_ = true;
    Post([this] { configurationLoaded.Raise(); });
}

void ServerAdMediation::LoadBanner(const std::string& tag, BannerSize size) {
    Slot& slot = slots_[{kBannerType, tag}];
    // A slot that is loading, loaded or showing is left alone and no event follows; only an empty
    // one asks the server.
    if (slot.state != SlotState::Empty) return;
    // Set before StartFill, which puts the size into the request.
    slot.size = size;
    StartFill({kBannerType, tag}, slot);
}

void ServerAdMediation::Load(const std::string& type, const std::string& tag) {
    // Tested before slots_ is indexed, which would create a slot for the unknown type.
    if (!IsFullScreenType(type)) {
        Post([this, event = EventFor({type, tag}, "Unknown ad type",
                                     {kBadReply, "Unknown ad type " + type, {}})] { adError.Raise(event); });
        return;
    }
    Slot& slot = slots_[{type, tag}];
    if (slot.state == SlotState::Empty) StartFill({type, tag}, slot);
}

void ServerAdMediation::StartFill(const SlotKey& key, Slot& slot) {
    if (!configured_) {
        NotAvailable(key, slot, kNotConfigured, "The ad layer is not configured");
        return;
    }
    // Type and tag are encoded, so a tag with a space or an & stays one query value.
    std::string url = options_.serverUrl + "/fill?type=" + PercentEncoded(key.first) +
                      "&tag=" + PercentEncoded(key.second) + "&" + PrivacyQuery();
    if (key.first == kBannerType) url += std::string("&size=") + SizeText(slot.size);
    slot.fetch = AdFetch::Get(Web(), url);
    // The state tells PollSlot how to read the reply: as a fill now, as picture bytes once it is
    // Fetching.
    slot.state = SlotState::Filling;
}

// Empties the slot, dropping its fill and sheet, and queues adNotAvailable. As the slot is already
// Empty when the event is raised, a handler can load the same tag again at once. Callers must not
// use the slot's fill after this; only the banner size survives.
void ServerAdMediation::NotAvailable(const SlotKey& key, Slot& slot, int code, const std::string& message) {
    const BannerSize size = slot.size;
    slot = Slot{};
    slot.size = size;
    Post([this, event = EventFor(key, message, {code, message, {}})] { adNotAvailable.Raise(event); });
}

void ServerAdMediation::BeginFrame() {
    if (web_) web_->Pump();
    PollConfig();
    // Closing an advert in here resets its slot in place but removes none from the map, and event
    // handlers wait until the loop is over.
    for (auto& [key, slot] : slots_) PollSlot(key, slot);
    PollReward();
    // Raised over a snapshot: what the handlers cause is raised at the next frame's start.
    std::deque<std::function<void()>> due;
    due.swap(pending_);
    for (const auto& raise : due) raise();
    Input* input = Input::Current();
    // The back key closes a full-screen advert as its close button does.
    if (overlay_.fullScreenVisible() && input && input->GetKeyDown(KeyCode::Back)) overlay_.CloseFullScreen();
    // The interface has routed this frame's pointer to the full-screen advert; the game sees none,
    // also of the tap that has just closed it.
    if ((overlay_.fullScreenVisible() || closedThisFrame_) && input) input->Swallow();
    // Cleared only after the test above. A Back press that has just closed the advert leaves
    // nothing visible, and this flag is what still hides that press from the game.
    closedThisFrame_ = false;
}

// Unscaled time, so a game that slows or stops its own time while the advert is up does not hold
// the countdown.
void ServerAdMediation::Animate() { overlay_.Advance(engine_.time().unscaledDeltaTime); }

// True while a request is wanted or running or a creative is being decoded. Queued events do not
// count, as they need nothing but the next BeginFrame.
bool ServerAdMediation::AwaitsOutsideWork() const {
    if (configWanted_ || config_.active() || reward_.active()) return true;
    for (const auto& [key, slot] : slots_) {
        if (slot.fetch.active() || slot.decoding.valid()) return true;
    }
    return false;
}

void ServerAdMediation::PollSlot(const SlotKey& key, Slot& slot) {
    // A wait of zero only asks whether the worker is done, so the frame is never held up here.
    if (slot.decoding.valid() &&
        slot.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        TakeDecoding(key, slot);
        return;
    }
    if (!slot.fetch.IsDone()) return;
    if (slot.state == SlotState::Filling) {
        TakeFill(key, slot);
    } else if (slot.state == SlotState::Fetching) {
        TakeCreative(key, slot);
    }
}

void ServerAdMediation::TakeFill(const SlotKey& key, Slot& slot) {
    const AdReply reply = slot.fetch.Take();
    if (!reply.ok) {
        const AdLayerError error = ErrorOf(reply);
        NotAvailable(key, slot, error.code, error.message);
        return;
    }
    const JsonNode body = ParsedReply(reply);
    if (!FillIsWellTyped(body)) {
        NotAvailable(key, slot, kBadReply, "The fill could not be read");
        return;
    }
    // A well-formed refusal is told apart from a bad reply: it gets the no-fill code and the
    // server's own message if there is one.
    if (!body["fill"].AsBool()) {
        NotAvailable(key, slot, kNoFill, body["message"].AsString("No fill"));
        return;
    }
    Fill fill;
    fill.id = body["id"].AsString();
    fill.creativeUrl = body["creative"].AsString();
    fill.link = body["link"].AsString();
    // Zero, negative or missing counts become 1, a plain picture; a negative length becomes 0,
    // which the overlay treats as a still.
    fill.frames = std::max(1, body["frames"].AsInt(1));
    fill.columns = std::max(1, body["columns"].AsInt(1));
    fill.seconds = std::max(0.0f, body["seconds"].AsFloat());
    // An advert filled at second 100 with 30 seconds to live can be shown up to, but not at,
    // second 130.
    fill.expiresAt = Now() + body["expiresInSeconds"].AsDouble();
    if (fill.creativeUrl.empty()) {
        NotAvailable(key, slot, kBadReply, "The fill names no creative");
        return;
    }
    // Refused here, before the creative is downloaded, since no picture could make such a layout
    // valid.
    if (const std::string refusal = CreativeSheet::LayoutRefusal(fill.frames, fill.columns);
        !refusal.empty()) {
        NotAvailable(key, slot, kBadReply, "The fill was refused: " + refusal);
        return;
    }
    // The overlay converts the seconds left to an int, so the length needs a bound: 3600 passes,
    // 3601 does not.
    if (!(fill.seconds <= kLongestVideoSeconds)) {
        NotAvailable(key, slot, kBadReply, "The fill's video is longer than an hour");
        return;
    }
    slot.fill = std::move(fill);
    // Reads the address from the slot, because the local fill has just been moved from. The
    // download is limited to 16 MiB.
    slot.fetch = AdFetch::Get(Web(), Absolute(slot.fill.creativeUrl), AdFetch::kLargestCreativeBytes);
    slot.state = SlotState::Fetching;
}

void ServerAdMediation::TakeCreative(const SlotKey& key, Slot& slot) {
    // Not const, so that the picture's bytes can be moved into the sheet instead of copied.
    AdReply reply = slot.fetch.Take();
    if (!reply.ok) {
        const AdLayerError error = ErrorOf(reply);
        NotAvailable(key, slot, error.code, error.message);
        return;
    }
    std::string error;
    slot.sheet = CreativeSheet::Read(std::move(reply.body), slot.fill.frames, slot.fill.columns, error);
    if (!slot.sheet) {
        NotAvailable(key, slot, kBadCreative, "The creative was refused: " + error);
        return;
    }
    // Ready means that header and layout were accepted; damaged pixels come to light only when the
    // advert is shown and decoded.
    slot.state = SlotState::Ready;
    Post([this, event = EventFor(key)] { adAvailable.Raise(event); });
}

bool ServerAdMediation::IsBannerReady(const std::string& tag) const { return IsReady(kBannerType, tag); }

bool ServerAdMediation::IsReady(const std::string& type, const std::string& tag) const {
    // Looks up without creating a slot. Expiry is not considered here; Show and ShowBanner test it
    // when the advert is wanted.
    const auto it = slots_.find({type, tag});
    return it != slots_.end() && it->second.state == SlotState::Ready;
}

// The position is not used: the overlay draws its strip at the bottom. An expired banner is
// reported through adNotAvailable alone, whereas one that was never loaded raises
// adDidFailToDisplay and keeps its slot.
void ServerAdMediation::ShowBanner(const std::string& tag, BannerPosition) {
    const SlotKey key{kBannerType, tag};
    Slot& slot = slots_[key];
    if (slot.state != SlotState::Ready) {
        Post([this, event = EventFor(key, "No banner is loaded", {kNotReady, "No banner is loaded", {}})] {
            adDidFailToDisplay.Raise(event);
        });
        return;
    }
    if (Now() >= slot.fill.expiresAt) {
        NotAvailable(key, slot, kExpired, "The banner has expired");
        return;
    }
    // All tags share one strip, so while a banner is up this call changes nothing and raises no
    // event.
    if (overlay_.bannerVisible()) return;
    const std::optional<Creative> creative = DecodedBanner(key, slot);
    if (!creative) return;
    // The link is captured by value, because the slot may hold another fill by the time of the
    // click.
    overlay_.ShowBanner(*creative, slot.size, [this, key, link = slot.fill.link] { OpenLink(key, link); });
    Post([this, event = EventFor(key)] { adDidDisplay.Raise(event); });
}

// Hides the strip whatever the tag. The slot stays Ready, so the same banner can be shown again
// until it expires.
void ServerAdMediation::HideBanner(const std::string&) { overlay_.HideBanner(); }

void ServerAdMediation::Show(const std::string& type, const std::string& tag) {
    const SlotKey key{type, tag};
    Slot& slot = slots_[key];
    std::string failure;
    int code = 0;
    // The order decides which reason is given: an advert that is itself on screen is in state
    // Showing and so counts as not loaded, while a loaded one behind another advert keeps its slot
    // for later.
    if (slot.state != SlotState::Ready) {
        code = kNotReady;
        failure = "No advert is loaded";
    } else if (overlay_.fullScreenVisible()) {
        code = kAlreadyShowing;
        failure = "Another advert is on screen";
    } else if (Now() >= slot.fill.expiresAt) {
        code = kExpired;
        failure = "The advert has expired";
    }
    if (!failure.empty()) {
        // An expired advert raises two events, this one first and adNotAvailable second.
        Post(
            [this, event = EventFor(key, failure, {code, failure, {}})] { adDidFailToDisplay.Raise(event); });
        // The expired advert is gone: say so, as for a banner, so that whoever keeps one loaded asks again.
        if (code == kExpired) NotAvailable(key, slot, code, failure);
        return;
    }
    ShowFullScreen(key, slot);
}

// Decodes on the calling thread, unlike a full-screen advert, so that the banner appears with its
// picture. A failure empties the slot, which keeps the same broken creative from being tried
// again.
std::optional<Creative> ServerAdMediation::DecodedBanner(const SlotKey& key, Slot& slot) {
    std::string error;
    std::vector<SpritePtr> frames = slot.sheet ? slot.sheet->Decode(error) : std::vector<SpritePtr>{};
    if (frames.empty()) {
        const std::string failure = "The creative could not be decoded: " + error;
        Post([this, event = EventFor(key, failure, {kBadCreative, failure, {}})] {
            adDidFailToDisplay.Raise(event);
        });
        NotAvailable(key, slot, kBadCreative, failure);
        return std::nullopt;
    }
    return Creative{std::move(frames), slot.fill.seconds};
}

// Puts the advert up before its picture exists: backdrop and close button appear at once while a
// worker decodes. The display events are both queued and reach the listeners at the next frame's
// start, in this order.
void ServerAdMediation::ShowFullScreen(const SlotKey& key, Slot& slot) {
    slot.state = SlotState::Showing;
    Post([this, event = EventFor(key)] { adWillDisplay.Raise(event); });
    const std::string fillId = slot.fill.id;
    FullScreenCallbacks callbacks;
    callbacks.clicked = [this, key, link = slot.fill.link] { OpenLink(key, link); };
    // Runs for each way of closing: button, Back key or failed decoding. Emptying the slot also
    // drops a decoding still under way, so its frames can never end up in a later advert.
    callbacks.closed = [this, key] {
        closedThisFrame_ = true;
        slots_[key] = Slot{};
        Post([this, event = EventFor(key)] { adClosed.Raise(event); });
    };
    // Only a rewarded video reports its end; it is what starts the reward request.
    if (key.first == kRewardedVideoType)
        callbacks.finished = [this, key, fillId] { FinishVideo(key, fillId); };
    overlay_.ShowFullScreen(Creative{{}, slot.fill.seconds}, key.first == kRewardedVideoType,
                            std::move(callbacks));
    // The worker gets a copy of the sheet that shares the bytes and never touches the slot, which
    // the main thread may reset meanwhile. A future from std::async waits for its worker when
    // dropped, so resetting the slot early lasts until the decoding is over.
    slot.decoding = std::async(std::launch::async, [sheet = *slot.sheet] {
        Decoding decoding;
        decoding.frames = sheet.Decode(decoding.error);
        return decoding;
    });
    Post([this, event = EventFor(key)] { adDidDisplay.Raise(event); });
}

// A creative whose header was sound but whose pixels are not closes its advert again.
void ServerAdMediation::TakeDecoding(const SlotKey& key, Slot& slot) {
    // get() leaves the future invalid, so PollSlot takes each decoding once.
    Decoding decoding = slot.decoding.get();
    if (!decoding.frames.empty()) {
        overlay_.ShowFullScreenFrames(std::move(decoding.frames));
        return;
    }
    const std::string failure = "The creative could not be decoded: " + decoding.error;
    Post([this, event = EventFor(key, failure, {kBadCreative, failure, {}})] {
        adDidFailToDisplay.Raise(event);
    });
    // Comes last, as its closed callback resets this very slot. Listeners thus hear of the failure
    // first and of the closing after it.
    overlay_.CloseFullScreen();
}

// The server validates the reward of a video watched to its end.
void ServerAdMediation::FinishVideo(const SlotKey& key, const std::string& fillId) {
    // Kept apart from the slot, which may be emptied by closing the advert before the reply
    // arrives; the reply is then still reported under the right type and tag.
    rewardKey_ = key;
    reward_ = AdFetch::PostJson(Web(), options_.serverUrl + "/reward?" + PrivacyQuery(),
                                RewardRequest(fillId, key.second));
}

// A failed request and an unreadable reply end in adError; each readable one ends in
// rewardValidated. Wherever no reward is given, the end screen is told as well.
void ServerAdMediation::PollReward() {
    if (!reward_.IsDone()) return;
    const AdReply reply = reward_.Take();
    if (!reply.ok) {
        RewardNotGranted();
        const AdLayerError error = ErrorOf(reply);
        Post([this, event = EventFor(rewardKey_, "The reward could not be validated", error)] {
            adError.Raise(event);
        });
        return;
    }
    const JsonNode body = ParsedReply(reply);
    if (!body.IsObject() || !RewardIsWellTyped(body)) {
        RewardNotGranted();
        Post([this, event = EventFor(rewardKey_, "The reward could not be read",
                                     {kBadReply, "The reward could not be read", {}})] {
            adError.Raise(event);
        });
        return;
    }
    AdReward reward;
    reward.EventId = body["eventId"].AsString();
    reward.RewardName = body["rewardName"].AsString();
    reward.RewardAmount = body["rewardAmount"].AsInt();
    // The location is the tag the video was shown under, while Tag is what the server sent back.
    reward.Location = rewardKey_.second;
    reward.Tag = body["tag"].AsString();
    reward.RewardValid = body["valid"].AsBool();
    // Stored in the std::any as a std::string holding the raw reply, so listeners must cast to
    // exactly that type.
    reward.RewardJson = reply.text();
    // A refused reward still raises rewardValidated, so listeners must look at RewardValid before
    // granting anything.
    if (!reward.RewardValid) RewardNotGranted();
    Post([this, reward] { rewardValidated.Raise(reward); });
}

void ServerAdMediation::RewardNotGranted() {
    // Asked for at each refusal, so the text follows the player's current language. The overlay
    // ignores it once the advert is closed.
    std::string text = options_.rewardNotGrantedText ? options_.rewardNotGrantedText() : std::string();
    overlay_.ShowRewardNotGranted(text.empty() ? kRewardNotGrantedText : text);
}

void ServerAdMediation::OpenLink(const SlotKey& key, const std::string& link) {
    const std::string url = Absolute(link);
    if (options_.openUrl) {
        options_.openUrl(url);
    } else {
        PlatformServices::Of(engine_).OpenUrl(url);
    }
    // The event's message carries the full address that was opened, and it follows whatever the
    // opener returned.
    Post([this, event = EventFor(key, url)] { adClicked.Raise(event); });
}

}  // namespace engine::ads
