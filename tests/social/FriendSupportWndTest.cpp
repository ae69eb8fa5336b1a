// The friend detail: seven slots in slot order with the any-element slot at the right end, a lent
// hero's battle values and style switch, the signed whole percentages, the detail toggle for all
// slots and the back key.
#include "social/FriendSupportWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "engine/UI/Canvas.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StringSettingBase.h"
#include "tests/app/GameDataRows.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/social/SocialFixture.h"

namespace Velmo::Testing {
namespace {

using GameCore::FriendSystem::Protocols::Structure::FriendInfo;
using GameCore::FriendSystem::Protocols::Structure::SupportHero;

class FriendSupportWndTest : public SocialTest {
protected:
    FriendSupportWndTest() {
        GData::Reset();
        GameCore::Testing::LoadBattleData(GData::Settings());
        GData::Settings().String = nullptr;  // this test's own texts
        for (auto [id, text] :
             {std::pair{FriendSupportObj::PlusTextId, "+"}, std::pair{FriendSupportObj::MinusTextId, "-"},
              std::pair{FriendSupportObj::CritTextId, "Crit {0}{1}%"},
              std::pair{FriendSupportObj::AntiCritTextId, "AntiCrit {0}{1}%"},
              std::pair{FriendSupportObj::CostTextId, "Cost {0}"},
              std::pair{FriendSupportWnd::TitleTextId, "{0}'s heroes"}}) {
            auto row = std::make_shared<GameCore::StringSetting>();
            row->id = id;
            row->text = text;
            AddRow(GData::Settings().String, row);
        }
    }

