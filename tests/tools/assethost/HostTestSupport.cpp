/*
 * Implements the client side and the in-process host that the tests share. Fetch makes one
 * verified HTTPS request with libcurl, and the sign-in, login and push helpers build their
 * requests on top of it. RawConnection goes below HTTP, for tests that need half-sent requests or
 * a silent peer. TestHost creates its folders, then the certificate authority, then the host, adds
 * extra routes and starts it last.
 */
#include "tests/tools/assethost/HostTestSupport.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace assethost::test {
namespace {

namespace fs = std::filesystem;

// libcurl may deliver a body in many pieces, so each is appended. Returning any count other than
// the bytes offered would make curl abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Called once for each header line. `Content-Length: 42\r\n` is stored as `content-length` with
// the value `42`; the status line and the closing blank line normally have no colon and are
// skipped. A repeated header keeps its last value.
size_t AppendHeader(char* data, size_t size, size_t count, void* user) {
    const std::string line(data, size * count);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        // The lambda takes an unsigned char because tolower is undefined for negative values,
        // which a plain char can hold.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        // For an empty value the search finds nothing, and npos + 1 wraps to 0, so the whole
        // remainder is erased.
        value.erase(value.find_last_not_of("\r\n") + 1);
        (*static_cast<std::map<std::string, std::string>*>(user))[name] = value;
    }
    return size * count;
}

}  // namespace

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file, so a host or reader can use it at once. Existing content is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
}

// A missing file reads as an empty string, the same as an empty one.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A xorshift generator with a fixed seed: each call gives the same sequence, so a shorter result
// is the start of a longer one. The seed must not be zero, because shifts and xors would then
// produce zeros for ever.
std::string PatternBytes(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 2463534242u;
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(state);
    }
    return bytes;
}

FetchOptions Trusting(const std::string& caFile) {
    FetchOptions options;
    options.caFile = caFile;
    return options;
}

FetchOptions Sending(const std::string& method, const std::string& body, bool pathAsIs) {
    FetchOptions options;
    options.method = method;
    options.body = body;
    options.pathAsIs = pathAsIs;
    return options;
}

