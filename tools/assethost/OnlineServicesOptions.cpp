#include "tools/assethost/OnlineServicesOptions.h"

#include <charconv>

namespace assethost {

const char* const kOnlineServicesUsage =
    "Game server and sign-in provider:\n"
    "  --token-lifetime-s N    game-server tokens expire after N seconds (default 30 days)\n"
    "  --refuse-login          answer every game-server login with 400\n"
    "  --login-without-jwt     answer game-server logins without a token\n"
    "  --api-status N          answer every game-server request with status N and a JSON error body\n"
    "  --game-cookie TEXT      the Cookie value a progress push must carry\n"
    "  --sign-in-fault F       cancel, fail, no-email or no-name (repeatable)\n";

namespace {

bool ParseLong(const std::string& text, long minimum, long maximum, long& out) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < minimum || value > maximum)
        return false;
    out = value;
    return true;
}

}  // namespace

bool IsOnlineServicesFlag(const std::string& flag) {
    return flag == "--token-lifetime-s" || flag == "--refuse-login" || flag == "--login-without-jwt" ||
           flag == "--api-status" || flag == "--game-cookie" || flag == "--sign-in-fault";
}

std::optional<std::string> ParseOnlineServicesFlag(const std::string& flag,
                                                   const std::function<std::optional<std::string>()>& value,
                                                   bool hasInlineValue, OnlineServicesOptions& options) {
    if (flag == "--refuse-login" || flag == "--login-without-jwt") {
        if (hasInlineValue) return flag + " takes no value";
        (flag == "--refuse-login" ? options.refuseLogin : options.loginWithoutJwt) = true;
        return std::nullopt;
    }
    const std::optional<std::string> text = value();
    if (!text) return flag + " needs a value";
    const std::string bad = "bad value for " + flag + ": \"" + *text + "\"";
    long number = 0;
    if (flag == "--token-lifetime-s") {
        if (!ParseLong(*text, 0, 10L * 365 * 24 * 3600, number)) return bad;
        options.tokenLifetimeSeconds = number;
    } else if (flag == "--api-status") {
        if (!ParseLong(*text, 400, 599, number)) return bad;
        options.apiStatus = static_cast<int>(number);
    } else if (flag == "--game-cookie") {
        if (text->empty()) return bad;
        options.cookie = *text;
    } else if (flag == "--sign-in-fault") {
        if (*text != "cancel" && *text != "fail" && *text != "no-email" && *text != "no-name") return bad;
        options.signInFaults.insert(*text);
    }
    return std::nullopt;
}

}  // namespace assethost
