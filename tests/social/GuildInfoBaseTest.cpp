// The guild summary headers: what they show, and the arguments they need before they start.
#include "social/GuildInfoBase.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Console.h"
#include "gamecore/ParameterDefine.h"
#include "tests/app/GameDataRows.h"
#include "tests/social/SocialFixture.h"

namespace Velmo::Testing {
namespace {

// Each header is built switched off, given its values, and then started through Start. That order
// lets a test leave a value out and see how the start fails.
class GuildInfoBaseTest : public SocialTest {
protected:
    // Switched off before any frame runs, so the component cannot start until Start turns it on.
    // The setters have to be called in between.
    template <class W>
    W& Header(void (*build)(Engine::SceneObject&)) {
        Engine::SceneObject& root = m_Scene.createObject("Header");
        build(root);
        root.setActive(false);
        return *root.getComponent<W>();
    }
    // Starts the header; the error its start wrote to the console, empty when none.
    std::string Start(Engine::Component& header) {
        // The capture must be in place before the object is switched on, or the error of the start
        // would be missed. Only the first error is returned.
        Engine::ScopedConsoleCapture console;
        header.sceneObject().setActive(true);
        m_Clock.frames(1);
        for (const auto& line : console.lines())
            if (line.type == Engine::LogType::Error) return line.text;
        return {};
    }
};

TEST_F(GuildInfoBaseTest, StartingNamesTheFirstMissingArgument) {
    const struct {
        bool Name, Level, President, Members;
        const char* Error;
    } cases[] = {
        {false, true, true, true, "Name property required set before Start."},
        {true, false, true, true, "Level property required set before Start."},
        {true, true, false, true, "PresidentName property required set before Start."},
        {true, true, true, false, "Members property required set before Start."},
        {false, false, false, false, "Name property required set before Start."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error);
        GuildInfoBase& header = Header<GuildInfoBase>(BuildGuildInfoBase);
        if (c.Name) header.SetName("Fox");
        if (c.Level) header.SetLevel(3);
        if (c.President) header.SetPresidentName("Ann");
        if (c.Members) header.SetMembers(12);
        // 'Header' is the name of the scene object, which the console puts before the message. A
        // header whose start failed does not count as started.
        EXPECT_EQ(Start(header), std::string("start of 'Header' failed: ") + c.Error);
        EXPECT_FALSE(header.Started());
    }
}

TEST_F(GuildInfoBaseTest, TheTitleFollowsNameAndLevelWhileMembersAndPresidentAreFixedAtStart) {
    // The limit of 30 is the second number of the member count, as in "12/30".
    SetParameters({{GameCore::ParameterDefine::Guild_Member_Limit_Amount, 30}});
    GuildInfoBase& header = Header<GuildInfoBase>(BuildGuildInfoBase);
    header.SetName("Fox");
    header.SetLevel(3);
    header.SetPresidentName("Ann");
    header.SetMembers(12);
    EXPECT_EQ(Start(header), "");
    EXPECT_EQ(header.Title->text(), "LV 3 Fox");
    EXPECT_EQ(header.MemberCount->text(), "12/30");
    EXPECT_EQ(header.President->text(), "Ann");
    // A name that looks like a format slot must come out as it is. If the finished title were
    // formatted again, {0} would be replaced.
    header.SetName("{0}");
    header.SetLevel(4);
    EXPECT_EQ(header.Title->text(), "LV 4 {0}");
    // Members and president are taken once at the start, so a later change is refused with an
    // exception instead of being silently ignored.
    EXPECT_THROW(header.SetMembers(13), InvalidOperationException);
    EXPECT_THROW(header.SetPresidentName("Bo"), InvalidOperationException);

    auto summary = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildSummaryData>();
    summary->Name = "Owl";
    summary->Level = 2;
    summary->PresidentName = "Cid";
    summary->MemberCount = 5;
    summary->RecruitDescription = "Come";
    GuildInfoInApplying& applying = Header<GuildInfoInApplying>(BuildGuildInfoInApplying);
    applying.SetData(summary);
    EXPECT_EQ(Start(applying), "");
    EXPECT_EQ(applying.Title->text(), "LV 2 Owl");
    EXPECT_EQ(applying.MemberCount->text(), "5/30");
    EXPECT_EQ(applying.RecruitDescription->text(), "Come");
    // SetData also carries the members and president, so it is refused after the start even with
    // the same summary.
    EXPECT_THROW(applying.SetData(summary), InvalidOperationException);
}

}  // namespace
}  // namespace Velmo::Testing
