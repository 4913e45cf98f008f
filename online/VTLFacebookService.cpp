/*
 * Wraps the shared social SDK for sign-in, profile reading, friends, sharing and a picture cache
 * on disk. Starting comes first: the constructor tries it when online, and PerformLogin tries
 * again if the SDK is still not initialized, then logs in and ends in one of the two public
 * callbacks. PullUserInfo is a separate step whose reply NameCallBack checks and writes to
 * VTLGameData. SaveImage and LoadImage share one folder and one file format and must change
 * together. Several SDK completions capture this, so the service must outlive its pending
 * requests.
 */
#include "online/VTLFacebookService.h"

#include <algorithm>
#include <filesystem>

#include "core/CoreServices.h"
#include "core/VTLGameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonNode.h"
#include "engine/io/Nrbf.h"
#include "engine/io/Reachability.h"
#include "engine/io/WholeFile.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/social/SocialSdk.h"
#include "engine/ui/Image.h"
#include "online/OnlinePlatform.h"

namespace {

using engine::Log;

constexpr const char* PROFILE_QUERY = "me?fields=id,name,email,picture.width(128).height(128)";
constexpr const char* FRIENDS_QUERY = "/me/friends?fields=id,name,picture.width(128).height(128)";

std::string Replaced(std::string text, char from, char to) {
    for (char& c : text) c = c == from ? to : c;
    return text;
}

}  // namespace

VTLFacebookService::VTLFacebookService(engine::Engine& engine) : engine_(engine) { InitializeFacebook(); }

// VTLFacebookInit starts the SDK with this same configuration, so a change here reaches both ways
// of starting it.
engine::SocialConfig VTLFacebookService::SdkConfig(engine::Engine& engine) {
    const std::string host = OnlinePlatform::SocialHost(engine);
    engine::SocialConfig config;
    config.appId = OnlinePlatform::Setting(engine, OnlinePlatform::SOCIAL_APP_ID_SETTING);
    config.authorizeUrl = host + "/oauth/authorize";
    config.tokenUrl = host + "/oauth/token";
    config.graphUrl = host + "/graph/";
    config.shareUrl = host + "/dialog/share";
    return config;
}

engine::SocialSdk& VTLFacebookService::Sdk() { return OnlinePlatform::Social(engine_); }

bool VTLFacebookService::IsOnline() { return CoreServices::Reachability(engine_).IsReachable(); }

// The order matters: the token and the log-in state are asked for only once the SDK is known to be
// initialized.
bool VTLFacebookService::IsUserLogin() {
    engine::SocialSdk& sdk = Sdk();
    return sdk.IsInitialized() && sdk.CurrentAccessToken().has_value() && sdk.IsLoggedIn();
}

// Offline this does nothing and reports nothing; the start is then left to a later call, such as
// the one PerformLogin makes through the other overload.
void VTLFacebookService::InitializeFacebook() {
    if (Sdk().IsInitialized()) return InitCallback();
    if (!IsOnline()) return;
    Sdk().Init(
        SdkConfig(engine_), [this] { InitCallback(); },
        [this](bool isGameShown) { OnHideGame(isGameShown); });
}

void VTLFacebookService::InitCallback() {
    // The completion can also follow a start that failed, so the state is tested again before the
    // activation is signalled.
    if (!Sdk().IsInitialized()) return;
    Sdk().ActivateApp();
    Log::Info("We are currently using Facebook graph-api version: " + Sdk().GraphApiVersion());
}

// With the SDK already initialized, onComplete runs before this call returns; on the other paths
// it comes later. An empty onComplete is allowed.
void VTLFacebookService::InitializeFacebook(std::function<void(bool)> onComplete) {
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
        if (onComplete) onComplete(true);
        return;
    }
    if (!IsOnline()) {
        // After the call has returned, as the SDK's own completion would come.
        Sdk().RunNextFrame([onComplete] {
            if (onComplete) onComplete(false);
        });
        return;
    }
    Sdk().Init(
        SdkConfig(engine_), [this, onComplete] { InitCallbackDelgate(onComplete); },
        [this](bool isGameShown) { OnHideGame(isGameShown); });
}

void VTLFacebookService::InitCallbackDelgate(const std::function<void(bool)>& onComplete) {
    const bool initialized = Sdk().IsInitialized();
    if (initialized) Sdk().ActivateApp();
    if (onComplete) onComplete(initialized);
}

