// The guild dialog: the part, title, texts and buttons of each kind, the hidden dialog of a
// missing hero book row, one dialog per caller, and what confirming, the back key and the single
// button run.
#include "social/GuildAlertWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UI/WindowBuilder.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/StringSettingBase.h"
#include "tests/app/GameDataRows.h"
#include "tests/social/SocialFixture.h"

namespace Velmo::Testing {
namespace {

using Type = GuildAlertWnd::GuildAlertType;

// Id of the one hero book row the fixture adds. The picture test expects a sprite named by the
// same digits, so a change here has to be made there too.
constexpr uint32_t Book = 10001;

// Each test starts with one hero book row and an empty m_Slot, which plays the part of one caller.
// Dialogs opened through it replace one another, while a test that needs a second caller passes a
// reference of its own.
class GuildAlertWndTest : public SocialTest {
protected:
    // The row must exist before a member dialog opens: with an unknown book id such a dialog comes
    // up hidden, as the missing-row test shows.
    GuildAlertWndTest() {
        auto row = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        row->Id = Book;
        AddRow(GData::Settings().HeroBook, row);
    }

    // Opens with the fixture's book id. Without a slot the call goes through m_Slot, so two such
    // calls in a row count as the same caller and the second closes the first dialog. To test
    // another book id, call GuildAlertWnd::Open directly.
    GuildAlertWnd& Open(Type type, const std::string& name, std::function<void()> action = nullptr,
                        Engine::Ref<GuildAlertWnd>* slot = nullptr) {
        GuildAlertWnd* wnd = GuildAlertWnd::Open(slot ? *slot : m_Slot, type, Book, name, std::move(action));
        EXPECT_TRUE(wnd);
        return *wnd;
    }
    // Counts the dialogs on the canvas after one frame, which lets those closed just before leave
    // it. The active state is not looked at, so a hidden dialog counts as well.
    size_t OpenDialogs() {
        m_Clock.frames(1);
        size_t open = 0;
        // Only direct children of the canvas are examined.
        for (size_t i = 0; i < m_Host.Canvas->childCount(); ++i)
            if (m_Host.Canvas->child(i).getComponent<GuildAlertWnd>()) ++open;
        return open;
    }
    // A missing part counts as not shown, so a false result does not prove that the part exists.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& part) { return part && part->activeSelf(); }
    // A missing label reads as an empty text, the same as a label with nothing in it.
    static std::string TextOf(const Engine::Ref<Engine::Label>& label) { return label ? label->text() : ""; }

    // Passed to Open by reference, which points it at the newest dialog of this caller.
    Engine::Ref<GuildAlertWnd> m_Slot;
};

// The cases share m_Slot, so each dialog takes the place of the one before and has to show its own
// parts without anything left from the last kind.
TEST_F(GuildAlertWndTest, EachKindShowsItsPartTitleTextsAndButtons) {
    struct Case {
        Type Kind;
        const char* Name;
        // A pointer to member, so that the table can name a field before any dialog exists and the
        // loop can compare it with the entries of the parts list.
        Engine::AssetRef<Engine::SceneObject> GuildAlertWnd::*Part;
        bool MemberPanel, GuildPanel;
        const char* Title;
        // Null where the kind has no such text to check. For DisbandGuild the body is checked by
        // path in the dissolve test.
        Engine::AssetRef<Engine::Label> GuildAlertWnd::*First;
        const char* FirstText;
        Engine::AssetRef<Engine::Label> GuildAlertWnd::*Second;
        const char* SecondText;
        // True expects Yes and No without the single button, false expects the single button
        // alone.
        bool YesAndNo;
    };
    using W = GuildAlertWnd;
    // The fixture adds no string rows, and the texts are expected as their ids. Where a text takes
    // the name, the id comes first, then a space and the name: 4627 with Ann gives "string#4627
    // Ann". The three transfer kinds share the Permission part and differ in title and content.
    const Case cases[] = {
        {Type::ReplacePresident, "Ann", &W::ReplacePresident, true, false, "string#4637", &W::ReplacePresidentContent,
         "string#4627 Ann", nullptr, "", true},
        {Type::TransferPresident, "Ann", &W::Permission, true, false, "string#4637", &W::PermissionName, "Ann",
         &W::PermissionContent, "string#4629", false},
        {Type::TransferVicePresident, "Ann", &W::Permission, true, false, "string#4639", &W::PermissionName, "Ann",
         &W::PermissionContent, "string#4644", false},
        {Type::TransferGeneral, "Ann", &W::Permission, true, false, "string#4646", &W::PermissionName, "Ann",
         &W::PermissionContent, "string#4645", false},
        {Type::ReleaseVicePresident, "Ann", &W::ReleaseVicePresident, true, false, "string#4638",
         &W::ReleaseVicePresidentContent, "string#4630 Ann", nullptr, "", true},
        {Type::VicePresident, "Ann", &W::VicePresident, true, false, "string#4639", &W::VicePresidentContent,
         "string#4632 Ann", nullptr, "", true},
        {Type::Exclude, "Ann", &W::Exclude, true, false, "string#4642", &W::ExcludeName, "Ann", nullptr, "", true},
        {Type::LeaveGuild, "Gold", &W::LeaveGuild, false, true, "string#4640", &W::LeaveGuildContent,
         "string#4634 Gold", nullptr, "", true},
        {Type::DisbandGuild, "", &W::DisbandGuild, false, true, "string#4641", nullptr, "", nullptr, "", true},
        {Type::Disband, "Gold", &W::Disband, false, true, "string#4641", &W::DisbandName, "Gold", nullptr, "", false},
    };
    // Invite belongs to none of the cases above, but it is listed so that each of them also checks
    // that the invite box stays hidden.
    const std::vector<Engine::AssetRef<Engine::SceneObject> GuildAlertWnd::*> parts = {
        &W::ReplacePresident, &W::Permission, &W::ReleaseVicePresident,
        &W::VicePresident,    &W::Exclude,    &W::LeaveGuild,
        &W::DisbandGuild,     &W::Disband,    &W::Invite};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Kind));
        GuildAlertWnd& wnd = Open(c.Kind, c.Name);
        EXPECT_TRUE(wnd.sceneObject().activeSelf());
        // Holds for exactly one entry per case: the part of this kind must show and the other
        // eight must not.
        for (auto part : parts) EXPECT_EQ(Shown(wnd.*part), part == c.Part);
        EXPECT_EQ(Shown(wnd.MemberPanel), c.MemberPanel);
        EXPECT_EQ(Shown(wnd.GuildPanel), c.GuildPanel);
        // The title sits on the panel the kind uses, so the label to read depends on the case.
        EXPECT_EQ(TextOf(c.MemberPanel ? wnd.MemberTitle : wnd.GuildTitle), c.Title);
        if (c.First) {
            EXPECT_EQ(TextOf(wnd.*c.First), c.FirstText);
        }
        if (c.Second) {
            EXPECT_EQ(TextOf(wnd.*c.Second), c.SecondText);
        }
        EXPECT_EQ(Shown(wnd.YesBtn), c.YesAndNo);
        EXPECT_EQ(Shown(wnd.NoBtn), c.YesAndNo);
        EXPECT_EQ(Shown(wnd.BackBtn), !c.YesAndNo);
    }
    // A name is data, not a format: braces in it come through as typed.
    EXPECT_EQ(TextOf(Open(Type::VicePresident, "{1}{").VicePresidentContent), "string#4632 {1}{");
}

