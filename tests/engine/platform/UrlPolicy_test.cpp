/*
 * Checks that IsOpenableUrl accepts mailto, http and https addresses in either letter case and
 * refuses other schemes, paths and options.
 */
#include "engine/platform/UrlPolicy.h"

#include <string>

#include <gtest/gtest.h>

using engine::IsOpenableUrl;

TEST(UrlPolicy, OpensOnlyMailAndWebAddresses) {
    struct Case {
        std::string url;
        bool openable;
    };
    // A mail address may lack its recipient, but a bare "https:" is refused. A leading space is
    // not trimmed away, and "httpsx" shows that the scheme must match whole, not just by its
    // beginning.
    const Case cases[] = {
        {"mailto:help@example.com?subject=Hi%20there", true},
        {"mailto:?subject=x", true},
        {"https://store.example.com/store/apps/details?id=a", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"MailTo:someone@example.com", true},
        {"https:", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {" https://example.com", false},
        {"ftp://example.com", false},
        {"httpsx://example.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}
