// The invite-link test screen: the query parse shared with the boot chain's deep-link rule, the
// link it builds and shortens, and the invite id it reads back from a received link.
#include "app/DevTools/Test.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/Platform/PlatformServices.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"

namespace {

using Velmo::Platform::DependencyStatus;
using Velmo::Platform::ScriptedDeepLinks;
using Velmo::Platform::ShortLinkPathLength;

// The address is cut at question marks and only the second piece is read, so ?first?inviteId=9
// yields just the word first, which has no equals sign and is skipped. An empty value is kept, as
// with c=, a value ends at a second equals sign, and the first of two equal keys stays.
TEST(InviteLinkQueryTest, ParsesOnlyTheSecondPieceWithoutDecoding) {
    using Map = std::map<std::string, std::string>;
    struct Case {
        std::string Url;
        Map Expected;
    } cases[] = {
        {"", {}},
        {"https://velmo.page.link/abc", {}},
        {"https://x/?inviteId=1234567", {{"inviteId", "1234567"}}},
        {"https://x/?a=1&b=2&novalue&c=", {{"a", "1"}, {"b", "2"}, {"c", ""}}},
        {"https://x/?k=v=w", {{"k", "v"}}},
        {"https://x/?name=%41b+c", {{"name", "%41b+c"}}},
        {"https://x/?first?inviteId=9", {}},
        {"https://x/?inviteId=1&inviteId=2", {{"inviteId", "1"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(::Test::UrlParseQueryString(c.Url), c.Expected) << c.Url;
}

// The scripted link service is shared between the test and the installed services, so the test can
// feed links to the screen and read its requests. The screen class is written with leading colons
// because inside this fixture its bare name would mean the base class from the test library.
class InviteLinkTestScreenTest : public testing::Test {
protected:
    InviteLinkTestScreenTest() {
        PlatformServices services;
        services.DeepLinks = m_Links;
        PlatformServices::Install(services);
    }
    ~InviteLinkTestScreenTest() override { PlatformServices::Install({}); }

    ::Test& Screen() {
        // The labels are wired before any frame runs, so the screen has them by the time its
        // start-up work begins.
        auto& root = m_Scene.createObject("TestScene");
        auto& screen = root.addComponent<::Test>();
        screen.OriginalString = &m_Scene.createObject("Original", &root).addComponent<Velmo::Engine::Label>();
        screen.GeneratorUrl = &m_Scene.createObject("Generator", &root).addComponent<Velmo::Engine::Label>();
        screen.ShortUrl = &m_Scene.createObject("Short", &root).addComponent<Velmo::Engine::Label>();
        return screen;
    }

    std::shared_ptr<ScriptedDeepLinks> m_Links = std::make_shared<ScriptedDeepLinks>();
    Velmo::Engine::ScopedConsoleCapture m_Console;
    Velmo::Engine::Scene m_Scene;
    Velmo::Engine::ScriptedClock m_Clock{m_Scene};
};

TEST_F(InviteLinkTestScreenTest, ShowsTheInviteIdOfAReceivedLink) {
    ::Test& screen = Screen();
    m_Clock.frames(2);
    // Subscribing comes after the dependency check, hence the frames before this line. A link
    // received with no subscriber would go nowhere, so the test stops here if there is none.
    ASSERT_EQ(m_Links->SubscriberCount(), 1u);
    m_Links->Receive("https://velmo.page.link/?link=https://x&inviteId=7654321");
    m_Clock.frames(1);
    EXPECT_EQ(screen.OriginalString->text(),
              "取得URL：\nhttps://velmo.page.link/?link=https://x&inviteId=7654321\n邀請碼:7654321");
    // A link without an id still rewrites the label and leaves the id blank, so the id of the
    // earlier link does not linger.
    m_Links->Receive("https://velmo.page.link/?link=https://x");
    m_Clock.frames(1);
    EXPECT_EQ(screen.OriginalString->text(), "取得URL：\nhttps://velmo.page.link/?link=https://x\n邀請碼:");
}

TEST_F(InviteLinkTestScreenTest, BuildsTheLongLinkAndShowsItsShortForm) {
    ::Test& screen = Screen();
    // The answer is scripted before the click, since the request is made during it.
    m_Links->ShortLink = {.ShortUrl = "https://velmo.page.link/Ab1", .Warnings = {"preview text is long"}};
    m_Clock.frames(1);
    screen.Click();
    ASSERT_EQ(m_Links->ShortLinkRequests.size(), 1u);
    // The parts are joined as they stand, in this order and without encoding; changing the order
    // or escaping a value changes the link sent.
    EXPECT_EQ(m_Links->ShortLinkRequests[0].first, screen.UriPrefix + "?link=" + screen.PCLink +
                                                       "&apn=" + screen.AndroidPackageName +
                                                       "&ibi=" + screen.IOSBundleId + "&inviteId=" + screen.InviteId);
    EXPECT_EQ(m_Links->ShortLinkRequests[0].second, ShortLinkPathLength::Short);
    EXPECT_EQ(screen.GeneratorUrl->text(), "生成URL：\n" + screen.PCLink + "\n" + screen.UriPrefix);
    // The short link arrives after the click has returned, so the label can be checked only after
    // another frame.
    m_Clock.frames(1);
    EXPECT_EQ(screen.ShortUrl->text(), "短URL：\nhttps://velmo.page.link/Ab1");
    EXPECT_TRUE(m_Console.contains("Generated short link https://velmo.page.link/Ab1"));
    EXPECT_TRUE(m_Console.contains("preview text is long"));

    // A failed request leaves the last good short link on the label and reports the error on the
    // console alone.
    m_Links->ShortLink = {.Error = "quota exceeded"};
    screen.CreateShortLink();
    m_Clock.frames(1);
    EXPECT_EQ(screen.ShortUrl->text(), "短URL：\nhttps://velmo.page.link/Ab1");
    EXPECT_TRUE(m_Console.contains("quota exceeded"));
}

TEST_F(InviteLinkTestScreenTest, UnavailableDependenciesSubscribeNothing) {
    // The status is set before the screen exists. The same two frames that are enough to subscribe
    // in the working case pass here too, so a count of zero is not just a check made too early.
    m_Links->Dependencies = DependencyStatus::UnavailableMissing;
    Screen();
    m_Clock.frames(2);
    EXPECT_EQ(m_Links->SubscriberCount(), 0u);
    EXPECT_TRUE(m_Console.contains("UnavailableMissing"));
}

}  // namespace