    // A player who lent hero 1 in the any-element slot only.
    static std::shared_ptr<FriendInfo> AnyOnly() {
        auto info = std::make_shared<FriendInfo>();
        info->AccountData = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountInfo>();
        info->AccountData->Name = "Kai";
        info->SupportData = std::make_shared<GameCore::SupportSystem::Protocols::Structure::SupportData>();
        auto lent = std::make_shared<SupportHero>();
        lent->Hero = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>(Guid::NewGuid(), Guid(), 1);
        lent->Hero->Level = 12;
        info->SupportData->SupportHeroUid_Any = lent->Hero->UniqueId;
        // A slot naming a hero that was not sent stays empty.
        info->SupportData->SupportHeroUid_Fire = Guid::NewGuid();
        info->SupportHeros.push_back(lent);
        return info;
    }
};

TEST_F(FriendSupportWndTest, AWholePercentageInSinglePrecisionWithItsSign) {
    struct Case {
        float value;
        std::string text;
    };
    const Case cases[] = {
        {0.999f, "Crit +99%"}, {-0.005f, "Crit -0%"}, {-0.25f, "Crit -25%"}, {0.0f, "Crit +0%"}, {0.5f, "Crit +50%"}};
    for (const auto& c : cases)
        EXPECT_EQ(FriendSupportObj::AttributeText(FriendSupportObj::CritTextId, c.value), c.text) << c.value;
}

TEST_F(FriendSupportWndTest, SevenSlotsInSlotOrderTheAnyElementHeroAtTheRightEnd) {
    FriendSupportWnd* wnd = FriendSupportWnd::Open(*m_Host.Canvas, AnyOnly());
    ASSERT_TRUE(wnd);
    m_Clock.frames(1);
    EXPECT_EQ(wnd->Title->text(), "Kai's heroes");
    ASSERT_EQ(wnd->SupportHeros.size(), 7u);
    const std::vector<float> xs = {507.0f, -510.0f, -340.5f, -171.0f, -1.5f, 168.0f, 337.5f};
    for (size_t type = 0; type < 7; ++type) {
        const FriendSupportObj& slot = *wnd->SupportHeros[type];
        EXPECT_EQ(slot.transform().localPosition().x, xs[type]) << type;
        EXPECT_EQ(slot.HeroPart->activeSelf(), type == 0) << type;
        EXPECT_EQ(slot.NonePart->activeSelf(), type != 0) << type;
        EXPECT_EQ(slot.NewHero != nullptr, type == 0) << type;
    }
    FriendSupportObj& hero = *wnd->SupportHeros[0];
    EXPECT_EQ(hero.HeroName->text(), "Aren");
    EXPECT_EQ(hero.HeroLevel->text(), "Lv12");
    EXPECT_EQ(hero.DetailLevel->text(), "Lv12");
    EXPECT_EQ(hero.StyleAntiCrit->text(), "AntiCrit +0%");
    EXPECT_EQ(hero.HeroHP->text(), std::to_string(hero.NewHero->MaxHP()));
    EXPECT_EQ(hero.HeroAtk->text(), hero.DetailHeroAtk->text());

    // The style buttons stand side by side, each sized to its picture, so a finger reaches style B.
    for (const auto* style : {hero.StyleA.get(), hero.StyleB.get(), hero.DetailStyleB.get()})
        EXPECT_GT(style->transform().size().x * style->transform().size().y, 0.0f) << style->sceneObject().name();
    EXPECT_LT(hero.StyleA->transform().localPosition().x, hero.StyleB->transform().localPosition().x);
    // Style B mirrors the detail background and recomputes the values.
    hero.ClickStyle(false);
    EXPECT_FALSE(hero.IsStyleA);
    EXPECT_FALSE(hero.NewHero->IsStyleA());
    EXPECT_FLOAT_EQ(hero.DetailInfoBackground->transform().localEulerAngles().y, 180.0f);
    EXPECT_EQ(hero.HeroHP->text(), std::to_string(hero.NewHero->MaxHP()));
    hero.ClickStyle(true);
    EXPECT_FLOAT_EQ(hero.DetailInfoBackground->transform().localEulerAngles().y, 0.0f);
    wnd->SupportHeros[1]->ClickStyle(false);  // an empty slot's style buttons do nothing
    EXPECT_TRUE(wnd->SupportHeros[1]->IsStyleA);
}

TEST_F(FriendSupportWndTest, TheDetailToggleReachesEverySlotAndTheBackKeyCloses) {
    FriendSupportWnd* wnd = FriendSupportWnd::Open(*m_Host.Canvas, AnyOnly());
    ASSERT_TRUE(wnd);
    const Engine::Ref<FriendSupportWnd> held(wnd);
    // Blue while the brief view shows, orange while the detail one does.
    const auto look = [wnd] {
        const auto name = [](const std::shared_ptr<Engine::Sprite>& sprite) { return sprite ? sprite->name() : ""; };
        return std::vector<std::string>{wnd->DetailBtnPic->spriteName(), name(wnd->DetailBtn->spriteState.pressed),
                                        name(wnd->DetailBtn->spriteState.disabled)};
    };
    EXPECT_EQ(look(), (std::vector<std::string>{"btn_blue_n", "btn_blue_c", "btn_blue_n"}));
    wnd->ClickDetailBtn();
    EXPECT_TRUE(wnd->ShowDetail);
    EXPECT_EQ(look(), (std::vector<std::string>{"btn_orange_n", "btn_orange_c", "btn_orange_n"}));
    m_Clock.advance(0.5f);
    for (const auto& slot : wnd->SupportHeros) {
        EXPECT_TRUE(slot->IsDetail);
        EXPECT_EQ(slot->HeroDetailInfoPart->transform().localPosition().y, -108.0f);
    }
    wnd->ClickDetailBtn();
    EXPECT_EQ(look()[0], "btn_blue_n");
    EXPECT_EQ(wnd->SupportHeros[3]->HeroDetailInfoPart->transform().localPosition().y, -375.0f);
    BackKey();
    EXPECT_FALSE(held);
    EXPECT_TRUE(Stack().ActionStack.empty());
}

// Both views stay active; the one not shown is faded out. To the detail view the brief one goes
// in 0.15 s and the detail one comes 0.1 s after the start, for 0.3 s; back, the detail view goes
// in 0.3 s and the brief one comes 0.2 s after the start, for 0.2 s.
TEST_F(FriendSupportWndTest, TheViewsSwitchOnTheirTimesAndTheOneNotShownEndsAtAlphaZero) {
    FriendSupportWnd* wnd = FriendSupportWnd::Open(*m_Host.Canvas, AnyOnly());
    ASSERT_TRUE(wnd);
    m_Clock.setFrameDelta(0.01f);
    m_Clock.frames(1);
    FriendSupportObj& hero = *wnd->SupportHeros[0];
    FriendSupportObj& empty = *wnd->SupportHeros[1];
    // Without a group the view is drawn whole.
    const auto alpha = [](const Engine::Ref<Engine::SceneObject>& part) {
        const auto* group = part->getComponent<Engine::CanvasGroup>();
        return group ? group->alpha() : 1.0f;
    };
    // A resting state: the view shown at alpha 1 in its place, the other at alpha 0 in its own.
    const auto rests = [&](const FriendSupportObj& slot, bool detail, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(slot.HeroInfoPart->activeSelf());
        EXPECT_TRUE(slot.HeroDetailInfoPart->activeSelf());
        EXPECT_EQ(alpha(slot.HeroInfoPart), detail ? 0.0f : 1.0f);
        EXPECT_EQ(alpha(slot.HeroDetailInfoPart), detail ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(slot.HeroInfoPart->transform().localPosition().y, detail ? -240.0f : -112.0f);
        EXPECT_FLOAT_EQ(slot.HeroDetailInfoPart->transform().localPosition().y, detail ? -108.0f : -375.0f);
        EXPECT_FLOAT_EQ(slot.HeroDetailInfoPart->transform().localScale().x, detail ? 1.0f : 0.85f);
    };
    rests(hero, false, "opened");
    rests(empty, false, "opened, empty");

    // Seconds after the click, and whether each view is gone (0), coming or going (between) or
    // there (1).
    enum Alpha { Gone, Between, There };
    struct Step {
        float at;
        Alpha brief, detail;
    };
    const auto check = [&](Alpha want, float value, const std::string& what) {
        switch (want) {
        case Gone: EXPECT_EQ(value, 0.0f) << what; break;
        case There: EXPECT_EQ(value, 1.0f) << what; break;
        case Between: EXPECT_TRUE(value > 0.0f && value < 1.0f) << what << ": " << value; break;
        }
    };
    const auto play = [&](std::initializer_list<Step> steps, const char* way) {
        float now = 0.0f;
        for (const Step& step : steps) {
            m_Clock.advance(step.at - now);
            now = step.at;
            const std::string what = std::string(way) + " at " + std::to_string(step.at) + " s";
            check(step.brief, alpha(hero.HeroInfoPart), what + ", brief view");
            check(step.detail, alpha(hero.HeroDetailInfoPart), what + ", detail view");
        }
    };

    wnd->ClickDetailBtn();
    rests(empty, true, "an empty slot at once");
    play({{0.08f, Between, Gone}, {0.3f, Gone, Between}, {0.6f, Gone, There}}, "to the detail view");
    rests(hero, true, "in the detail view");

    wnd->ClickDetailBtn();
    rests(empty, false, "an empty slot back at once");
    play({{0.15f, Gone, Between}, {0.32f, Between, Gone}, {0.7f, There, Gone}}, "back");
    rests(hero, false, "back in the brief view");
}

TEST_F(FriendSupportWndTest, NoDetailFillsNothing) {
    FriendSupportWnd* wnd = FriendSupportWnd::Open(*m_Host.Canvas, nullptr);
    ASSERT_TRUE(wnd);
    EXPECT_TRUE(wnd->SupportHeros.empty());
    EXPECT_TRUE(Stack().ActionStack.empty());
}

}  // namespace
}  // namespace Velmo::Testing
