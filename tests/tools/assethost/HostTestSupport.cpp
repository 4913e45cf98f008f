#include "tests/tools/assethost/HostTestSupport.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdlib.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace assethost::test {
namespace {

namespace fs = std::filesystem;

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

size_t AppendHeader(char* data, size_t size, size_t count, void* user) {
    const std::string line(data, size * count);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(' '));
        value.erase(value.find_last_not_of("\r\n") + 1);
        (*static_cast<std::map<std::string, std::string>*>(user))[name] = value;
    }
    return size * count;
}

}  // namespace

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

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

FetchResult Fetch(const std::string& url, const FetchOptions& options) {
    FetchResult result;
    CURL* curl = curl_easy_init();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, options.method.c_str());
    if (options.method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    if (!options.body.empty()) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, options.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body.size()));
    }
    if (options.pathAsIs) curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
    curl_slist* headers = nullptr;
    for (const std::string& header : options.headers) headers = curl_slist_append(headers, header.c_str());
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, AppendHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &result.headers);
    const auto start = std::chrono::steady_clock::now();
    result.code = curl_easy_perform(curl);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

TestHost::TestHost(FaultSettings faults, const RouteSetup& addRoutes)
    : root_(temp_.Path() / "root"), stateDir_(temp_.Path() / "state") {
    engine::Log::SetEcho(false);
    fs::create_directories(root_);
    authority_ = CertificateAuthority::LoadOrCreate(stateDir_);
    if (!authority_) throw std::runtime_error("no certificate authority");
    HostOptions options;
    options.root = root_;
    options.stateDir = stateDir_;
    options.faults = faults;
    host_ = std::make_unique<AssetHost>(options, *authority_);
    if (addRoutes) addRoutes(host_->Server());
    if (!host_->Start()) throw std::runtime_error("host did not start");
}

std::string TestHost::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(host_->Port()) + path;
}

FetchResult TestHost::Get(const std::string& path, FetchOptions options) const {
    if (options.caFile.empty()) options.caFile = CaFile();
    return Fetch(Url(path), options);
}

}  // namespace assethost::test
