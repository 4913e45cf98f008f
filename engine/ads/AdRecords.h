// The records the ad layer hands to its listeners, and the few enumerations of its calls.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

namespace engine::ads {

// The ad-type texts that requests and events carry.
constexpr const char* kBannerType = "banner";
constexpr const char* kStaticInterstitialType = "static_interstitial";
constexpr const char* kVideoType = "video_interstitial";
constexpr const char* kRewardedVideoType = "rewarded_video_interstitial";

// A three-valued privacy answer: false 0, true 1, unknown 2.
enum class PrivacyStatus { False = 0, True = 1, Unknown = 2 };

enum class BannerPosition { Top = 0, Bottom = 1, Custom = 2 };

// Leaderboard is a fixed wide strip; Smart spans the screen's width.
enum class BannerSize { Standard, Leaderboard, Smart };

struct AdLayerError {
    int code = 0;
    std::string message;
    std::map<std::string, std::vector<AdLayerError>> subErrors;
};

struct AdEvent {
    std::string adType;
    std::string message;
    std::string tag;
    AdLayerError error;
};

struct AdReward {
    std::string EventId;
    std::string RewardName;
    int RewardAmount = 0;
    std::string Location;
    std::string Tag;
    bool RewardValid = false;
    std::any RewardJson;
};

}  // namespace engine::ads
