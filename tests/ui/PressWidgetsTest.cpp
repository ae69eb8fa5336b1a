// Buttons and press widgets: tap against long press on both press detectors, the button skins'
// state machine, the scale skin's overlapping animations, selection buttons and the switch.
#include <gtest/gtest.h>

#include "engine/Assets/AssetAudit.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Pointer.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Widgets/AmountPress.h"
#include "ui/Widgets/ButtonImage.h"
#include "ui/Widgets/ButtonScale.h"
#include "ui/Widgets/LongPressEvent.h"
#include "ui/Widgets/PushObj.h"
#include "ui/Widgets/SelectBtn.h"

namespace Velmo::Testing {
namespace {

namespace Pointer = Engine::Pointer;
using Engine::Vector3;

// Adds one widget at a time to a scene object, sends it pointer events or calls its methods
// directly, and checks the actions it reports and what it draws. Hold times are measured by the
// test clock, so the tests that depend on them set a frame length that puts the checks on known
// frames. A frame is run after adding a press widget or skin and before the first event. Where
// order matters, the callbacks append to one list of events, which shows missing, extra and
// misplaced calls alike.
class PressWidgetsTest : public KitTest {
protected:
    Engine::SceneObject& Object(const char* name) { return m_Scene.createObject(name, m_Host.Canvas); }
};

TEST_F(PressWidgetsTest, LongPressEventGivesExactlyOneActionPerPress) {
    struct Case {
        const char* Name;
        float HoldSeconds;
        int Clicks;
        int LongPresses;
    } cases[] = {
        {"tap", 0.25f, 1, 0},
        {"just under the hold time", 0.45f, 1, 0},
        {"hold", 0.55f, 0, 1},
        {"long hold", 2.0f, 0, 1},
    };
    // Makes the holds whole numbers of frames: 5, 9, 11 and 40. The 9 and 11 frames lie on either
    // side of the hold time.
    m_Clock.setFrameDelta(0.05f);
    for (const Case& c : cases) {
        auto& press = Object(c.Name).addComponent<LongPressEvent>();
        int clicks = 0, longPresses = 0;
        press.ClickAction = [&] { ++clicks; };
        press.LongPressAction = [&] { ++longPresses; };
        m_Clock.frames(1);
        Pointer::down(press.sceneObject());
        m_Clock.advance(c.HoldSeconds);
        // Looked at while the finger is still down; the totals after release are checked for every
        // case.
        if (c.LongPresses) {
            EXPECT_EQ(longPresses, 1) << c.Name << ": fires once the time is up, before release";
        }
        Pointer::up(press.sceneObject());
        // Runs one more second, longer than the hold time, so a wait that outlived the release
        // would show as a late long press.
        m_Clock.frames(20);
        EXPECT_EQ(clicks, c.Clicks) << c.Name;
        EXPECT_EQ(longPresses, c.LongPresses) << c.Name;
    }
}

TEST_F(PressWidgetsTest, APressOnAnInactiveLongPressEventStartsNoWait) {
    auto& press = Object("Press").addComponent<LongPressEvent>();
    int clicks = 0, longPresses = 0;
    press.ClickAction = [&] { ++clicks; };
    press.LongPressAction = [&] { ++longPresses; };
    m_Clock.frames(1);
    press.sceneObject().setActive(false);
    // The handlers are called directly, without going through Pointer, so the press reaches the
    // component although its object is inactive.
    press.onPointerDown({});
    EXPECT_FALSE(press.PointerDownRoutine.isRunning());
    press.onPointerUp({});
    EXPECT_EQ(clicks, 0);
    // With no wait running, the press counts as a long press and not as a click.
    EXPECT_EQ(longPresses, 1);
}

TEST_F(PressWidgetsTest, AmountPressReportsClickLongPressAndTheEndOfThePress) {
    auto& press = Object("Plus").addComponent<AmountPress>();
    press.IsPlus = true;
    // The component is added by code, so its two events are bound to its own handlers here.
    press.OnClick.bind(press, &AmountPress::ClickObj);
    press.OnLongPress.bind(press, &AmountPress::LongPress);
    std::vector<std::string> events;
    press.ClickAction = [&](bool plus) { events.push_back(plus ? "click+" : "click-"); };
    press.LongPressAction = [&](bool plus) { events.push_back(plus ? "long+" : "long-"); };
    press.FinsihPress = [&](bool plus) { events.push_back(plus ? "end+" : "end-"); };
    // An eighth of a second has an exact binary value, so four frames add up to exactly 0.5 s and
    // the check below sits right on the limit. The fifth frame, at 0.625 s, is past it.
    m_Clock.setFrameDelta(0.125f);
    m_Clock.frames(1);

    Pointer::tap(press.sceneObject());
    // The release ends the press before the click is reported.
    EXPECT_EQ(events, (std::vector<std::string>{"end+", "click+"}));

    events.clear();
    Pointer::down(press.sceneObject());
    m_Clock.frames(4);  // 0.5 s held: not more than the wait time yet
    EXPECT_TRUE(events.empty());
    m_Clock.frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"long+"});
    m_Clock.frames(10);
    EXPECT_EQ(events.size(), 1u) << "the control does not repeat by itself";
    Pointer::up(press.sceneObject());
    // The click is sent by hand after the release, and the widget must drop it because the long
    // press was already reported.
    Pointer::click(press.sceneObject());
    EXPECT_EQ(events, (std::vector<std::string>{"long+", "end+"})) << "no click after a long press";

