// The help and feedback mail: the exact mailto: links handed to the recorded URL opener, the
// escaping of every listed character, and what each kind of mail keeps of the run's defaults.
#include "online/VTLHelpManager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "engine/core/Engine.h"
#include "engine/io/Device.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/EngineService.h"
#include "engine/platform/RecordingPlatformServices.h"
#include "online/VTLAndroidMailFramework.h"
#include "online/VTLHelpInfo.h"
#include "online/VTLWebGLMailFramework.h"
#include "tests/core/CoreTestBed.h"

namespace {

using Vantrel::HelpModule::VTLAndroidMailFramework;
using Vantrel::HelpModule::VTLHelpManager;

// The default support address.
constexpr const char* kSupport = "support@spotwell.example";
// The device block of the device below, escaped: four line breaks before it on a Support mail.
constexpr const char* kDeviceBlock =
    "%0a%0aBuild%20Version%20%3a%201.0.6%20%0aBuild%20Number%20%3a%2022%20%0aOS%20%3a%20Android%20%0aOS%20"
    "Version%20%3a%20Debian%20GNU%2fLinux%2012%20%0aModel%20%3a%20ThinkPad%20T14%0a%0a%0a";

// Gives each test a help manager on an engine with a fixed device and a platform service that
// records opened links. The device facts are fixed because they appear word for word in the
// expected mail bodies.
class HelpMailTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::DeviceFacts facts;
        facts.model = "ThinkPad T14";
        facts.operatingSystem = "Debian GNU/Linux 12";
        engine::InstallService<engine::Device>(engine, "Device", std::make_unique<engine::Device>(facts));
        // The engine takes ownership of the recorder. Install hands back a reference to it, which
        // is cast to the recording type and kept as a plain pointer, valid as long as the engine.
        urls = &static_cast<engine::RecordingPlatformServices&>(engine::PlatformServices::Install(
            engine, std::make_unique<engine::RecordingPlatformServices>(engine)));
        // The manager is built together with the fixture, before SetUp runs, so it is initialized
        // here, once both services are in place.
        help.Initialize();
    }

    // Needs at least one opened link, since back() on an empty vector is undefined.
    const std::string& LastLink() const { return urls->openedUrls().back(); }

    // Has to stay first: engine is a reference into it, and help is built from engine.
    coretest::CoreTestBed bed;
    engine::Engine& engine = bed.engine;
    engine::RecordingPlatformServices* urls = nullptr;
    VTLHelpManager help{engine};
};

TEST_F(HelpMailTest, TheSupportMailHasItsEscapedSubjectAndFourLineBreaksBeforeTheDeviceBlock) {
    help.SendMail("I need help on Spotwell", "\n");
    // The four breaks are the "\n" passed in, one added after the text, and the two that begin the
    // device block.
    const std::string expected = std::string("mailto:") + kSupport +
                                 "?subject=I%20need%20help%20on%20Spotwell&body=%0a%0a" + kDeviceBlock;
    ASSERT_EQ(urls->openedUrls().size(), 1u);
    EXPECT_EQ(LastLink(), expected);

    help.SendMail("I need help on Spotwell", "\n");
    // An equal link shows that the body is built afresh; a body that kept growing would carry the
    // device block twice.
    EXPECT_EQ(LastLink(), expected) << "a second Support mail has the same body";
}

TEST_F(HelpMailTest, TheSubjectOfTheLastSubjectMailBecomesTheDefault) {
    help.SendMail("\nfirst");
    // Without a subject argument the default one is used. The text is followed by one added break
    // and the two of the device block, hence three before "Build".
    EXPECT_NE(LastLink().find("?subject=I%20need%20help%20on%20Spotwell&body=%0afirst%0a%0a%0aBuild"),
              std::string::npos)
        << LastLink();
    // Passing a subject also stores it, so the next mail without one goes out as "Rating (3/5)".
    // In the link the slash becomes %2f while the parentheses stay as they are.
    help.SendMail("Rating (3/5)", "\nok");
    help.SendMail("\nlater");
    EXPECT_NE(LastLink().find("?subject=Rating%20(3%2f5)&body=%0alater"), std::string::npos) << LastLink();
}

TEST_F(HelpMailTest, AShareByMailHasAnEmptyRecipientAndLeavesLaterMailsAlone) {
    help.SendMailNewContent("", "Play with me", "Get it at [x]");
    // rfind with position 0 can only match at the start, so a result of 0 means "begins with".
    // Here only the two breaks of the device block follow the text, without the extra one that
    // SendMail adds.
    EXPECT_EQ(LastLink().rfind("mailto:?subject=Play%20with%20me&body=Get%20it%20at%20%5bx%5d%0a%0aBuild", 0),
              0u)
        << LastLink();

    help.SendMail("\nmine");
    // The empty recipient was for the share alone: the support address is back, and neither the
    // shared subject nor its text is left over.
    EXPECT_EQ(LastLink().rfind(std::string("mailto:") + kSupport + "?subject=", 0), 0u) << LastLink();
    EXPECT_NE(LastLink().find("&body=%0amine%0a%0a%0aBuild"), std::string::npos) << LastLink();
    EXPECT_EQ(LastLink().find("Play"), std::string::npos);
}