void VTLFacebookService::OnHideGame(bool isGameShown) {
    // A scale of 0 stops scaled game time. Returning sets it to 1 and does not restore an earlier
    // value, so any other scale in use is lost.
    engine_.time().timeScale = isGameShown ? 1.0f : 0.0f;
}

// Logs in at once when the SDK is initialized, otherwise starts it first and continues from that
// completion. The inner function is captured by copy because the completion can run after this
// method has returned.
void VTLFacebookService::PerformLogin() {
    auto logIn = [this] {
        PerformFacebookLogin([this](VTLFacebookResult result) {
            // The handler is looked up when the result arrives, not when the log-in starts, so one
            // that was set or cleared in between counts.
            const std::function<void()>& callback =
                result.IsSuccessful ? LoginCompletedCallBack : LoginFailCallBack;
            if (callback) callback();
        });
    };
    if (Sdk().IsInitialized()) return logIn();
    InitializeFacebook([this, logIn](bool initialized) {
        if (initialized) return logIn();
        if (LoginFailCallBack) LoginFailCallBack();
    });
}

bool VTLFacebookService::CancelLogin() { return Sdk().CancelLogin(); }

void VTLFacebookService::LogInWith(const std::string& permission, VTLFacebookDelegate callBack,
                                   bool logError) {
    Sdk().LogInWithReadPermissions({permission},
                                   [callBack, logError](const engine::SocialLoginResult& result) {
                                       // A cancelled log-in counts as failed even with an empty
                                       // error text. The result built here carries no friends
                                       // list, so UserFriens stays null for both permissions.
                                       const bool failed = result.cancelled || !result.error.empty();
                                       if (failed && logError)
                                           Log::Info("Error while login : " + result.error);
                                       if (callBack) callBack(VTLFacebookResult(!failed));
                                   });
}

void VTLFacebookService::PerformFacebookLogin(VTLFacebookDelegate callBack) {
    LogInWith(PUBLIC_PROFILE_PERMISSION, std::move(callBack), true);
}

void VTLFacebookService::PerformFacebookLoginOnlyProfilePermission(VTLFacebookDelegate callBack) {
    PerformFacebookLogin(std::move(callBack));
}

void VTLFacebookService::PerformRequestUserFriendsPermission(VTLFacebookDelegate callBack) {
    // A refusal of this permission is reported to the callback but not logged, unlike one of the
    // profile log-in.
    LogInWith(USER_FRIENDS_PERMISSION, std::move(callBack), false);
}

void VTLFacebookService::PullUserInfo(std::function<void(std::shared_ptr<VTLFacebookUser>)> OnComplete) {
    Sdk().Api(PROFILE_QUERY, [this, OnComplete](const engine::SocialGraphResult& result) {
        NameCallBack(OnComplete, result);
    });
}

// Checks the whole reply before the first write, so a bad profile leaves the stored name, e-mail
// and id as they were. Each failure reports null, and an empty OnComplete is tolerated.
void VTLFacebookService::NameCallBack(const std::function<void(std::shared_ptr<VTLFacebookUser>)>& OnComplete,
                                      const engine::SocialGraphResult& result) {
    auto report = [&OnComplete](std::shared_ptr<VTLFacebookUser> user) {
        if (OnComplete) OnComplete(std::move(user));
    };
    if (!result.error.empty()) return report(nullptr);
    std::string reason;
    const std::optional<engine::JsonNode> profile = engine::JsonNode::Parse(result.rawResult, &reason);
    if (!profile || !profile->IsObject()) {
        Log::Error("The profile cannot be read: " + (reason.empty() ? "not a JSON object" : reason));
        return report(nullptr);
    }
    const engine::JsonNode id = (*profile)["id"];
    // A reply without an id is reported as no user without a log entry; an id that is present but
    // malformed is logged below.
    if (id.IsAbsent()) return report(nullptr);
    const engine::JsonNode name = (*profile)["name"];
    const engine::JsonNode email = (*profile)["email"];
    // The id must be a non-empty string, so a bare JSON number is refused. Name and e-mail may be
    // absent, but if present they must be strings.
    if (!id.IsString() || id.AsString().empty() || !(name.IsAbsent() || name.IsString()) ||
        !(email.IsAbsent() || email.IsString())) {
        Log::Error("The profile cannot be read: a member has an unexpected type or the id is empty");
        return report(nullptr);
    }
    const std::string idText = id.AsString();
    // Without an e-mail, one is built from the id: id 42 gives "42@" followed by the configured
    // mail domain. An e-mail that is present but empty is kept as it is.
    const std::string mail =
        email.IsString()
            ? email.AsString()
            : idText + "@" + OnlinePlatform::Setting(engine_, OnlinePlatform::SOCIAL_MAIL_DOMAIN_SETTING);
    VTLGameData& data = *VTLGameData::instance;
    // An absent name is stored as an empty string, which replaces the name of an earlier player.
    data.SetUserName(name.IsString() ? name.AsString() : std::string());
    data.SetUserEmail(mail);
    data.SetUserId(idText);
    // The user is fetched only after the three setters have run.
    report(data.facebookUser());
}

