/*
 * Runs the asset host over TLS in a temporary folder and fetches from it with a curl client, as a
 * game would. Most tests build a TestHost, write files under its root and then compare status,
 * headers and body. They cover plain downloads, the certificate, refused paths and methods, and
 * routes that sit beside the static files. The last test builds an AssetHost directly, because it
 * needs a start that fails.
 */
#include "tools/assethost/AssetHost.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/tools/assethost/HostTestSupport.h"

namespace assethost::test {
namespace {

namespace fs = std::filesystem;

const std::string kBundleDir = "/uploads/assetbundles/android/";

TEST(AssetHost, ServesBundlesOfBothVersionsOverVerifiedTls) {
    TestHost host;
    // The 17 extra bytes make a length of 3145745, which is no multiple of a usual buffer size, so
    // a lost last piece would show.
    const std::string current = PatternBytes(3 * 1024 * 1024 + 17);
    const std::string migrated = PatternBytes(4096);
    WriteFile(host.Root() / "uploads/assetbundles/android/version1.0.1/firstload.hd", current);
    WriteFile(host.Root() / "uploads/assetbundles/android/version1.0.0/images.hd", migrated);

    const FetchResult first = host.Get(kBundleDir + "version1.0.1/firstload.hd");
    ASSERT_EQ(first.code, CURLE_OK) << curl_easy_strerror(first.code);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.headers.at("content-length"), std::to_string(current.size()));
    EXPECT_EQ(first.headers.at("content-type"), "application/octet-stream");
    // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of binary data.
    EXPECT_TRUE(first.body == current);

    const FetchResult second = host.Get(kBundleDir + "version1.0.0/images.hd");
    ASSERT_EQ(second.code, CURLE_OK);
    EXPECT_TRUE(second.body == migrated);
}

TEST(AssetHost, CertificateNamesLocalhostToo) {
    TestHost host;
    WriteFile(host.Root() / "a.txt", "hello");
    const std::string url = host.Url("/a.txt");
    const std::string byName = "https://localhost" + url.substr(url.rfind(':'));
    const FetchResult result = Fetch(byName, Trusting(host.CaFile()));
    ASSERT_EQ(result.code, CURLE_OK) << curl_easy_strerror(result.code);
    EXPECT_EQ(result.body, "hello");
}

TEST(AssetHost, ClientWithoutTheAuthorityFailsVerification) {
    TestHost host;
    WriteFile(host.Root() / "a.txt", "hello");
    // Without the test authority's file curl cannot verify the certificate, so it gives up in the
    // handshake and no request is sent.
    const FetchResult result = Fetch(host.Url("/a.txt"));
    EXPECT_EQ(result.code, CURLE_PEER_FAILED_VERIFICATION) << curl_easy_strerror(result.code);
    EXPECT_TRUE(result.body.empty());
}

TEST(AssetHost, AnswersMissingRefusedAndOtherMethods) {
    TestHost host;
    WriteFile(host.Root() / "a.txt", "hello");
    // Lies beside the root, not in it, so a reply that contains this text proves that a path got
    // out.
    WriteFile(host.Root().parent_path() / "secret.txt", "secret");
    // The link itself is inside the root and its name looks harmless; the host has to judge where
    // it leads.
    fs::create_symlink(host.Root().parent_path() / "secret.txt", host.Root() / "out.txt");

    struct Case {
        std::string method;
        std::string path;
        long status;
    };
    // The parent folder is tried both plainly and percent-encoded, since a check made before
    // decoding would miss the second. A POST to an existing file gives 405 but to a missing one
    // 404, so existence is settled before the method.
    const Case cases[] = {
        {"GET", "/missing.hd", 404},    {"GET", "/", 404},
        {"GET", "/../secret.txt", 403}, {"GET", "/%2e%2e/secret.txt", 403},
        {"GET", "/out.txt", 403},       {"GET", "//etc/passwd", 403},
        {"POST", "/a.txt", 405},        {"PUT", "/a.txt", 405},
        {"DELETE", "/a.txt", 405},      {"POST", "/missing.hd", 404},
    };
    for (const Case& c : cases) {
        const FetchResult result = host.Get(c.path, Sending(c.method, "x", true));
        ASSERT_EQ(result.code, CURLE_OK) << c.method << " " << c.path;
        EXPECT_EQ(result.status, c.status) << c.method << " " << c.path;
        // Checked apart from the status, because a refusal could still carry the file's text in
        // its body.
        EXPECT_EQ(result.body.find("secret"), std::string::npos) << c.path;
    }
    EXPECT_EQ(host.Get("/a.txt", Sending("POST", "x")).headers.at("allow"), "GET, HEAD");
}

TEST(AssetHost, HeadAnnouncesTheLengthWithoutABody) {
    TestHost host;
    WriteFile(host.Root() / "bundle.hd", PatternBytes(100000));
    const FetchResult result = host.Get("/bundle.hd", Sending("HEAD"));
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.status, 200);
    // The length must be that of the file a GET would send, not the 0 bytes that HEAD delivers.
    EXPECT_EQ(result.headers.at("content-length"), "100000");
    EXPECT_TRUE(result.body.empty());
}

TEST(AssetHost, ServesAnEmptyFile) {
    TestHost host;
    WriteFile(host.Root() / "empty.hd", "");
    const FetchResult result = host.Get("/empty.hd");
    ASSERT_EQ(result.code, CURLE_OK);
    EXPECT_EQ(result.status, 200);
    // An empty file must still announce its length; at throws, and so fails the test, if the
    // header is absent.
    EXPECT_EQ(result.headers.at("content-length"), "0");
}

TEST(AssetHost, RoutesAddedBeforeStartComeBeforeStaticFiles) {
    // The callback receives the server before it starts, which is the moment for adding routes.
    TestHost host({}, [](httplib::Server& server) {
        server.Post("/api/players/login", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{\"jwt\":\"t\"}", "application/json");
        });
    });
    WriteFile(host.Root() / "a.txt", "hello");
    const FetchResult api = host.Get("/api/players/login", Sending("POST", "identifier=x"));
    ASSERT_EQ(api.code, CURLE_OK);
    EXPECT_EQ(api.status, 200);
    EXPECT_EQ(api.body, "{\"jwt\":\"t\"}");
    // An added route must not take over the rest: static files are still found.
    EXPECT_EQ(host.Get("/a.txt").body, "hello");
}

TEST(AssetHost, RefusesToStartWithoutItsRoot) {
    TempDir temp;
    const auto authority = CertificateAuthority::LoadOrCreate(temp.Path() / "state");
    // Makes sure of a working authority first, so that the missing folder is what stops the start.
    ASSERT_TRUE(authority);
    HostOptions options;
    options.root = temp.Path() / "no-such-folder";
    AssetHost host(options, *authority);
    EXPECT_FALSE(host.Start());
}

}  // namespace
}  // namespace assethost::test
