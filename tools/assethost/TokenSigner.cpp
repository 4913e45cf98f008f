#include "tools/assethost/TokenSigner.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/core/Log.h"
#include "tools/assethost/BoundedJson.h"

namespace assethost {
namespace {

constexpr size_t kKeyBytes = 32;

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool WriteOwnerOnly(const std::filesystem::path& file, const std::string& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return written && synced;
}

}  // namespace

std::optional<TokenSigner> TokenSigner::LoadOrCreate(const std::filesystem::path& keyFile) {
    std::ifstream in(keyFile, std::ios::binary);
    if (in) {
        std::string key((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (key.size() == kKeyBytes) return TokenSigner(std::move(key));
        engine::Log::Error("The token key " + keyFile.string() + " is damaged; delete it to make a new one");
        return std::nullopt;
    }
    std::string key(kKeyBytes, '\0');
    std::error_code error;
    std::filesystem::create_directories(keyFile.parent_path(), error);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size())) != 1 ||
        !WriteOwnerOnly(keyFile, key)) {
        engine::Log::Error("Cannot make the token key " + keyFile.string());
        return std::nullopt;
    }
    return TokenSigner(std::move(key));
}

std::string TokenSigner::Base64Url(const std::string& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(length));
    while (!out.empty() && out.back() == '=') out.pop_back();
    for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return out;
}

std::optional<std::string> TokenSigner::FromBase64Url(const std::string& text) {
    std::string padded = text;
    for (char& c : padded) {
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
        else if (c == '+' || c == '/' || c == '=')
            return std::nullopt;
    }
    while (padded.size() % 4 != 0) padded += '=';
    std::string out(padded.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                       reinterpret_cast<const unsigned char*>(padded.data()),
                                       static_cast<int>(padded.size()));
    if (length < 0) return std::nullopt;
    size_t size = static_cast<size_t>(length);
    for (size_t i = padded.size(); i > 0 && padded[i - 1] == '='; --i) --size;
    out.resize(size);
    return out;
}

std::string TokenSigner::Sign(const std::string& text) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string TokenSigner::Issue(const std::string& subject, const std::string& audience,
                               std::chrono::seconds lifetime) const {
    const std::string header = Base64Url(R"({"alg":"HS256","typ":"JWT"})");
    const nlohmann::json claims = {
        {"sub", subject}, {"aud", audience}, {"exp", NowSeconds() + lifetime.count()}};
    const std::string signedPart = header + "." + Base64Url(claims.dump());
    return signedPart + "." + Base64Url(Sign(signedPart));
}

std::optional<std::string> TokenSigner::Verify(const std::string& token, const std::string& audience) const {
    const size_t first = token.find('.');
    const size_t second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const std::string signedPart = token.substr(0, second);
    const std::optional<std::string> signature = FromBase64Url(token.substr(second + 1));
    const std::string expected = Sign(signedPart);
    if (!signature || signature->size() != expected.size() ||
        CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    if (token.substr(0, first) != Base64Url(R"({"alg":"HS256","typ":"JWT"})")) return std::nullopt;
    const std::optional<std::string> payload = FromBase64Url(token.substr(first + 1, second - first - 1));
    if (!payload) return std::nullopt;
    const nlohmann::json claims = ParseBoundedJson(*payload).value_or(nullptr);
    if (!claims.is_object() || !claims.contains("sub") || !claims["sub"].is_string() ||
        claims.value("aud", std::string()) != audience || !claims.contains("exp") ||
        !claims["exp"].is_number_integer())
        return std::nullopt;
    if (claims["exp"].get<int64_t>() <= NowSeconds()) return std::nullopt;
    return claims["sub"].get<std::string>();
}

}  // namespace assethost
