// The monster plates over the battle fixture's monsters: what a plate shows, the special-skill
// pips, the HP that lags while a cut-scene lowers it, the boss plate's HP text, a slot whose
// monster changes, and the plate's buttons.
#include "battle/MonsterInfoObj.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamecore/battle/Model/BattleMonster.h"
#include "tests/battle/BattleWndParts.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/ui/TestUIHost.h"

using namespace Velmo::Engine;
using namespace GameCore::BattleSystem::Model;
using namespace GameCore::BattleSystem::Model::Testing;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;

namespace {

std::shared_ptr<SpriteAtlas> Atlas(const char* name, std::vector<std::string> sprites) {
    std::vector<std::shared_ptr<Sprite>> list;
    for (auto& s : sprites) list.push_back(std::make_shared<Sprite>(std::move(s), Vector2{24.0f, 24.0f}));
    return std::make_shared<SpriteAtlas>(name, std::move(list));
}

class MonsterInfoObjTest : public Velmo::Testing::KitTest {
protected:
    MonsterInfoObjTest() {
        // The atlases read the icon names of the tables the host has loaded.
        m_Host.TextTable = context.get();
        plate = BattleWndParts::Copy(m_Scene, "Templates/MonsterInfoObj").getComponent<MonsterInfoObj>();
    }

    std::unique_ptr<BattleMonster> NewMonster(uint32_t monsterId, uint32_t uniqueId) {
        auto monster = std::make_unique<BattleMonster>(*context, Monster(uniqueId, monsterId));
        monster->InitialHP();
        return monster;
    }
    // Per shown pip: 'o' empty, 'l' lit, 'R' lit with the full-gauge mark.
    std::string Pips() const {
        std::string out;
        for (const auto& pip : plate->Points) {
            if (!pip || !pip->sceneObject().activeSelf()) continue;
            const bool lit = pip->LightPoint->sceneObject().activeSelf();
            EXPECT_NE(lit, pip->NullPoint->activeSelf());
            out += !lit ? 'o' : pip->RedPoint->activeSelf() ? 'R' : 'l';
        }
        return out;
    }
    std::vector<std::string> BuffIcons() const {
        std::vector<std::string> out;
        for (const auto& icon : plate->Buffs)
            if (icon && icon->sceneObject().activeSelf())
                out.push_back(icon->sceneObject().name() + ":" + icon->spriteName());
        return out;
    }

