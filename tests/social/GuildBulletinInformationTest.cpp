// The guild information panel: its texts for each recruit rule, the edit right fixed at start,
// what OK sends and what ends the edit mode, the raid ranks for each state of the raid periods
// and the raid buttons' refusals; and the bulletin component.
#include "social/GuildBulletinInformation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Console.h"
#include "gamecore/ParameterDefine.h"
#include "social/CrusadeStoryInfo.h"
#include "tests/social/GuildLobbyFixture.h"

namespace Velmo::Testing {
namespace {

using namespace GameCore::Guilds::Protocols;
using namespace GameCore::Guilds::Protocols::Structure;
using GameCore::Guilds::GuildMemberPermission;
using GameCore::Guilds::PolicyType;

// A test first puts the guild, parameters and raid periods in place, then calls Panel(), because
// the panel takes part of its state, such as the edit right, when it starts. After that it presses
// buttons or delivers server messages and reads the labels and the messages sent.
class GuildBulletinInformationTest : public GuildLobbyPagesTest {
protected:
    // With the two members Join creates, this limit gives the "2/30" of the member count.
    GuildBulletinInformationTest() { SetParameters({{GameCore::ParameterDefine::Guild_Member_Limit_Amount, 30}}); }

    // The player in a guild with one other member, the bulletin "Hi" and this rule.
    std::shared_ptr<GuildData> Join(GuildMemberPermission permission, PolicyType policy = PolicyType::SlowPace,
                                    bool isPublic = true, bool review = false) {
        // A new guild on each call, which replaces the one in the store. The caller gets the same
        // object, so later changes to it are seen by the code under test without another delivery.
        auto guild = std::make_shared<GuildData>();
        guild->Id = Guid::NewGuid();
        guild->Name = "Fox";
        guild->Bulletin = "Hi";
        guild->RecruitRule = std::make_shared<GuildRecruitRule>();
        guild->RecruitRule->Policy = policy;
        guild->RecruitRule->Public = isPublic;
        guild->RecruitRule->JoinReview = review;
        auto self = std::make_shared<GuildCharacterData>();
        self->Id = Me;
        self->Permission = permission;
        // The same group as the open period the tests use, Period(2, 7, -1, 3).
        self->CrusadeGroup = 7;
        self->CrusadeMaterialRefreshTime = Now.AddHours(1);
        // The player comes first: the tests change the player's permission and material through
        // Members[0].
        guild->Members = {self, std::make_shared<GuildCharacterData>()};
        Store().GuildData = guild;
        return guild;
    }
    // Days count from Now, and negative ones lie in the past. -1 and 3 make a period that began
    // yesterday and is still open, -9 and -2 one that ended two days ago.
    static std::shared_ptr<GuildCrusadeOpenData> Period(int64_t id, uint32_t group, int startDays, int endDays) {
        auto period = std::make_shared<GuildCrusadeOpenData>();
        period->UniqueId = id;
        period->CrusadeGroupId = group;
        period->StartTime = Now.AddDays(startDays);
        period->EndTime = Now.AddDays(endDays);
        return period;
    }
    // Delivers the periods as the server's answer. The rank is the guild's in the open period,
    // with 0 for unranked; ranks of ended periods come from Result instead.
    void Periods(std::vector<std::shared_ptr<GuildCrusadeOpenData>> periods, int32_t rank = 0) {
        M2C_LoadCrusadeData load;
        load.Error = M2C_LoadCrusadeData::ErrorType::Success;
        load.CrusadeOpenDatas = Array<std::shared_ptr<GuildCrusadeOpenData>>(std::move(periods));
        load.GuildRank = rank;
        Deliver(load);
    }
    // Appends to the guild's results and replaces nothing, so a second call for the same group
    // would leave two entries.
    static void Result(GuildData& guild, uint32_t group, int32_t rank, int64_t points) {
        auto result = std::make_shared<GuildCrusadeData>();
        result->CrusadeGroup = group;
        result->Rank = rank;
        result->CrusadePoint = points;
        guild.GuildCrusadeDatas.push_back(result);
    }
    // Opens the panel on the first call and returns the same one afterwards. Destroying the panel
    // does not clear m_Panel, so a test that wants a new one must set it to null before the next
    // call.
    GuildBulletinInformation& Panel() {
        if (!m_Panel) m_Panel = &Open<GuildBulletinInformation>(BuildGuildBulletinInformation, "Info");
        return *m_Panel;
    }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& part) { return part && part->activeSelf(); }
    // The recruit settings are visible only in the edit mode, so they stand for it here.
    bool Editing() { return Shown(Panel().SetGuildRecruitInfo); }

