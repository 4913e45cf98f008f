/*
 * Reads replies in two ways: a generic JSON tree where single members matter, and typed
 * deserialization for the login, progress and configuration objects. ReadLogin uses both, first to
 * look for an error member and then to get the token. The functions share no state, and the
 * readers answer with a null pointer when they have nothing to give.
 */
#include "online/GameServerReplies.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/JsonNode.h"
#include "online/VTLDataPlayerRespone.h"

namespace GameServerReplies {

namespace {

using engine::Log;

// The JSON text of a member, as the log shows it.
std::string MemberText(const engine::JsonNode& node) {
    // Serializing puts the text in quotes and escapes it, so a line break in the server's message
    // cannot start a new log line.
    if (node.IsString()) return engine::Json::Serialize(node.AsString());
    if (node.IsNumber()) return engine::Json::Serialize(node.AsDouble());
    if (node.IsBool()) return node.AsBool() ? "true" : "false";
    // Arrays and objects are cut to a placeholder, so a nested error cannot flood the log.
    if (node.IsArray() || node.IsObject()) return node.IsArray() ? "[...]" : "{...}";
    return "null";
}

}  // namespace

bool IsRefusedToken(std::string_view reply) {
    const std::optional<engine::JsonNode> tree = engine::JsonNode::Parse(reply);
    // Text that is not JSON counts as "not refused", so a cut-off reply is not taken for a
    // rejected token.
    if (!tree) return false;
    const engine::JsonNode status = (*tree)["statusCode"];
    if (status.IsNumber()) return status.AsDouble() == 401;
    return status.IsString() && status.AsString() == "401";
}

std::shared_ptr<VTLUserResponse> ReadLogin(std::string_view reply) {
    const std::optional<engine::JsonNode> tree = engine::JsonNode::Parse(reply);
    // An error member holding JSON null is no error: such a reply goes on to the token test below.
    if (tree && tree->Has("error") && !(*tree)["error"].IsNull()) {
        Log::Error(MemberText((*tree)["error"]));
        Log::Error(MemberText((*tree)["message"]));
        return nullptr;
    }
    // An empty reply gives null here, without the missing-token message.
    if (reply.empty()) return nullptr;
    std::string reason;
    std::optional<VTLUserResponse> login = engine::Json::Deserialize<VTLUserResponse>(reply, &reason);
    // A reply without a token text is a failed login: nothing would be stored but a wrong token.
    if (!login || !login->jwt || login->jwt->empty()) {
        Log::Error("The game server's login reply holds no token.");
        return nullptr;
    }
    return std::make_shared<VTLUserResponse>(std::move(*login));
}

std::shared_ptr<VTLData> ReadProgress(std::string_view reply) {
    std::string reason;
    const std::optional<VTLDataPlayerRespone> response =
        engine::Json::Deserialize<VTLDataPlayerRespone>(reply, &reason);
    // The progress sits two levels down, and either level may be absent although the JSON itself
    // parsed.
    if (!response || !response->data || !response->data->data) {
        Log::Error("The game server's progress reply cannot be read.");
        return nullptr;
    }
    return response->data->data;
}

std::shared_ptr<Vantrel::AppConfiguration::VTLAppConfigurationData> ReadConfiguration(
    std::string_view reply) {
    using Vantrel::AppConfiguration::VTLAppConfigurationData;
    std::string reason;
    std::optional<VTLAppConfigurationData> settings =
        engine::Json::Deserialize<VTLAppConfigurationData>(reply, &reason);
    return settings ? std::make_shared<VTLAppConfigurationData>(*settings) : nullptr;
}

}  // namespace GameServerReplies