// Each call uses its own handle, so no connection or cookie carries over between requests. HTTP
// error statuses still give CURLE_OK; `code` reports transfer failures and `status` the server's
// answer.
FetchResult Fetch(const std::string& url, const FetchOptions& options) {
    FetchResult result;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, options.method.c_str());
    // Changing the method name alone would leave curl waiting for the body that a HEAD reply
    // announces but never sends.
    if (options.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (!options.body.empty()) {
        // curl keeps this pointer without copying the data, so `options` has to outlive the
        // transfer. The explicit size lets a body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body.size()));
    }
    if (options.pathAsIs) curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_slist* headers = nullptr;
    // Appending returns the head of the list, which must be kept. curl reads the list during the
    // transfer, so it is freed only after curl_easy_perform.
    for (const std::string& header : options.headers) headers = curl_slist_append(headers, header.c_str());
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // Ends a request after 20 seconds, so a host that never answers fails the test instead of
    // hanging it.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, AppendHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result.headers);
    const auto start = std::chrono::steady_clock::now();
    result.code = curl_easy_perform(curl);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Must be read before the handle is cleaned up. It stays 0 when no reply arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

// For example, `a b@c` becomes `a%20b%40c`. The returned buffer belongs to curl and has to be
// released with curl_free after the copy.
std::string Escaped(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string out = escaped;
    curl_free(escaped);
    return out;
}

// Makes two requests: the first posts the account's consent and gets a code in the redirect, the
// second trades that code and the verifier for a token. The redirect address and client id are the
// same in both.
std::string SignInAccessToken(const std::string& origin, const std::string& caFile,
                              const std::string& account) {
    // A verifier of 43 unreserved characters and its S256 challenge.
    const std::string verifier(43, 'v');
    const std::string challenge = "7w_YNF9DSfIdPf_pRjSq646_kPr-2-o9NAl16JGghdM";
    const std::string redirect = Escaped("http://127.0.0.1:9/callback");
    FetchOptions decide =
        Sending("POST", "client_id=test&redirect_uri=" + redirect + "&state=s&code_challenge=" + challenge +
                            "&code_challenge_method=S256&account=" + account + "&action=continue");
    decide.caFile = caFile;
    // Fetch does not follow redirects, so the Location header can be read here and nothing has to
    // listen at the callback address.
    const FetchResult decision = Fetch(origin + "/oauth/authorize", decide);
    const std::string location = decision.headers.count("location") ? decision.headers.at("location") : "";
    const size_t at = location.find("code=");
    if (at == std::string::npos) return "";
    // Takes the text between `code=` and the next `&`. With `code=abc&state=s` starting at 30, the
    // `&` is at 38 and the length is 38 - 30 - 5 = 3. Without an `&` the length becomes huge and
    // substr stops at the end of the string.
    const std::string code = location.substr(at + 5, location.find('&', at) - at - 5);
    FetchOptions exchange =
        Sending("POST", "grant_type=authorization_code&code=" + code + "&redirect_uri=" + redirect +
                            "&client_id=test&code_verifier=" + verifier);
    exchange.caFile = caFile;
    // With exceptions turned off, a body that is not JSON gives a discarded value. It is not an
    // object, so the function returns an empty string.
    const nlohmann::json reply =
        nlohmann::json::parse(Fetch(origin + "/oauth/token", exchange).body, nullptr, false);
    return reply.is_object() && reply.contains("access_token") ? reply["access_token"].get<std::string>()
                                                               : "";
}

FetchResult GameServerLogin(const std::string& origin, const std::string& caFile, const std::string& socialId,
                            const std::string& proof) {
    // The name and the password are both derived from the social id, so the same id always logs in
    // with the same credentials.
    FetchOptions login = Sending("POST", "identifier=" + Escaped("Player-" + socialId) +
                                             "&email=p%40players.test&password=" + Escaped(socialId));
    login.caFile = caFile;
    if (!proof.empty()) login.headers.push_back("Authorization: Bearer " + proof);
    return Fetch(origin + "/api/players/login", login);
}

std::string GameServerToken(const std::string& origin, const std::string& caFile, const std::string& account,
                            const std::string& socialId) {
    // A refused sign-in yields an empty proof, and the login is then still sent, only without the
    // Authorization header. Any reply lacking a `jwt` becomes an empty string.
    const nlohmann::json reply = nlohmann::json::parse(
        GameServerLogin(origin, caFile, socialId, SignInAccessToken(origin, caFile, account)).body, nullptr,
        false);
    return reply.is_object() && reply.contains("jwt") ? reply["jwt"].get<std::string>() : "";
}

FetchResult PushProgress(const std::string& origin, const std::string& caFile, const std::string& socialId,
                         const std::string& token, const std::string& dataJson) {
    // `dataJson` is inserted as it stands and must be valid JSON. With `{"level":3}` and id 10001
    // the body is `{"data":{"level":3},"social_id":"10001"}`. The id is escaped for the URL but
    // not for the JSON, so it must not contain quotes.
    FetchOptions push = Sending("POST", R"({"data":)" + dataJson + R"(,"social_id":")" + socialId + R"("})");
    push.caFile = caFile;
    push.headers = {"Authorization: Bearer " + token, "Cookie: spotwell sync key1",
                    "Content-Type: application/json"};
    return Fetch(origin + "/api/players/updatePlayerData/" + Escaped(socialId), push);
}

// A failure leaves `ready_` false instead of throwing, so tests check Ready first. Whatever was
// opened by then stays in the members for the destructor to release.
RawConnection::RawConnection(int port, bool handshake) {
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket_ < 0 || ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
    // With `tls_` left null, Send and Receive use the plain socket, which gives a peer that has
    // connected but not begun TLS.
    if (!handshake) {
        ready_ = true;
        return;
    }
    // A new client context does not verify its peer by default, so the host's own authority needs
    // no setup here.
    context_ = SSL_CTX_new(TLS_client_method());
    tls_ = SSL_new(context_);
    SSL_set_fd(tls_, socket_);
    ready_ = SSL_connect(tls_) == 1;
}

RawConnection::~RawConnection() {
    if (tls_) SSL_free(tls_);
    if (context_) SSL_CTX_free(context_);
    // SSL_set_fd leaves ownership of the descriptor with the caller, so freeing the TLS object
    // does not close it.
    if (socket_ >= 0) ::close(socket_);
}

bool RawConnection::Send(const std::string& bytes) {
    if (!tls_)
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    return SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

std::string RawConnection::Receive(double seconds, bool& closed) {
    std::string received;
    closed = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // TLS may already hold decrypted bytes from an earlier record. Polling the socket would
        // not report them, so the wait is skipped while any are pending.
        if (!tls_ || SSL_pending(tls_) == 0) {
            pollfd watch{socket_, POLLIN, 0};
            // Waits at most 50 ms at a time, so the deadline is looked at again even when nothing
            // arrives.
            if (::poll(&watch, 1, 50) <= 0) continue;
        }
        char buffer[4096];
        const int got = tls_ ? SSL_read(tls_, buffer, sizeof buffer)
                             : static_cast<int>(::recv(socket_, buffer, sizeof buffer, 0));
        // Zero is an orderly end and a negative result a failed read, such as after a reset; both
        // are reported as closed. Bytes received before that are still returned.
        if (got <= 0) {
            closed = true;
            break;
        }
        received.append(buffer, static_cast<size_t>(got));
    }
    return received;
}

// Throws when setup fails, since a constructor cannot use ASSERT. `host_` is declared last in the
// class, so it is destroyed first, while the authority and the folders still exist.
TestHost::TestHost(FaultSettings faults, const RouteSetup& addRoutes, ConnectionLimits limits)
    : root_(temp_.Path() / "root"), stateDir_(temp_.Path() / "state") {
    engine::Log::SetEcho(false);
    fs::create_directories(root_);
    authority_ = CertificateAuthority::LoadOrCreate(stateDir_);
    if (!authority_) throw std::runtime_error("no certificate authority");
    HostOptions options;
    options.root = root_;
    options.stateDir = stateDir_;
    options.faults = faults;
    host_ = std::make_unique<AssetHost>(options, *authority_, limits);
    // Routes go in before Start, so no request can arrive while they are being added. An empty
    // function tests false and is skipped.
    if (addRoutes) addRoutes(host_->Server());
    if (!host_->Start()) throw std::runtime_error("host did not start");
}

std::string TestHost::Url(const std::string& path) const {
    // Uses the address instead of a host name; curl checks it against the server certificate,
    // which has to list 127.0.0.1.
    return "https://127.0.0.1:" + std::to_string(host_->Port()) + path;
}

int TestHost::Port() const { return host_->Port(); }

FetchResult TestHost::Get(const std::string& path, FetchOptions options) const {
    // An empty CA file is replaced by the host's own, so a test of an untrusting client has to
    // call Fetch with Url instead.
    if (options.caFile.empty()) options.caFile = CaFile();
    return Fetch(Url(path), options);
}

}  // namespace assethost::test