// The search action is set on the dialog after it opens, not passed to Open, and records the text
// of the field it is handed.
TEST_F(GuildAlertWndTest, TheInviteBoxEmptiesItsFieldAndOnlyItsSearchButtonPassesTheField) {
    GuildAlertWnd& wnd = Open(Type::Invite, "");
    EXPECT_TRUE(Shown(wnd.Invite));
    EXPECT_EQ(wnd.InputField->text(), "");
    EXPECT_EQ(wnd.Placeholder->text(), "");
    EXPECT_TRUE(Shown(wnd.BackBtn));
    EXPECT_FALSE(Shown(wnd.YesBtn));
    std::vector<std::string> searched;
    wnd.CilckInviteAction = [&](Engine::InputField& field) { searched.push_back(field.text()); };

    wnd.InputField->setText("0000000042");
    wnd.OnClickSingleButton();  // closing the box is no search
    EXPECT_TRUE(searched.empty());
    EXPECT_EQ(OpenDialogs(), 0u);

    // The first box is closed by now, and its action belonged to that dialog, so the new one needs
    // its own.
    GuildAlertWnd& next = Open(Type::Invite, "");
    next.CilckInviteAction = [&](Engine::InputField& field) { searched.push_back(field.text()); };
    next.InputField->setText("12345");
    next.OnClickConfirm();  // refused by the page, closed all the same
    // One entry only: the closing above added nothing, and the confirm passed the field once with
    // its current text.
    EXPECT_EQ(searched, std::vector<std::string>{"12345"});
    EXPECT_EQ(OpenDialogs(), 0u);
}

TEST_F(GuildAlertWndTest, ConfirmRunsTheActionAndClosesBackAndTheBackKeyCloseWithoutIt) {
    int ran = 0;
    Open(Type::Exclude, "Ann", [&] { ++ran; }).OnClickConfirm();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(OpenDialogs(), 0u);

    Open(Type::Exclude, "Ann", [&] { ++ran; }).OnClickBack();
    EXPECT_EQ(OpenDialogs(), 0u);

    Open(Type::LeaveGuild, "Gold", [&] { ++ran; });
    // Exactly one entry also shows that the two dialogs closed before left none behind.
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    BackKey();
    // Still 1 after both the back button and the back key, so neither ran the action it was given.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(OpenDialogs(), 0u);
    EXPECT_TRUE(Stack().ActionStack.empty());

    // The dissolution notice's one button acknowledges it.
    Open(Type::Disband, "Gold", [&] { ++ran; }).OnClickSingleButton();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(OpenDialogs(), 0u);

    Open(Type::TransferGeneral, "Ann").OnClickSingleButton();  // no action: only closes
    EXPECT_EQ(OpenDialogs(), 0u);
}