// Typed text must not add a header or a parameter to the link.
TEST_F(HelpMailTest, ATypedAmpersandOrQuestionMarkStaysInsideTheBody) {
    help.SendMail("\nloved it&body=spam?cc=x@y.z&subject=hi");
    const std::string& link = LastLink();
    // The first ampersand in the link must be the one that opens the body parameter, and the next
    // check allows no second "&body=".
    EXPECT_EQ(link.find('&'), link.find("&body="));
    EXPECT_EQ(link.find("&body=", link.find("&body=") + 1), std::string::npos) << link;
    EXPECT_EQ(link.find('?'), link.find("?subject="));
    // Every separator the player typed appears in its escaped form, for example & as %26 and = as
    // %3d, so a mail program reads them as text.
    EXPECT_NE(link.find("loved%20it%26body%3dspam%3fcc%3dx%40y.z%26subject%3dhi"), std::string::npos) << link;
}

TEST_F(HelpMailTest, TheStoredRecordGoesToTheTransportUnchanged) {
    help.SendMail();
    ASSERT_EQ(urls->openedUrls().size(), 1u);
    const std::string first = LastLink();
    EXPECT_EQ(first.rfind(std::string("mailto:") + kSupport + "?subject=I%20need%20help%20on%20Spotwell", 0),
              0u)
        << first;
    help.SendMail();
    // Sending the stored record must not change it. If the device block were appended to the
    // record itself, the second link would be longer than the first.
    EXPECT_EQ(LastLink(), first);

    // This is a copy, so the edits below do not touch the manager's own record until
    // SetVTLHelpInfo puts the copy in its place.
    auto replaced = std::make_shared<Vantrel::HelpModule::VTLHelpInfo>(*help.GetVTLHelpInfo());
    replaced->_mailAddress = "desk@spotwell.example";
    replaced->_subject = "Other";
    help.SetVTLHelpInfo(replaced);
    // Compares pointers: the manager holds this very object, not a duplicate.
    EXPECT_EQ(help.GetVTLHelpInfo(), replaced);
    help.SendMail();
    EXPECT_EQ(LastLink().rfind("mailto:desk@spotwell.example?subject=Other", 0), 0u) << LastLink();
}

TEST_F(HelpMailTest, AShareMailCarriesNoDeviceBlock) {
    help.ShareMailContent("friend@players.test", "Play with me", "Get it");
    ASSERT_EQ(urls->openedUrls().size(), 1u);
    EXPECT_EQ(LastLink().rfind("mailto:friend@players.test?subject=Play%20with%20me&body=Get%20it", 0), 0u)
        << LastLink();
    // This is the difference from SendMailNewContent, which does add the device block to a shared
    // text.
    EXPECT_EQ(LastLink().find("Build"), std::string::npos) << LastLink();
}

TEST(MyEscapeURL, EscapesEveryListedByteInLowerCaseHexAndKeepsTheRest) {
    // Escaping works byte by byte on UTF-8: é is two bytes and gives two escapes, and 日本 is six
    // bytes and gives six. The last row holds characters that must come through untouched.
    const std::pair<std::string, std::string> cases[] = {
        {" ", "%20"},
        {"\n", "%0a"},
        {"\t", "%09"},
        {"\x7f", "%7f"},
        {"@", "%40"},
        {"&", "%26"},
        {";", "%3b"},
        {":", "%3a"},
        {"<", "%3c"},
        {">", "%3e"},
        {"=", "%3d"},
        {"?", "%3f"},
        {"\"", "%22"},
        {"'", "%27"},
        {"/", "%2f"},
        {"\\", "%5c"},
        {"!", "%21"},
        {"#", "%23"},
        {"%", "%25"},
        {"+", "%2b"},
        {"$", "%24"},
        {",", "%2c"},
        {"{", "%7b"},
        {"}", "%7d"},
        {"|", "%7c"},
        {"^", "%5e"},
        {"[", "%5b"},
        {"]", "%5d"},
        {"`", "%60"},
        {"é", "%c3%a9"},
        {"日本", "%e6%97%a5%e6%9c%ac"},
        {"Az09-._~()*", "Az09-._~()*"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(VTLAndroidMailFramework::MyEscapeURL(text), escaped) << text;
    const std::string mixed = VTLAndroidMailFramework::MyEscapeURL("a + b");
    // A space becomes %20, never a plus sign, and the percent signs written by the escaping are
    // not escaped again, which would give %2520.
    EXPECT_EQ(mixed, "a%20%2b%20b");
}

TEST_F(HelpMailTest, TheWebRelayTransportBuildsARequestItNeverSendsAndIsNotInstalled) {
    // The mail transport is the one in place by default; the relay takes part only after it is set
    // by hand below.
    EXPECT_NE(dynamic_cast<VTLAndroidMailFramework*>(help.GetVTLHelpFrameworkProvider().get()), nullptr);
    auto relay = std::make_shared<Vantrel::HelpModule::VTLWebGLMailFramework>("https://relay.test/send",
                                                                              "noreply@spotwell.test");
    help.SetVTLHelpFrameworkProvider(relay);
    help.SendMail("Hi there", "body");
    ASSERT_TRUE(relay->lastRequest());
    // In this query the @ of both addresses is escaped, unlike in the recipient of a mailto link.
    // The text gains one line break but no device block.
    EXPECT_EQ(
        relay->lastRequest()->url(),
        "https://relay.test/send?mailTo=support%40spotwell.example&subject=Hi%20there&content=body%0a&header="
        "noreply%40spotwell.test");
    // The request exists but has not completed, and no link went to the URL opener either.
    EXPECT_FALSE(relay->lastRequest()->IsDone());
    EXPECT_TRUE(urls->openedUrls().empty());
}

}  // namespace
