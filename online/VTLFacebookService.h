// Social sign-in: starts the social network's SDK, logs the player in with the "public_profile"
// permission, reads the player's id, name and e-mail into the user preferences, says whether the
// player is signed in, and signs out. One per run, kept by the game system in facebookService.
// Every callback runs on the main thread, in a later frame unless stated otherwise.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/VTLFacebookUser.h"
#include "online/VTLFacebookFriendsUser.h"
#include "online/VTLFacebookResult.h"

namespace engine {
class Engine;
class Image;
class SocialSdk;
class Texture;
struct SocialConfig;
struct SocialGraphResult;
}  // namespace engine

class VTLFacebookService {
  public:
    static constexpr const char* PUBLIC_PROFILE_PERMISSION = "public_profile";
    static constexpr const char* USER_FRIENDS_PERMISSION = "user_friends";
    static constexpr const char* PUBLISH_ACTIONS_PERMISSION = "publish_actions";
    // Folder of the profile-picture cache under the private data folder.
    static constexpr const char* PROFILE_IMG_PATH = "/FacebookProfile/";

    // Starts the SDK when the device is online.
    explicit VTLFacebookService(engine::Engine& engine);

    // The SDK's addresses and client identity, from the settings.
    static engine::SocialConfig SdkConfig(engine::Engine& engine);

    // Raised after a successful log-in; the home screen sets it while it is active.
    std::function<void()> LoginCompletedCallBack;
    // Raised after a failed or cancelled log-in, and when the SDK cannot be started for one.
    std::function<void()> LoginFailCallBack;

    // True only when the SDK is started, holds an access token and reports the player logged in.
    bool IsUserLogin();
    void InitializeFacebook();
    // Reports whether the SDK is started; offline it reports false on the next frame.
    void InitializeFacebook(std::function<void(bool)> onComplete);
    // Reports through LoginCompletedCallBack or LoginFailCallBack.
    void PerformLogin();
    // Ends a log-in that waits on the browser as cancelled ("Error while login : " and
    // LoginFailCallBack follow); false when none waits.
    bool CancelLogin();
    // Reads the profile into "user-name", "user-email" and "user-id" and reports
    // VTLGameData::facebookUser, or none when the answer is unusable.
    void PullUserInfo(std::function<void(std::shared_ptr<VTLFacebookUser>)> OnComplete);
    // The user preferences and the game-server token stay as they are.
    void PerformFacebookLogout(std::function<void()> callBack = nullptr);
    void PerformFacebookLogin(VTLFacebookDelegate callBack);

    // Completions handed to the SDK.
    void InitCallback();
    void InitCallbackDelgate(const std::function<void(bool)>& onComplete);
    void NameCallBack(const std::function<void(std::shared_ptr<VTLFacebookUser>)>& OnComplete,
                      const engine::SocialGraphResult& result);
    // Game time stands still while the SDK's own screens cover the game.
    void OnHideGame(bool isGameShown);

    // Kept for the friends, sharing and profile-picture features, which the game does not call.
    void PerformFacebookLoginOnlyProfilePermission(VTLFacebookDelegate callBack);
    void PerformRequestUserFriendsPermission(VTLFacebookDelegate callBack);
    bool ContainsPermission(const std::string& permission);
    void ShowAllPermisstion();
    void GetAllFriendsWithoutPublicPermission(
        std::function<void(std::vector<VTLFacebookFriendsUser>)> callback);
    void ShareLink(const std::string& title, const std::string& description,
                   std::function<void(bool)> onComplete);
    void SaveImage(const engine::Texture& img, const std::string& url);
    std::shared_ptr<engine::Texture> LoadImage(const std::string& url);
    void ClearProfilesImageCatch();
    // The cache file name of a key ("/" becomes "%") and back.
    static std::string ImportUrl(const std::string& url);
    static std::string ExportUrl(const std::string& fileName);
    void LoadProfileWithAPI(const std::string& userID, engine::Image& profilePic);
    void LoadProfileByURL(const std::string& userID, const std::string& profileURL,
                          engine::Image& profilePic);
    // A square of the source's bottom-left pixels, transparent outside the inscribed circle.
    static std::shared_ptr<engine::Texture> CropImageInCircle(const engine::Texture& sourceTex);
    // Start and stop the small activity indicator.
    void ShowHandle();
    void HideHandle();

  private:
    engine::SocialSdk& Sdk();
    bool IsOnline();
    std::string ProfileFolder() const;
    void LogInWith(const std::string& permission, VTLFacebookDelegate callBack, bool logError);

    engine::Engine& engine_;
};
