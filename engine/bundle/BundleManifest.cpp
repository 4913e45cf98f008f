#include "engine/bundle/BundleManifest.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr const char* kFormat = "spotwell-bundle";
constexpr int kVersion = 1;

bool IsText(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() && !it->get_ref<const std::string&>().empty();
}

}  // namespace

std::optional<std::vector<BundleAsset>> ParseBundleManifest(std::string_view text, std::string& error) {
    // nlohmann stops at a NUL byte as if the text ended there; what follows it must not pass.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || text.find('\0') != std::string_view::npos) {
        error = "The manifest is not a JSON object";
        return std::nullopt;
    }
    // value() throws when the member is there but not a text; a hostile manifest must not crash.
    auto format = root.find("format");
    if (format == root.end() || !format->is_string() || format->get_ref<const std::string&>() != kFormat) {
        error = std::string("The manifest's format is not \"") + kFormat + "\"";
        return std::nullopt;
    }
    auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer() || version->get<int>() != kVersion) {
        error = "The manifest's version is not " + std::to_string(kVersion);
        return std::nullopt;
    }
    auto assets = root.find("assets");
    if (assets == root.end() || !assets->is_array()) {
        error = "The manifest has no asset list";
        return std::nullopt;
    }
    std::vector<BundleAsset> result;
    result.reserve(assets->size());
    for (const auto& asset : *assets) {
        if (!asset.is_object() || !IsText(asset, "name") || !IsText(asset, "type") ||
            !IsText(asset, "file")) {
            error = "Asset " + std::to_string(result.size()) + " of the manifest lacks a name, type or file";
            return std::nullopt;
        }
        result.push_back({asset["name"].get<std::string>(), asset["type"].get<std::string>(),
                          asset["file"].get<std::string>()});
    }
    return result;
}

}  // namespace engine