// The callback runs before this method returns, right after the SDK was told to log out.
void VTLFacebookService::PerformFacebookLogout(std::function<void()> callBack) {
    Sdk().LogOut();
    if (callBack) callBack();
}

bool VTLFacebookService::ContainsPermission(const std::string& permission) {
    // The token is kept in a local so that the search and the end it is compared with use the same
    // list. Without a token the answer is false.
    const std::optional<engine::SocialAccessToken> token = Sdk().CurrentAccessToken();
    return token && std::ranges::find(token->permissions, permission) != token->permissions.end();
}

void VTLFacebookService::ShowAllPermisstion() {
    const std::optional<engine::SocialAccessToken> token = Sdk().CurrentAccessToken();
    if (!token) return;
    for (const std::string& permission : token->permissions) Log::Info("perm : " + permission);
}

void VTLFacebookService::GetAllFriendsWithoutPublicPermission(
    std::function<void(std::vector<VTLFacebookFriendsUser>)> callback) {
    Sdk().Api(FRIENDS_QUERY, [callback](const engine::SocialGraphResult& result) {
        // A plain text search decides whether the reply can hold a list at all. An error, or a
        // reply without that word, gives the caller an empty list, which looks the same as having
        // no friends.
        if (!result.error.empty() || result.rawResult.find("data") == std::string::npos) {
            if (callback) callback({});
            Log::Info("error : " + result.error);
            return;
        }
        std::vector<VTLFacebookFriendsUser> friends;
        const std::optional<engine::JsonNode> tree = engine::JsonNode::Parse(result.rawResult);
        const engine::JsonNode list = tree ? (*tree)["data"] : engine::JsonNode();
        for (size_t i = 0; i < list.Size(); ++i) {
            const engine::JsonNode entry = list[i];
            // The values are matched by position to userName, userId and profileUrl. All three are
            // strings, so reordering the struct's fields would mix them up without a compile
            // error.
            friends.push_back({entry["name"].AsString(), entry["id"].AsString(),
                               entry["picture"]["data"]["url"].AsString()});
        }
        if (callback) callback(std::move(friends));
    });
}

void VTLFacebookService::ShareLink(const std::string& title, const std::string& description,
                                   std::function<void(bool)> onComplete) {
    Sdk().ShareLink(OnlinePlatform::Setting(engine_, OnlinePlatform::SHARE_CONTENT_LINK_SETTING), title,
                    description, OnlinePlatform::Setting(engine_, OnlinePlatform::SHARE_PICTURE_LINK_SETTING),
                    [onComplete](const engine::SocialShareResult& result) {
                        if (!onComplete) return;
                        if (!result.error.empty() || result.cancelled) {
                            // A post id outweighs an error or a cancellation: a result with both
                            // an error and a post id is reported as shared.
                            if (!result.postId.empty()) return onComplete(true);
                            Log::Info("ShareLink Error: " + result.error);
                            return onComplete(false);
                        }
                        Log::Info("ShareLink success!");
                        onComplete(true);
                    });
}

std::string VTLFacebookService::ProfileFolder() const {
    // The leading slash is cut off because joining a path with one that starts at the root would
    // drop the data folder; "/FacebookProfile/" becomes "FacebookProfile/".
    return (CoreServices::DataFolder(engine_).Root() / std::string(PROFILE_IMG_PATH).substr(1)).string();
}

// Keeps a key with slashes to a single file name, so "a/b" is stored as "a%b" and not in a
// subfolder "a".
std::string VTLFacebookService::ImportUrl(const std::string& url) { return Replaced(url, '/', '%'); }

// Restores the key only if it held no percent sign of its own: a key "a%b" would come back as
// "a/b".
std::string VTLFacebookService::ExportUrl(const std::string& fileName) {
    return Replaced(fileName, '%', '/');
}