    // Leaving the control ends the press although the finger stays down.
    events.clear();
    Pointer::down(press.sceneObject());
    m_Clock.frames(2);
    Pointer::exit(press.sceneObject());
    EXPECT_EQ(events, std::vector<std::string>{"end+"});
    // Another 1.25 s, well past the wait time, so a wait still running after the exit would have
    // fired.
    m_Clock.frames(10);
    EXPECT_EQ(events, std::vector<std::string>{"end+"}) << "no long press once the press ended";
}

TEST_F(PressWidgetsTest, ButtonImageFollowsEnterExitDownAndUp) {
    auto& skin = Object("Btn").addComponent<ButtonImage>();
    auto& pic = m_Scene.createObject("Pic", &skin.sceneObject()).addComponent<Engine::Image>();
    skin.Pic = &pic;
    // The four positions all differ, so the picture's place alone tells which state the skin is
    // in.
    skin.NormalPosition = {0, 0};
    skin.HighlightPosition = {0, 2};
    skin.PressPosition = {0, -4};
    skin.DisablePosition = {9, 9};
    m_Clock.frames(1);
    auto at = [&] { return pic.transform().localPosition(); };
    Engine::SceneObject& btn = skin.sceneObject();

    Pointer::enter(btn);
    EXPECT_EQ(at(), skin.HighlightPosition);
    Pointer::down(btn);
    EXPECT_EQ(at(), skin.PressPosition);
    // Leaving with the button held goes back to the highlight, not to normal; only the release
    // returns the picture to its normal place.
    Pointer::exit(btn);
    EXPECT_EQ(at(), skin.HighlightPosition) << "left while pressed";
    Pointer::up(btn);
    EXPECT_EQ(at(), skin.NormalPosition);

    // Another object being pressed hides enter and exit from the skin.
    Engine::SceneObject& other = Object("Other");
    Pointer::down(other);
    Pointer::enter(btn);
    EXPECT_EQ(at(), skin.NormalPosition);
    EXPECT_FALSE(skin.IsEnter);
    // Released before the next part, so that the other press no longer hides events from the skin.
    Pointer::up(other);

    skin.SetInteractable(false);
    EXPECT_EQ(at(), skin.DisablePosition);
    Pointer::enter(btn);
    Pointer::down(btn);
    EXPECT_EQ(at(), skin.DisablePosition);
    // Up and exit are sent while the skin is still disabled, so enabling it finds no pointer on it
    // and shows the normal place.
    Pointer::up(btn);
    Pointer::exit(btn);
    skin.SetInteractable(true);
    EXPECT_EQ(at(), skin.NormalPosition);
}

TEST_F(PressWidgetsTest, ButtonScaleSnapsToTheLastStateOfOverlappingAnimations) {
    auto& skin = Object("Btn").addComponent<ButtonScale>();
    skin.Target = &skin.transform();
    skin.NormalScale = {1, 1, 1};
    skin.HighlightScale = {1.1f, 1.1f, 1};
    skin.PressScale = {0.9f, 0.9f, 1};
    skin.transform().setLocalScale(skin.NormalScale);
    // Frames of 10 ms, so that two of them catch the scale between its start and its end.
    m_Clock.setFrameDelta(0.01f);
    m_Clock.frames(1);
    Pointer::down(skin.sceneObject());
    m_Clock.frames(2);
    EXPECT_NE(skin.transform().localScale(), skin.NormalScale) << "on its way to the pressed scale";
    // The release comes while the press animation is still running, so the two overlap. The exact
    // comparison below needs the scale set to the final value, not merely brought close to it.
    Pointer::up(skin.sceneObject());
    m_Clock.frames(30);
    EXPECT_EQ(skin.transform().localScale(), skin.NormalScale);
}

