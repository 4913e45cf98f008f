// A table from asset name to loaded asset over one loaded picture bundle or a list of them, kept in
// the order the assets were filed. T is a loadable asset type (see VTLBundleAssetType). Nothing in
// the game uses it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/bundle/ContentBundle.h"
#include "engine/core/Log.h"

// Which of a bundle's assets are of a loadable type, how one is loaded, and whether it is a sprite.
template <class T>
struct VTLBundleAssetType;

// A sprite's picture.
template <>
struct VTLBundleAssetType<engine::DecodedImage> {
    static bool IsOfType(const engine::BundleAsset& asset) { return asset.type == engine::kSpriteAssetType; }
    static std::shared_ptr<const engine::DecodedImage> Load(const engine::ContentBundle& bundle,
                                                            const engine::BundleAsset& asset) {
        return bundle.LoadSprite(asset.name);
    }
    static bool IsSprite(const engine::DecodedImage&) { return true; }
};

// Any asset, as its manifest record.
template <>
struct VTLBundleAssetType<engine::BundleAsset> {
    static bool IsOfType(const engine::BundleAsset&) { return true; }
    static std::shared_ptr<const engine::BundleAsset> Load(const engine::ContentBundle&,
                                                           const engine::BundleAsset& asset) {
        return std::make_shared<const engine::BundleAsset>(asset);
    }
    static bool IsSprite(const engine::BundleAsset& asset) { return asset.type == engine::kSpriteAssetType; }
};

template <class T>
class VTLBundleLoader {
  public:
    using Asset = std::shared_ptr<const T>;
    using Table = std::vector<std::pair<std::string, Asset>>;

    Table assetDictionary;
    // The one bundle it was made from; none when made from a list.
    std::shared_ptr<engine::ContentBundle> bundle;

    VTLBundleLoader() = default;

    // Two assets of T sharing a name make the construction fail: logged, and the loader is left
    // empty, without a bundle, and not valid().
    explicit VTLBundleLoader(std::shared_ptr<engine::ContentBundle> source) {
        if (!source) return;
        for (const engine::BundleAsset& asset : source->assets()) {
            if (!Type::IsOfType(asset)) continue;
            if (isKeyExist(asset.name)) {
                engine::Log::Error("The bundle holds two assets named " + asset.name);
                assetDictionary.clear();
                constructionFailed_ = true;
                return;
            }
            File(*source, asset);
        }
        bundle = std::move(source);
    }

    // The first asset of a name wins; later ones are skipped.
    explicit VTLBundleLoader(const std::vector<std::shared_ptr<engine::ContentBundle>>& sources) {
        for (const auto& source : sources) {
            if (!source) continue;
            for (const engine::BundleAsset& asset : source->assets()) {
                if (Type::IsOfType(asset) && !isKeyExist(asset.name)) File(*source, asset);
            }
        }
    }

    bool valid() const { return !constructionFailed_; }

    // Loaded from `bundle` now, not from the table; none without a bundle or such an asset.
    Asset GetObjectWithName(const std::string& name) const {
        if (!bundle) return nullptr;
        for (const engine::BundleAsset& asset : bundle->assets()) {
            if (asset.name == name && Type::IsOfType(asset)) return Type::Load(*bundle, asset);
        }
        return nullptr;
    }

    Asset getAssetFromBundle(const std::string& key) const {
        const auto* entry = Find(key);
        return entry ? entry->second : nullptr;
    }

    bool isKeyExist(const std::string& key) const { return Find(key) != nullptr; }

    std::vector<std::string> getAssetsFromBundleByStartKey(const std::string& startKey) const {
        std::vector<std::string> keys;
        for (const auto& [key, asset] : assetDictionary) {
            if (key.rfind(startKey, 0) == 0) keys.push_back(key);
        }
        return keys;
    }

    // A key that is not in the table is logged and skipped.
    std::vector<Asset> getAssetFromBundleSpriteWithArrayKey(const std::vector<std::string>& keys) const {
        std::vector<Asset> sprites;
        for (const std::string& key : keys) {
            const auto* entry = Find(key);
            if (!entry) {
                engine::Log::Error("No asset is filed under " + key);
                continue;
            }
            if (Type::IsSprite(*entry->second)) sprites.push_back(entry->second);
        }
        return sprites;
    }

    std::vector<std::string> getAssetsFromBundleKeys() const {
        std::vector<std::string> keys;
        for (const auto& entry : assetDictionary) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Asset> getAssetsFromBundleValue() const {
        std::vector<Asset> values;
        for (const auto& entry : assetDictionary) values.push_back(entry.second);
        return values;
    }

    const Table& getAssetsFromBundle() const { return assetDictionary; }

  private:
    using Type = VTLBundleAssetType<T>;

    // An asset that cannot be loaded (a damaged picture, logged) is not filed.
    void File(const engine::ContentBundle& source, const engine::BundleAsset& asset) {
        if (Asset loaded = Type::Load(source, asset))
            assetDictionary.emplace_back(asset.name, std::move(loaded));
    }

    const std::pair<std::string, Asset>* Find(const std::string& key) const {
        for (const auto& entry : assetDictionary) {
            if (entry.first == key) return &entry;
        }
        return nullptr;
    }

    bool constructionFailed_ = false;
};