// The folder is created first, so saving also works after ClearProfilesImageCatch has removed it.
// The PNG bytes are wrapped as a serialized byte array, which LoadImage unwraps. Failures are only
// logged; the caller is not told.
void VTLFacebookService::SaveImage(const engine::Texture& img, const std::string& url) {
    const std::filesystem::path folder = ProfileFolder();
    if (auto error = engine::AtomicFile::CreateFolders(folder))
        return Log::Error("error save profile facebook : " + *error);
    if (auto error =
            engine::AtomicFile::Write(folder / ImportUrl(url), engine::Nrbf::WriteByteArray(img.EncodePng())))
        Log::Error("error save profile facebook : " + *error);
}

std::shared_ptr<engine::Texture> VTLFacebookService::LoadImage(const std::string& url) {
    const engine::FileReadResult read =
        engine::WholeFile::Read(std::filesystem::path(ProfileFolder()) / ImportUrl(url));
    if (!read.bytes) {
        // A missing file is an ordinary cache miss and stays silent; other read errors are logged.
        // The caller gets null for both.
        if (!read.missing) Log::Error("error load profile facebook : " + read.error);
        return nullptr;
    }
    std::string reason;
    const std::optional<std::string> png = engine::Nrbf::ReadByteArray(*read.bytes, &reason);
    if (!png) {
        Log::Error("error load profile facebook : " + reason);
        return nullptr;
    }
    return engine::Texture::FromPngBytes(*png);
}

void VTLFacebookService::ClearProfilesImageCatch() {
    std::error_code error;
    // With the error argument, file system failures come back as a code and are not thrown. A
    // folder that does not exist is no error.
    std::filesystem::remove_all(ProfileFolder(), error);
    if (error) Log::Error("error Clear Catch profile facebook : " + error.message());
}

// Finds a picture only if it was saved under the key "profileRound" plus the user id. On a miss
// the image keeps its current sprite, and the request is sent without a completion.
void VTLFacebookService::LoadProfileWithAPI(const std::string& userID, engine::Image& profilePic) {
    if (const std::shared_ptr<engine::Texture> cached = LoadImage("profileRound" + userID)) {
        profilePic.SetSprite(engine::Sprite::FromTexture(cached));
        return;
    }
    // The answer's picture address is not fetched: pictures are only shown from the cache.
    Sdk().Api(userID + "?fields=picture.width(1024).height(1024)", nullptr);
}

void VTLFacebookService::LoadProfileByURL(const std::string& userID, const std::string& profileURL,
                                          engine::Image& profilePic) {
    // The address matters only for being empty or not: empty falls back to the request by id,
    // while any other value leads to a cache lookup that leaves the image unchanged on a miss.
    if (profileURL.empty()) return LoadProfileWithAPI(userID, profilePic);
    if (const std::shared_ptr<engine::Texture> cached = LoadImage("profileRound" + userID))
        profilePic.SetSprite(engine::Sprite::FromTexture(cached));
}

std::shared_ptr<engine::Texture> VTLFacebookService::CropImageInCircle(const engine::Texture& sourceTex) {
    // The shorter side sets the size, and h is the radius as well as the centre's row and column.
    // A source 6 wide and 8 high gives n = 6 and h = 3.
    const int n = std::min(sourceTex.width(), sourceTex.height());
    const int h = n / 2;
    std::vector<engine::Color> pixels(static_cast<size_t>(n) * static_cast<size_t>(n));
    // Rows count from the bottom, as the source's bottom-left square is taken.
    for (int r = 0; r < n; ++r) {
        // Rows are stored from the top, so r is flipped for both textures. In the 6 by 8 example r
        // = 0 reads source row 7 and writes row 5, and r = 5 reads row 2 and writes row 0; the two
        // top source rows are left out.
        const int sourceY = sourceTex.height() - 1 - r;
        const int targetY = n - 1 - r;
        for (int c = 0; c < n; ++c) {
            // Squared distances avoid a square root. With h = 3, row r = 0 keeps only column 3,
            // where 9 + 0 <= 9; column 2 gives 9 + 1 = 10 and becomes transparent.
            const bool inside = (r - h) * (r - h) + (c - h) * (c - h) <= h * h;
            pixels[static_cast<size_t>(targetY * n + c)] =
                inside ? sourceTex.GetPixel(c, sourceY) : engine::Color{0, 0, 0, 0};
        }
    }
    return engine::Texture::FromPixels(n, n, pixels);
}

void VTLFacebookService::ShowHandle() { engine::PlatformServices::Of(engine_).ShowActivityIndicator(true); }

void VTLFacebookService::HideHandle() { engine::PlatformServices::Of(engine_).ShowActivityIndicator(false); }
