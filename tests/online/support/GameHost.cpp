// The host announces itself on its standard output: "CA file: <path>", then
// "spotwell-host listening on https://127.0.0.1:<port>".
#include "tests/online/support/GameHost.h"

#include <chrono>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "tests/support/SpawnChild.h"

namespace onlinetest {
namespace {

constexpr const char* kListeningLine = "spotwell-host listening on https://127.0.0.1:";
constexpr const char* kCaLine = "CA file: ";

size_t Append(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

}  // namespace

GameHost::GameHost(std::filesystem::path stateDir, std::vector<std::string> flags)
    : stateDir_(std::move(stateDir)) {
    Start(flags);
}

GameHost::~GameHost() { Stop(); }

void GameHost::Restart(std::vector<std::string> flags) {
    Stop();
    Start(flags);
}

void GameHost::Start(const std::vector<std::string>& flags) {
    const std::filesystem::path root = stateDir_.parent_path() / "host-root";
    std::filesystem::create_directories(root);
    std::vector<std::string> arguments{
        SPOTWELL_HOST_PROGRAM, "--root", root.string(), "--port", "0", "--state", stateDir_.string()};
    arguments.insert(arguments.end(), flags.begin(), flags.end());
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    pid_ = testsupport::SpawnChild(arguments, pipeEnds[1], false, pipeEnds[0]);
    ::close(pipeEnds[1]);
    output_ = pipeEnds[0];
    if (pid_ < 0) throw std::runtime_error("cannot start " + arguments.front());
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto listening = [&text] {
        const size_t at = text.find(kListeningLine);
        return at != std::string::npos && text.find('\n', at) != std::string::npos;
    };
    while (!listening()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the host did not start: " + text);
        pollfd watch{output_, POLLIN, 0};
        if (::poll(&watch, 1, 100) <= 0) continue;
        char buffer[512];
        const ssize_t got = ::read(output_, buffer, sizeof buffer);
        if (got <= 0) throw std::runtime_error("the host ended: " + text);
        text.append(buffer, static_cast<size_t>(got));
    }
    port_ = std::stoi(text.substr(text.find(kListeningLine) + std::string(kListeningLine).size()));
    const size_t ca = text.find(kCaLine) + std::string(kCaLine).size();
    caFile_ = text.substr(ca, text.find('\n', ca) - ca);
}

void GameHost::Stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    if (output_ >= 0) {
        ::close(output_);
        output_ = -1;
    }
}

HttpReply HttpRequest(const std::string& url, const std::string& caFile, const std::string& formBody,
                      bool follow, const std::vector<std::string>& headers) {
    HttpReply reply;
    CURL* curl = curl_easy_init();
    curl_slist* list = nullptr;
    for (const std::string& header : headers) list = curl_slist_append(list, header.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (list) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    if (follow) {
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
    if (!formBody.empty()) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, formBody.c_str());
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) reply.error = curl_easy_strerror(code);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    char* location = nullptr;
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
    if (location) reply.location = location;
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return reply;
}

namespace {

std::string Escaped(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string out = escaped;
    curl_free(escaped);
    return out;
}

std::string LoginToken(const GameHost& host, const std::string& socialId, const std::string& name,
                       const std::string& email) {
    const HttpReply login = HttpRequest(host.Origin() + "/api/players/login", host.caFile(),
                                        "identifier=" + Escaped(name + "-" + socialId) +
                                            "&email=" + Escaped(email) + "&password=" + Escaped(socialId));
    const nlohmann::json reply = nlohmann::json::parse(login.body, nullptr, false);
    if (!reply.is_object() || !reply.contains("jwt")) throw std::runtime_error("login failed: " + login.body);
    return reply["jwt"].get<std::string>();
}

}  // namespace

void SeedProgress(const GameHost& host, const std::string& socialId, const std::string& name,
                  const std::string& email, const std::string& dataJson) {
    const std::string token = LoginToken(host, socialId, name, email);
    const nlohmann::json body = {
        {"data", nlohmann::json::parse(dataJson)}, {"social_id", socialId}, {"email", email}, {"name", name}};
    const HttpReply push = HttpRequest(
        host.Origin() + "/api/players/updatePlayerData/" + Escaped(socialId), host.caFile(), body.dump(),
        false,
        {"Content-Type: application/json", "Cookie: spotwell sync key1", "Authorization: Bearer " + token});
    if (push.status != 200) throw std::runtime_error("push failed: " + push.body);
}

std::string StoredProgressReply(const GameHost& host, const std::string& socialId, const std::string& name,
                                const std::string& email) {
    const std::string token = LoginToken(host, socialId, name, email);
    return HttpRequest(
               host.Origin() + "/api/players/getPlayerData", host.caFile(),
               "social_id=" + Escaped(socialId) + "&email=" + Escaped(email) + "&name=" + Escaped(name),
               false, {"Authorization: Bearer " + token})
        .body;
}

}  // namespace onlinetest
