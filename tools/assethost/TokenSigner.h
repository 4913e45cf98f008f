// Signed, self-contained tokens (the JSON web token form with HMAC-SHA-256): a subject and an expiry
// under a key kept in the host's state folder, so tokens stay valid across host restarts.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace assethost {

class TokenSigner {
  public:
    // Reads the 32-byte key from `keyFile`, or makes one there (owner-only) when it is missing.
    static std::optional<TokenSigner> LoadOrCreate(const std::filesystem::path& keyFile);
    explicit TokenSigner(std::string key) : key_(std::move(key)) {}

    // `audience` keeps one service's tokens from passing at another.
    std::string Issue(const std::string& subject, const std::string& audience,
                      std::chrono::seconds lifetime) const;
    // The subject of a well-formed, correctly signed, unexpired token for `audience`; none otherwise.
    std::optional<std::string> Verify(const std::string& token, const std::string& audience) const;

    static std::string Base64Url(const std::string& bytes);
    static std::optional<std::string> FromBase64Url(const std::string& text);

  private:
    std::string Sign(const std::string& text) const;

    std::string key_;
};

}  // namespace assethost
