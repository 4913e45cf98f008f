#include "tools/assethost/StorageRoutes.h"

#include <cctype>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/io/RelativePath.h"
#include "engine/net/PercentEncoding.h"

namespace assethost {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProductionFolder = "/AssetBundles/Production/";
constexpr std::string_view kUploadsFolder = "/uploads/assetbundles/";
constexpr std::string_view kStorageFolder = "/storage";

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

void AnswerJson(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

}  // namespace

StorageRoutes::StorageRoutes(const fs::path& root, std::function<int()> port) : port_(std::move(port)) {
    std::error_code error;
    const fs::path canonical = fs::canonical(root, error);
    // Without a root the host does not start; every lookup then answers 404.
    if (!error) files_.emplace(canonical, noFaults_);
}

std::optional<std::string> StorageRoutes::WebPathOf(std::string_view objectPath) {
    if (objectPath.empty() || objectPath.front() != '/' || engine::HasParentPart(objectPath))
        return std::nullopt;
    if (objectPath.rfind(kProductionFolder, 0) != 0)
        return std::string(kStorageFolder) + std::string(objectPath);
    const std::string_view rest = objectPath.substr(kProductionFolder.size());
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::string(kStorageFolder) + std::string(objectPath);
    return std::string(kUploadsFolder) + Lowered(rest.substr(0, slash)) + std::string(rest.substr(slash));
}

void StorageRoutes::AddRoutes(httplib::Server& server) const {
    server.Get("/storage/download-url", [this](const httplib::Request& request, httplib::Response& response) {
        AnswerDownloadUrl(request, response);
    });
}

void StorageRoutes::AnswerDownloadUrl(const httplib::Request& request, httplib::Response& response) const {
    const std::string objectPath = request.get_param_value("path");
    const std::optional<std::string> webPath = WebPathOf(objectPath);
    if (!webPath) return AnswerJson(response, 400, {{"error", "Not an object path"}});
    if (!files_ || files_->Resolve(*webPath).check != PathCheck::File) {
        return AnswerJson(response, 404, {{"error", "No such object"}});
    }
    // The host's own loopback address, never the client's Host header.
    const std::string address =
        "https://127.0.0.1:" + std::to_string(port_()) + engine::PercentEncoded(*webPath, "/");
    AnswerJson(response, 200, {{"downloadUrl", address}});
}

}  // namespace assethost
