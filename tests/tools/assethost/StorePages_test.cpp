#include "tools/assethost/StorePages.h"

#include <gtest/gtest.h>

#include "tests/tools/assethost/HostTestSupport.h"

namespace assethost::test {
namespace {

TEST(StorePages, ServeTheGamesStorePageAndTheLikePageAndRefuseOtherApps) {
    TestHost host({}, [](httplib::Server& server) { StorePages::AddRoutes(server); });
    const FetchResult store = host.Get("/store/apps/details?id=com.quibrel.puzzle.spotwell");
    ASSERT_EQ(store.code, CURLE_OK) << curl_easy_strerror(store.code);
    EXPECT_EQ(store.status, 200);
    EXPECT_EQ(store.headers.at("content-type"), "text/html; charset=utf-8");
    EXPECT_NE(store.body.find("<h1>Spotwell</h1>"), std::string::npos);

    EXPECT_EQ(host.Get("/social/spotwell").status, 200);
    EXPECT_EQ(host.Get("/store/apps/details?id=com.other.app").status, 404);
    EXPECT_EQ(host.Get("/store/apps/details").status, 404);
}

}  // namespace
}  // namespace assethost::test