    GuildBulletinInformation* m_Panel = nullptr;
};

// Opens the panel once per rule, enters the edit mode and presses OK without a change, so the rule
// sent shows how the stored one was turned into options.
TEST_F(GuildBulletinInformationTest, TheRuleShowsAndEditsAsItsOptionsPolicyNoneAsGeneral) {
    // A private guild reads "string#4616" whatever its review flag says. Auto applying is sent
    // only for a public guild without review: public true and review false give true, while false
    // and false give false. Policy None and the unknown value 9 are shown and sent as General.
    const struct {
        PolicyType Policy;
        bool Public, Review;
        const char *PolicyText, *RequirementText;
        PolicyType SentPolicy;
        bool SentPublic, SentAuto;
    } cases[] = {
        {PolicyType::SlowPace, true, false, "string#4611", "string#4614", PolicyType::SlowPace, true, true},
        {PolicyType::General, true, true, "string#4612", "string#4615", PolicyType::General, true, false},
        {PolicyType::QuickPace, false, true, "string#4613", "string#4616", PolicyType::QuickPace, false, false},
        {PolicyType::None, false, false, "string#4612", "string#4616", PolicyType::General, false, false},
        {static_cast<PolicyType>(9), true, false, "string#4612", "string#4614", PolicyType::General, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Policy));
        Join(GuildMemberPermission::President, c.Policy, c.Public, c.Review);
        m_Panel = nullptr;
        GuildBulletinInformation& panel = Panel();
        EXPECT_EQ(panel.GuildName->text(), "Fox");
        EXPECT_EQ(panel.MemberCount->text(), "2/30");
        EXPECT_EQ(panel.PolicyText->text(), c.PolicyText);
        EXPECT_EQ(panel.RequirementText->text(), c.RequirementText);
        EXPECT_EQ(panel.Content->text(), "Hi");
        panel.OnClickEditButton();
        EXPECT_EQ(panel.DescriptionLabel->text(), c.PolicyText);
        EXPECT_EQ(panel.RequirementLabel->text(), c.RequirementText);
        // Sent messages pile up over the cases, so the count from before the click is compared,
        // not zero.
        const size_t bulletins = Sent<C2M_EditBulletin>().size();
        panel.OnClickOkButton();  // nothing changed: only the rule goes
        EXPECT_EQ(Sent<C2M_EditBulletin>().size(), bulletins);
        // The newest message, since the rules of earlier cases are still in the list.
        const auto rule = Sent<C2M_EditRecruitRule>().back();
        EXPECT_EQ(rule->Policy, c.SentPolicy);
        EXPECT_EQ(rule->Public, c.SentPublic);
        EXPECT_EQ(rule->AutoApplying, c.SentAuto);
        // The frame after this lets the old panel go before the next case opens its own.
        destroy(&panel.sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(GuildBulletinInformationTest, OkSendsAChangedBulletinAsTypedAndOnlyAnUpdateEndsTheEditMode) {
    Join(GuildMemberPermission::VicePresident);
    Panel().OnClickEditButton();
    EXPECT_TRUE(Editing());
    EXPECT_EQ(Panel().Input->text(), "Hi");
    EXPECT_FALSE(Panel().Content->sceneObject().activeSelf());

    Panel().OnClickOkButton();  // the same text: back to the bulletin view, still editing
    EXPECT_TRUE(Panel().Content->sceneObject().activeSelf());
    EXPECT_FALSE(Panel().Input->sceneObject().activeSelf());
    EXPECT_TRUE(Editing());
    M2C_UpdateGuildRecruitRule rule;
    // A copy with the same values: it is the arrival of the update that ends the edit mode, not a
    // difference in the rule.
    rule.Rule = std::make_shared<GuildRecruitRule>(*Store().GuildData->RecruitRule);
    Deliver(rule);
    EXPECT_FALSE(Editing());
    EXPECT_TRUE(Shown(Panel().EditBtn));
    EXPECT_TRUE(Shown(Panel().CrusadeRankPart));

    Panel().OnClickEditButton();
    Panel().Input->setText("<b>{0}</b>");
    Panel().OnClickOkButton();
    ASSERT_EQ(Sent<C2M_EditBulletin>().size(), 1u);
    // Tags and braces reach the server as typed, neither stripped nor taken as a format.
    EXPECT_EQ(StrOrEmpty(Sent<C2M_EditBulletin>()[0]->Bulletin), "<b>{0}</b>");
    // One from the first OK with the unchanged text, one from this OK.
    EXPECT_EQ(Sent<C2M_EditRecruitRule>().size(), 2u);  // the unchanged rule as well

    // A refusal answers with an alert only: the typed text stays.
    M2C_GuildOperateResponse refused;
    refused.Error = GuildOperateError::NoPermission;
    Deliver(refused);
    EXPECT_TRUE(Editing());
    EXPECT_EQ(Panel().Input->text(), "<b>{0}</b>");

    // A member update ends the edit mode and drops what was typed.
    M2C_UpdateGuildMembers members;
    // The members the store already has, so again nothing but the arrival of the message counts.
    members.Members = Store().GuildData->Members;
    Deliver(members);
    EXPECT_FALSE(Editing());
    // The guild's bulletin was never changed, since sending the edit does not touch it. The old
    // text therefore comes back.
    EXPECT_EQ(Panel().Content->text(), "Hi");
    EXPECT_FALSE(Panel().Input->sceneObject().activeSelf());
    Panel().OnClickEditButton();
    // Each start of the edit mode fills the field from the stored bulletin, not from what was
    // typed before.
    EXPECT_EQ(Panel().Input->text(), "Hi");

    Panel().OnClickNoButton();
    EXPECT_FALSE(Editing());
    // Still the one from the changed text: No leaves the edit mode without sending.
    EXPECT_EQ(Sent<C2M_EditBulletin>().size(), 1u);
}

// The right depends on one bit of the permission, not on a list of known ranks, and it is read
// once when the panel starts.
TEST_F(GuildBulletinInformationTest, TheEditRightIsTheBulletinBitAsThePanelStarted) {
    // The two unknown values pin the bit down: 3 is 1 + 2 and 65 is 1 + 64. Bit 1 is in both, so
    // the bit that grants the right is 2.
    const struct {
        GuildMemberPermission Permission;
        bool CanEdit;
    } cases[] = {
        {GuildMemberPermission::President, true},        {GuildMemberPermission::VicePresident, true},
        {GuildMemberPermission::EditBulletinFlag, true}, {GuildMemberPermission::GeneralMember, false},
        {static_cast<GuildMemberPermission>(3), true},    // unknown to this client, the bit set
        {static_cast<GuildMemberPermission>(65), false},  // unknown to this client, the bit clear
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Permission));
        Join(c.Permission);
        m_Panel = nullptr;
        EXPECT_EQ(Panel().IsCanEdit, c.CanEdit);
        EXPECT_EQ(Shown(Panel().EditBtn), c.CanEdit);
        destroy(&Panel().sceneObject());
        m_Clock.frames(1);
    }
    const auto guild = Join(GuildMemberPermission::GeneralMember);
    m_Panel = nullptr;
    // Starts the panel as a general member. This has to happen before the permission changes in
    // the next line, or the panel would start with the right.
    Panel();
    guild->Members[0]->Permission = GuildMemberPermission::President;
    Panel().OnClickEditButton();
    Panel().OnClickOkButton();
    EXPECT_FALSE(Editing());
    // The promotion came after the start, so neither button has an effect. The cases above pressed
    // nothing, so the list is empty for the whole test.
    EXPECT_TRUE(Sent<C2M_EditRecruitRule>().empty());
}

TEST_F(GuildBulletinInformationTest, TheRaidRanksFollowThePeriodsAndTheGuildsResults) {
    SetParameters({{GameCore::ParameterDefine::Guild_Member_Limit_Amount, 30},
                   {GameCore::ParameterDefine::Join_Crusade_Need_Material, 10}});
    const auto guild = Join(GuildMemberPermission::GeneralMember);
    // Now and Last tell which rank parts show, and a text is compared only when its part does.
    // Grey means that the raid button carries a material.
    struct Case {
        const char* Name;
        std::vector<std::shared_ptr<GuildCrusadeOpenData>> Periods;
        int32_t Rank;
        bool Now, Last;
        const char *NowText, *LastText;
        bool Grey;
    };
    // Group 5 has a rank and points. Group 6 has rank 9 but no points, so its rank must not
    // appear.
    Result(*guild, 5, 3, 120);
    Result(*guild, 6, 9, 0);
    // The last raid is the one that ended latest, whatever its id or place in the list. In the
    // fourth case group 5 ended 2 days ago and group 6 12 days ago, so the last rank is 3, from
    // group 5. In the fifth, group 6 ended later and its zero points give "string#5746". The
    // button stays normal there because a result exists, and turns grey for group 8, which has
    // none.
    const Case cases[] = {
        {"no period", {}, 0, true, true, "string#5784", "string#5784", true},
        {"only the open one", {Period(2, 7, -1, 3)}, 4, true, false, "4", "", false},
        {"open, unranked", {Period(2, 7, -1, 3)}, 0, true, false, "string#5746", "", false},
        {"open after one with points",
         {Period(1, 5, -9, -2), Period(3, 6, -20, -12), Period(2, 7, -1, 3)},
         2,
         true,
         true,
         "2",
         "3",
         false},
        {"closed, the last with no points",
         {Period(1, 5, -20, -12), Period(3, 6, -9, -2)},
         0,
         false,
         true,
         "",
         "string#5746",
         false},
        {"closed, no result of the last", {Period(1, 8, -9, -2)}, 0, false, true, "", "string#5746", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Delivered before the panel opens, so that it starts with this case's periods.
        Periods(c.Periods, c.Rank);
        m_Panel = nullptr;
        GuildBulletinInformation& panel = Panel();
        EXPECT_TRUE(Shown(panel.CrusadeRankPart));
        EXPECT_EQ(Shown(panel.NowRankPart), c.Now);
        EXPECT_EQ(Shown(panel.LastRankPart), c.Last);
        if (c.Now) {
            EXPECT_EQ(panel.NowRankText->text(), c.NowText);
        }
        if (c.Last) {
            EXPECT_EQ(panel.LastRankText->text(), c.LastText);
        }
        EXPECT_EQ(panel.CrusadeBtn->material != nullptr, c.Grey);
        destroy(&panel.sceneObject());
        m_Clock.frames(1);
    }
}

// Either reason is enough alone: a story record that is not this account's, or material for at
// least one challenge.
TEST_F(GuildBulletinInformationTest, TheRaidPromptShowsForAnotherAccountsStoryOrChallengesLeft) {
    // Ten material make one challenge, so 9 leaves none and 10 leaves one.
    SetParameters({{GameCore::ParameterDefine::Join_Crusade_Need_Material, 10}});
    const auto guild = Join(GuildMemberPermission::GeneralMember);
    Periods({Period(2, 7, -1, 3)});
    // The first two cases have no material, so their prompt can only come from the record. The
    // last two have the player's own record, so there the material decides.
    const struct {
        const char* Name;
        Guid Story;
        int32_t Material;
        bool Prompt;
    } cases[] = {
        {"no record, no material", Guid(), 0, true},
        {"another account's record", Guid::NewGuid(), 0, true},
        {"own record, nine material", Me, 9, false},
        {"own record, one challenge", Me, 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        CrusadeStoryInfo story;
        story.AccountId = c.Story;
        // Saved before the panel opens, because the saved record is the only way the case's
        // account id reaches it.
        story.Save();
        guild->Members[0]->CrusadeMaterial = c.Material;
        m_Panel = nullptr;
        EXPECT_EQ(Shown(Panel().Prompt), c.Prompt);
        destroy(&Panel().sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(GuildBulletinInformationTest, TheRaidButtonsRefuseWithoutARaidToEnterOrRank) {
    const auto guild = Join(GuildMemberPermission::GeneralMember);
    int opened = 0;
    std::vector<uint32_t> ranked;
    // Opens a new panel for the current periods and gives it both actions, which belong to the
    // single panel and not to the page. The counters live outside and run on over all panels.
    auto press = [&] {
        m_Panel = nullptr;
        Panel().OpenCrusadeAction = [&] { ++opened; };
        Panel().ClickCrusadeRankDetailAction = [&](uint32_t group) { ranked.push_back(group); };
    };
    press();
    Panel().ClickCrusadeBtn();
    EXPECT_EQ(AlertText(), "string#5745");
    // Takes the alert away, so that the next AlertText reads the answer to the next click.
    AlertWnd::Delete();
    Panel().ClickCrusadeRankDetail();
    EXPECT_EQ(AlertText(), "string#5783");
    AlertWnd::Delete();

    Periods({Period(1, 5, -20, -12), Period(3, 6, -9, -2)});
    press();
    Panel().ClickCrusadeBtn();  // the guild took no part in the last
    EXPECT_EQ(AlertText(), "string#5745");
    AlertWnd::Delete();
    // The ranking of an ended raid opens even though the guild took no part in it. This click adds
    // the 6 checked at the end.
    Panel().ClickCrusadeRankDetail();
    // A result with zero points is enough to enter. It is added while the panel is open, so the
    // button looks at the guild's results on the click.
    Result(*guild, 6, 1, 0);
    Panel().ClickCrusadeBtn();
    EXPECT_EQ(opened, 1);

    Periods({Period(1, 5, -20, -12), Period(2, 7, -1, 3)});
    press();
    // An open raid can be entered without a result for its group: the guild has none for 7.
    Panel().ClickCrusadeBtn();
    Panel().ClickCrusadeRankDetail();
    EXPECT_EQ(opened, 2);
    // 6 from the last ended raid, 7 from the open one, which goes before the ended group 5.
    EXPECT_EQ(ranked, (std::vector<uint32_t>{6, 7}));
}

// No Join here, so the panel opens on a store without a guild and must leave its labels empty.
TEST_F(GuildBulletinInformationTest, WithoutAGuildThePanelShowsNoValuesAndNoRaid) {
    GuildBulletinInformation& panel = Panel();
    for (const auto& label : {panel.GuildName, panel.MemberCount, panel.PolicyText, panel.RequirementText, panel.Content})
        EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(Shown(panel.CrusadeRankPart));
    EXPECT_FALSE(Shown(panel.EditBtn));
}

TEST_F(GuildBulletinInformationTest, TheBulletinComponentTakesItsArgumentsBeforeItStartsAndTogglesItsEdit) {
    Join(GuildMemberPermission::President);
    Engine::SceneObject& root = m_Scene.createObject("Bulletin");
    BuildGuildBulletin(root);
    GuildBulletin& bulletin = *root.getComponent<GuildBulletin>();
    // Both values are set while the object is inactive, since the component accepts them only
    // until it has started.
    bulletin.SetBulletin("Hi");
    bulletin.SetEditable(true);
    root.setActive(true);
    m_Clock.frames(1);
    ASSERT_TRUE(bulletin.Started());
    EXPECT_EQ(bulletin.Text->text(), "Hi");
    EXPECT_TRUE(Shown(bulletin.EditBtn));
    // A try block in place of EXPECT_THROW, because the message is checked too. FAIL covers the
    // case that nothing is thrown.
    try {
        bulletin.SetBulletin("later");
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Bulletin property only for before Start set.");
    }
    EXPECT_THROW(bulletin.SetEditable(false), InvalidOperationException);

    // One button serves both ways: it opens the field with the current text, and pressed again it
    // closes the field if the text is the same or sends the text if it differs.
    bulletin.OnClickEditButton();
    EXPECT_TRUE(bulletin.Input->sceneObject().activeSelf());
    EXPECT_EQ(bulletin.Input->text(), "Hi");
    bulletin.OnClickEditButton();  // unchanged: back to the text
    EXPECT_FALSE(bulletin.Input->sceneObject().activeSelf());
    EXPECT_TRUE(Sent<C2M_EditBulletin>().empty());
    bulletin.OnClickEditButton();
    bulletin.Input->setText("Bye");
    bulletin.OnClickEditButton();
    ASSERT_EQ(Sent<C2M_EditBulletin>().size(), 1u);
    EXPECT_TRUE(bulletin.Input->sceneObject().activeSelf());  // until the update

    // The shown text changes with this message, not with the click that sent the edit. The field
    // is emptied and closed along with it.
    M2C_UpdateGuildBulletin update;
    update.Bulletin = "Bye";
    Deliver(update);
    EXPECT_EQ(bulletin.Text->text(), "Bye");
    EXPECT_EQ(bulletin.Input->text(), "");
    EXPECT_FALSE(bulletin.Input->sceneObject().activeSelf());

    // Must exist before the object is activated, since the complaint is written when the component
    // tries to start.
    Engine::ScopedConsoleCapture console;
    Engine::SceneObject& bare = m_Scene.createObject("Bare");
    BuildGuildBulletin(bare);
    bare.setActive(true);
    m_Clock.frames(1);
    // Without a bulletin the component reports the error on the console and stays unstarted, and
    // the exception does not reach the test.
    EXPECT_FALSE(bare.getComponent<GuildBulletin>()->Started());
    EXPECT_TRUE(console.contains("Require set Bulletin property before active."));
}

}  // namespace
}  // namespace Velmo::Testing