// Two slots stand for two callers. Ann's dialog in the second slot must outlive the exchange of
// Bob's for Cid's in m_Slot.
TEST_F(GuildAlertWndTest, ASecondDialogFromTheSameCallerDestroysTheFirstOtherCallersKeepTheirs) {
    Engine::Ref<GuildAlertWnd> other;
    Open(Type::Exclude, "Ann", nullptr, &other);
    GuildAlertWnd& first = Open(Type::Exclude, "Bob");
    GuildAlertWnd& second = Open(Type::VicePresident, "Cid");
    // Read before OpenDialogs runs a frame: the first dialog is switched off as soon as the second
    // opens, and the reference is not used after that frame.
    EXPECT_FALSE(first.sceneObject().activeSelf());
    // Ann's dialog in the other slot and Cid's in m_Slot; Bob's is gone.
    EXPECT_EQ(OpenDialogs(), 2u);
    EXPECT_EQ(m_Slot.get(), &second);
    EXPECT_TRUE(other);
    // Each open dialog has its own back-key entry; the closed one's went with it.
    EXPECT_EQ(Stack().ActionStack.size(), 2u);
}

TEST_F(GuildAlertWndTest, AMissingHeroBookRowHidesTheDialogUntilTheCallersNextOne) {
    // Called directly because the helper passes the existing book id. 99999 has no row.
    GuildAlertWnd* hidden = GuildAlertWnd::Open(m_Slot, Type::Exclude, 99999, "Ann", nullptr);
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->sceneObject().activeSelf());
    EXPECT_TRUE(Stack().ActionStack.empty());  // a hidden dialog takes no back key
    // Hidden but still on the canvas, so it is counted.
    EXPECT_EQ(OpenDialogs(), 1u);
    Open(Type::LeaveGuild, "Gold");  // guild kinds need no row
    // Still 1, not 2: the new dialog replaced the hidden one in the same slot.
    EXPECT_EQ(OpenDialogs(), 1u);
    EXPECT_TRUE(m_Slot->sceneObject().activeSelf());
}

TEST_F(GuildAlertWndTest, TheDissolveQuestionShowsItsBodyAndEveryButtonItsCaption) {
    // The rows are added before the dialog opens, so that it finds real texts in place of ids.
    for (auto [id, text] : {std::pair{GuildAlertWnd::DisbandGuildText, "Dissolve?"},
                            std::pair{GuildAlertWnd::YesText, "Yes"}, std::pair{GuildAlertWnd::NoText, "No"}}) {
        auto row = std::make_shared<GameCore::StringSetting>();
        row->id = id;
        row->text = text;
        AddRow(GData::Settings().String, row);
    }
    GuildAlertWnd& wnd = Open(Type::DisbandGuild, "");
    m_Clock.frames(1);
    // The body and the button captions are reached by their path below the dialog, so renaming one
    // of these parts breaks this test.
    const Engine::Label* body =
        Engine::PartAt(wnd.sceneObject(), "Panel/Guild/DisbandGuild/Content").getComponent<Engine::Label>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->text(), "Dissolve?");
    for (const auto& [button, caption] : {std::pair{"Panel/YesBtn", "Yes"}, std::pair{"Panel/NoBtn", "No"}}) {
        const Engine::Label* word =
            Engine::PartAt(wnd.sceneObject(), std::string(button) + "/Word").getComponent<Engine::Label>();
        ASSERT_TRUE(word) << button;
        EXPECT_EQ(word->text(), caption) << button;
    }
}

TEST_F(GuildAlertWndTest, TheHeroPictureIsTheBookIdsSpriteAndHiddenWithoutAPictureSet) {
    GuildAlertWnd& pictured = Open(Type::Exclude, "Ann");
    EXPECT_TRUE(pictured.HeroPic->sceneObject().activeSelf());
    ASSERT_TRUE(pictured.HeroPic->sprite);
    EXPECT_EQ(pictured.HeroPic->sprite->name(), "10001");
    // A copy of the asset without a picture set.
    Engine::SceneObject& root = m_Scene.createObject("Bare", m_Host.Canvas);
    // Built by hand instead of through Open, which leaves room to change the component before it
    // is activated and filled.
    BuildGuildAlertWnd(root);
    GuildAlertWnd& unpictured = *root.getComponent<GuildAlertWnd>();
    // Cleared before SetData, which then has no set to take a picture from and must hide the
    // picture while the dialog itself stays visible.
    unpictured.HeroAtlas = nullptr;
    root.setActive(true);
    unpictured.SetData(Type::Exclude, Book, "Ann", nullptr);
    EXPECT_TRUE(unpictured.sceneObject().activeSelf());
    EXPECT_FALSE(unpictured.HeroPic->sceneObject().activeSelf());

    // Outside the kinds: only the action is kept.
    GuildAlertWnd& none = Open(Type::None, "Ann");
    EXPECT_FALSE(Shown(none.MemberPanel));
    EXPECT_FALSE(Shown(none.GuildPanel));
}

}  // namespace
}  // namespace Velmo::Testing
