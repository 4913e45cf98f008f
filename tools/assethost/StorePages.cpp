#include "tools/assethost/StorePages.h"

#include <string>

#include <httplib.h>

namespace assethost {
namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";

std::string Page(const std::string& title, const std::string& body) {
    return "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>" + title +
           "</title></head>\n<body><h1>" + title + "</h1>\n" + body + "\n</body></html>\n";
}

}  // namespace

void StorePages::AddRoutes(httplib::Server& server) {
    server.Get("/store/apps/details", [](const httplib::Request& request, httplib::Response& response) {
        if (request.get_param_value("id") != APP_ID) {
            response.status = 404;
            response.set_content(Page("Not found", "<p>No app has this id.</p>"), kHtml);
            return;
        }
        response.set_content(
            Page("Spotwell", "<p>Spot the five differences. Rate it with one to five stars.</p>"), kHtml);
    });
    server.Get("/social/spotwell", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            Page("Spotwell on the social network", "<p>Like the page to hear of new levels.</p>"), kHtml);
    });
}

}  // namespace assethost