    std::unique_ptr<GameCore::GameSettingContext> context = LoadContext();
    MonsterInfoObj* plate = nullptr;
};

TEST_F(MonsterInfoObjTest, APlateShowsItsMonster) {
    // A variant whose icons have a size, which the plate's icon takes.
    plate->MonsterIconAtlas = Atlas("icons", {"5001", "5002", "5004"});
    auto viper = NewMonster(502, 1);  // level 5, earth, resident buff, 3 special points
    plate->SetData(viper.get());
    EXPECT_TRUE(plate->sceneObject().activeSelf());
    EXPECT_EQ(plate->UniqueId(), viper->UniqueId());
    EXPECT_EQ(plate->MonsterIcon->spriteName(), "5002");
    EXPECT_EQ(plate->MonsterIcon->transform().size().x, 24.0f);
    EXPECT_EQ(plate->MonsterName->text(), "Viper");
    EXPECT_EQ(plate->MonsterLevel->text(), "Lv5");
    EXPECT_EQ(plate->ElementIcon->spriteName(), "Land");
    EXPECT_EQ(plate->HPValue->text(), "1500");
    EXPECT_FLOAT_EQ(plate->HPBar->fillAmount(), 1.0f);
    EXPECT_EQ(BuffIcons(), (std::vector<std::string>{"Buff1:buff_hide"}));
    EXPECT_EQ(Pips(), "ooo");

    // A burn added later shows as a second icon; HP read again from the model.
    viper->AddBuff(Id(50), 2101, 2, 0);
    viper->HP(600);
    plate->SetData(viper.get());
    EXPECT_EQ(BuffIcons(), (std::vector<std::string>{"Buff1:buff_hide", "Buff2:buff_burn"}));
    EXPECT_EQ(plate->HPValue->text(), "600");
    EXPECT_FLOAT_EQ(plate->HPBar->fillAmount(), 0.4f);

    plate->SetData(nullptr);
    EXPECT_FALSE(plate->sceneObject().activeSelf());
    EXPECT_EQ(plate->MaxHP, 0);
    EXPECT_EQ(plate->OldHP, 0);
    EXPECT_EQ(plate->UniqueId(), Velmo::Guid());
}

TEST_F(MonsterInfoObjTest, PipsLightUpToThePointsAndPulseRedWhenFull) {
    auto viper = NewMonster(502, 1);
    struct Case {
        int points;
        const char* pips;
    };
    const Case cases[] = {{0, "ooo"}, {2, "llo"}, {3, "RRR"}, {1, "loo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        viper->Point(c.points);
        plate->SetData(viper.get());
        EXPECT_EQ(Pips(), c.pips);
        for (const auto& pip : plate->Points) {
            const auto& pulse = *pip->LightPoint;
            // Full: the pulse replays from its start; otherwise it rests at its end.
            EXPECT_EQ(pulse.enabled(), c.points == 3);
            EXPECT_FLOAT_EQ(pulse.tweenFactor(), c.points == 3 ? 0.0f : 1.0f);
        }
    }
    EXPECT_EQ(plate->Points.size(), 3u);  // reused, never grown past the maximum
}

TEST_F(MonsterInfoObjTest, DisplayedHPStepsDownToZeroAndResynchronises) {
    auto slime = NewMonster(501, 1);  // 800 HP
    plate->SetData(slime.get());
    plate->JumpHP(300);
    EXPECT_EQ(plate->HPValue->text(), "500");
    EXPECT_FLOAT_EQ(plate->HPBar->fillAmount(), 0.625f);
    plate->JumpHP(400);
    plate->JumpHP(400);
    EXPECT_EQ(plate->OldHP, 0);
    EXPECT_EQ(plate->HPValue->text(), "0");
    EXPECT_FLOAT_EQ(plate->HPBar->fillAmount(), 0.0f);
    // The model still says 800 until the next refresh.
    plate->SetData(slime.get());
    EXPECT_EQ(plate->HPValue->text(), "800");
}

TEST_F(MonsterInfoObjTest, TheGuildRaidPlateShowsHPOutOfTheMaximum) {
    auto boss = NewMonster(504, 1);  // 12000 HP
    struct Case {
        BattleKind kind;
        const char* full;
        const char* hit;
    };
    const Case cases[] = {
        {BattleKind::GUILD_CRUSADE, "12000/12000", "9000/12000"},
        {BattleKind::NORMAL, "12000", "9000"},
    };
    for (const Case& c : cases) {
        plate->Kind = c.kind;
        plate->SetData(boss.get());
        EXPECT_EQ(plate->HPValue->text(), c.full);
        plate->JumpHP(3000);
        EXPECT_EQ(plate->HPValue->text(), c.hit);
    }
}

TEST_F(MonsterInfoObjTest, ASlotWhoseMonsterChangesShowsOnlyTheNewMonster) {
    auto viper = NewMonster(502, 1);  // 3 pips, a buff
    auto slime = NewMonster(501, 2);  // no pips, no buff, water
    auto boss = NewMonster(504, 3);   // 2 pips
    plate->SetData(viper.get());
    EXPECT_EQ(Pips(), "ooo");
    // Both at 0 points: the new monster's pips are drawn all the same.
    plate->SetData(slime.get());
    EXPECT_EQ(plate->MonsterIcon->spriteName(), "5001");
    EXPECT_EQ(plate->ElementIcon->spriteName(), "Water");
    EXPECT_EQ(Pips(), "");
    EXPECT_TRUE(BuffIcons().empty());
    plate->SetData(boss.get());
    EXPECT_EQ(Pips(), "oo");
    EXPECT_EQ(BuffIcons(), (std::vector<std::string>{"Buff1:buff_aura"}));
}

TEST_F(MonsterInfoObjTest, ButtonsReportTheMonsterOnlyWhenThereIsOneAndAnAction) {
    std::vector<BattleUnit*> shown;
    std::vector<BattleUnit*> selected;
    plate->ShowBuff();
    plate->SelectUnit();  // no actions, no monster: nothing
    plate->ShowBuffAction = [&](BattleUnit* unit) { shown.push_back(unit); };
    plate->SelectUnitAction = [&](BattleUnit* unit) { selected.push_back(unit); };
    plate->ShowBuff();
    plate->SelectUnit();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(selected.empty());

    auto viper = NewMonster(502, 1);
    plate->SetData(viper.get());
    plate->ShowBuff();
    plate->SelectUnit();
    EXPECT_EQ(shown, std::vector<BattleUnit*>{viper.get()});
    EXPECT_EQ(selected, std::vector<BattleUnit*>{viper.get()});

    plate->SetSelect(true);
    EXPECT_TRUE(plate->Select->activeSelf());
    plate->SetSelect(false);
    EXPECT_FALSE(plate->Select->activeSelf());
    plate->Select = nullptr;
    plate->SetSelect(true);  // the boss plate has no mark
}

}  // namespace
