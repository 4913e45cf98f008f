// Shared by the host's tests: temporary folders, an in-process host on a free port, and a libcurl client.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <curl/curl.h>
#include <openssl/ssl.h>

#include "tests/TempFolder.h"
#include "tools/assethost/AssetHost.h"
#include "tools/assethost/CertificateAuthority.h"

namespace assethost::test {

using TempDir = ::testsupport::TempFolder;

void WriteFile(const std::filesystem::path& file, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& file);
// Bytes that differ from position to position, so a shifted or repeated slice shows up.
std::string PatternBytes(size_t size);

struct FetchOptions {
    // Empty: trust nothing but the system store, which does not know the host's authority.
    std::string caFile;
    std::string method = "GET";
    std::string body;
    // Sends "/../x" as written; curl would otherwise resolve it before sending.
    bool pathAsIs = false;
    // Extra request headers such as "Authorization: Bearer x".
    std::vector<std::string> headers;
};

struct FetchResult {
    CURLcode code = CURLE_OK;
    long status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  // names lower-cased
    double seconds = 0;
};

FetchOptions Trusting(const std::string& caFile);
FetchOptions Sending(const std::string& method, const std::string& body = {}, bool pathAsIs = false);

FetchResult Fetch(const std::string& url, const FetchOptions& options = {});
// Percent-encoded for a query or form value.
std::string Escaped(const std::string& text);

// The sign-in service's access token of a test account ("ada" is 10001), through its authorization
// page and code exchange; empty when the service refused.
std::string SignInAccessToken(const std::string& origin, const std::string& caFile,
                              const std::string& account);
// The game server's login reply for `socialId`, with `proof` as the login's bearer token (none when
// empty).
FetchResult GameServerLogin(const std::string& origin, const std::string& caFile, const std::string& socialId,
                            const std::string& proof);
// The game server's token of a test account, signed in and logged in; empty on failure.
std::string GameServerToken(const std::string& origin, const std::string& caFile, const std::string& account,
                            const std::string& socialId);
// A push of `dataJson` (the progress under "data") with the token and the cookie.
FetchResult PushProgress(const std::string& origin, const std::string& caFile, const std::string& socialId,
                         const std::string& token, const std::string& dataJson);

// A client connection to the host spoken byte by byte: TCP, then (unless told not to) the TLS handshake
// without verification, then whatever the test writes.
class RawConnection {
  public:
    explicit RawConnection(int port, bool handshake = true);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Ready() const { return ready_; }
    // False once the host has closed the connection.
    bool Send(const std::string& bytes);
    // What arrives until the host closes the connection or `seconds` pass; `closed` says which.
    std::string Receive(double seconds, bool& closed);

  private:
    int socket_ = -1;
    SSL_CTX* context_ = nullptr;
    SSL* tls_ = nullptr;
    bool ready_ = false;
};

// A host serving a temporary root with a temporary state folder, on a free loopback port.
class TestHost {
  public:
    using RouteSetup = std::function<void(httplib::Server&)>;

    explicit TestHost(FaultSettings faults = {}, const RouteSetup& addRoutes = {},
                      ConnectionLimits limits = {});

    const std::filesystem::path& Root() const { return root_; }
    const std::filesystem::path& StateDir() const { return stateDir_; }
    std::string CaFile() const { return authority_->CaFile().string(); }
    std::string Url(const std::string& path) const;
    int Port() const;
    FetchResult Get(const std::string& path, FetchOptions options = {}) const;

  private:
    TempDir temp_;
    std::filesystem::path root_;
    std::filesystem::path stateDir_;
    std::optional<CertificateAuthority> authority_;
    std::unique_ptr<AssetHost> host_;
};

}  // namespace assethost::test
