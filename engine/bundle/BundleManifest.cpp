/*
 * Turns manifest text into a list of assets, or into the reason for refusing it. The checks run
 * from the outside in: JSON object, format, version, asset list, then each asset. The first
 * failure ends the parse, so a caller gets a complete list or none.
 */
#include "engine/bundle/BundleManifest.h"

#include "engine/io/JsonNode.h"

namespace engine {
namespace {

constexpr const char* kFormat = "spotwell-bundle";
constexpr int kVersion = 1;

// An empty string counts as missing, so an asset in the result has some text in its name, type and
// file.
bool IsText(const JsonNode& object, const char* key) {
    return object[key].IsString() && !object[key].AsString().empty();
}

}  // namespace

std::optional<std::vector<BundleAsset>> ParseBundleManifest(std::string_view text, std::string& error) {
    std::string parseError;
    std::optional<JsonNode> root = JsonNode::Parse(text, &parseError);
    if (!root || !root->IsObject()) {
        error = "The manifest is not a JSON object";
        return std::nullopt;
    }
    const JsonNode format = (*root)["format"];
    if (!format.IsString() || format.AsString() != kFormat) {
        error = std::string("The manifest's format is not \"") + kFormat + "\"";
        return std::nullopt;
    }
    if ((*root)["version"].AsWholeNumber() != kVersion) {
        error = "The manifest's version is not " + std::to_string(kVersion);
        return std::nullopt;
    }
    const JsonNode assets = (*root)["assets"];
    if (!assets.IsArray()) {
        error = "The manifest has no asset list";
        return std::nullopt;
    }
    std::vector<BundleAsset> result;
    result.reserve(assets.Size());
    for (std::size_t i = 0; i < assets.Size(); ++i) {
        const JsonNode asset = assets[i];
        if (!IsText(asset, "name") || !IsText(asset, "type") || !IsText(asset, "file")) {
            // Each earlier asset was added, so result.size() equals i and counts from zero: a
            // fault in the third asset reads "Asset 2".
            error = "Asset " + std::to_string(result.size()) + " of the manifest lacks a name, type or file";
            return std::nullopt;
        }
        result.push_back({asset["name"].AsString(), asset["type"].AsString(), asset["file"].AsString()});
    }
    return result;
}

}  // namespace engine