TEST_F(PressWidgetsTest, SelectButtonsDrawFromTheAtlasByTypeAndTarget) {
    struct Case {
        SelectBtn::SelectType Type;
        int Target;
        bool Selected;
        // The name ends in _s when selected and _n when not. A target outside its type's range
        // gives an empty name: 0 for hero ranks, 8 for badge styles, 6 for badge ranks.
        std::string Sprite;
    } cases[] = {
        {SelectBtn::SelectType::HERORANK, 1, true, "Rank_N_s"},
        {SelectBtn::SelectType::HERORANK, 5, false, "Rank_UR_n"},
        {SelectBtn::SelectType::HERORANK, 0, true, ""},
        {SelectBtn::SelectType::BADGESTYLE, 0, false, "All_n"},
        {SelectBtn::SelectType::BADGESTYLE, 7, true, "Special_s"},
        {SelectBtn::SelectType::BADGESTYLE, 8, true, ""},
        {SelectBtn::SelectType::BADGERANK, 3, true, "Rank_3_s"},
        {SelectBtn::SelectType::BADGERANK, 6, false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SelectBtn::SpriteName(c.Type, c.Target, c.Selected), c.Sprite) << c.Target;

    // The buttons as the filter assets build them: each atlas holds both looks of every target.
    const auto gapsBefore = Engine::AssetAudit::Reports();
    auto& rank = BuildSelectBtn(Object("Rank"), SelectBtn::SelectType::HERORANK);
    // Five ranks with two looks each; the eight badge styles below give 16 in the same way.
    EXPECT_EQ(rank.BtnBgAtlas->spriteCount(), 10u);
    int clicks = 0;
    rank.SetData(
        false, SelectBtn::SelectType::HERORANK, 3, [&] { ++clicks; }, nullptr);
    EXPECT_EQ(rank.BtnBg->spriteName(), "Rank_SR_n");
    // A hero rank button switches its own selection on a click and then runs the plain click
    // action.
    rank.ClickBtn();
    EXPECT_EQ(rank.BtnBg->spriteName(), "Rank_SR_s");
    EXPECT_TRUE(rank.IsClick());
    EXPECT_EQ(clicks, 1);

    auto& style = BuildSelectBtn(Object("Style"), SelectBtn::SelectType::BADGESTYLE);
    EXPECT_EQ(style.BtnBgAtlas->spriteCount(), 16u);
    std::vector<int> styles;
    style.SetData(
        false, SelectBtn::SelectType::BADGESTYLE, 2, [&] { ++clicks; }, [&](int t) { styles.push_back(t); });
    style.ClickBtn();
    EXPECT_EQ(style.BtnBg->spriteName(), "Crit_n") << "the owner decides a badge style's selection";
    EXPECT_FALSE(style.IsClick());
    EXPECT_EQ(styles, std::vector<int>{2});
    // Still 1 from the rank button: a badge style click goes only to the action that takes the
    // target.
    EXPECT_EQ(clicks, 1);
    auto& badgeRank = BuildSelectBtn(Object("BadgeRank"), SelectBtn::SelectType::BADGERANK);
    for (int target = 1; target <= 5; ++target) {
        // Even targets are set as selected and odd ones not, so the one button has to change its
        // look on every call.
        badgeRank.SetData(target % 2 == 0, SelectBtn::SelectType::BADGERANK, target, nullptr, nullptr);
        EXPECT_EQ(badgeRank.BtnBg->spriteName(),
                  SelectBtn::SpriteName(SelectBtn::SelectType::BADGERANK, target, target % 2 == 0));
    }
    // Compared with the reports from before the first button, so only what these buttons asked for
    // can make a difference.
    EXPECT_EQ(Engine::AssetAudit::Reports(), gapsBefore);
}

TEST_F(PressWidgetsTest, PushObjFlipsDrawsAndReports) {
    auto& push = Object("Push").addComponent<PushObj>();
    push.Btn = &m_Scene.createObject("Knob", &push.sceneObject());
    push.OnText = &m_Scene.createObject("On", &push.sceneObject()).addComponent<Engine::Label>();
    push.OffText = &m_Scene.createObject("Off", &push.sceneObject()).addComponent<Engine::Label>();
    std::vector<bool> reports;
    push.ClickAction = [&](PushObj& self, bool isOpen) {
        EXPECT_EQ(&self, &push);
        reports.push_back(isOpen);
    };
    push.Initialize(true);
    // On puts the knob at -33 and off at 33. Setting the first state draws it but reports nothing.
    EXPECT_EQ(push.Btn->transform().localPosition().x, -33.0f);
    EXPECT_EQ(push.OnText->color, push.OnColor);
    EXPECT_TRUE(reports.empty());

    push.Click();
    EXPECT_FALSE(push.IsOpen);
    EXPECT_EQ(push.Btn->transform().localPosition().x, 33.0f);
    EXPECT_EQ(push.OnText->color, push.OffColor);
    EXPECT_EQ(push.OffText->color, push.OnColor);
    // The report carries the state after the flip, and comes once.
    EXPECT_EQ(reports, std::vector<bool>{false});
}

}  // namespace
}  // namespace Velmo::Testing
