// The unit information popup over the battle fixture's units: the tabs a hero and a monster get,
// the buff rows with their rounds and uses, the hero skill tab per style with cooldowns and the
// gauge, and the popup's back-key entry.
#include "battle/UnitInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "engine/Assets/AssetAudit.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/battle/BattleWndParts.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using namespace GameCore::BattleSystem::Model;
using namespace GameCore::BattleSystem::Model::Testing;
using GameCore::HeroSystem::Protocols::Structure::NowBattleStyle;

namespace {

class UnitInfoTest : public Velmo::Testing::KitTest {
protected:
    UnitInfoTest() {
        GData::Reset();
        // The atlases read the icon names of the tables the host has loaded.
        m_Host.TextTable = context.get();
        info = BattleWndParts::Copy(m_Scene, "Templates/UnitInfo").getComponent<UnitInfo>();
        skills = info->UnitInfoHeroSkillControl.get();
        // A variant: an atlas without Mend's icon, whose row then shows none.
        skills->UnitInfoHeroSkillEntryTemplate->SkillIconAtlas =
            Atlases::Named("skills", {"skill_blaze", "skill_inferno", "skill_aegis", "skill_strike"});
        m_Clock.frames(1);
    }
    ~UnitInfoTest() override { GData::Reset(); }

    std::unique_ptr<BattleMonster> NewMonster(uint32_t monsterId) {
        return std::make_unique<BattleMonster>(*context, Monster(monsterId, monsterId));
    }
    std::unique_ptr<BattleHero> NewHero(NowBattleStyle style = NowBattleStyle::StyleA) {
        return std::make_unique<BattleHero>(*context, Hero(1, 1), std::span<const StageDataPtr>{}, style);
    }

    // Shown buff rows as "icon|comment|rounds".
    std::vector<std::string> BuffRows() const {
        std::vector<std::string> out;
        for (const auto& row : info->BuffInfos)
            if (row && row->sceneObject().activeSelf())
                out.push_back(row->BuffIcon->spriteName() + "|" + row->BuffComment->text() + "|" +
                              row->RoundTimes->text());
        return out;
    }
    // Shown skill rows as "name|cooldown|gauge|mask", the icon part "-" when hidden.
    std::vector<std::string> SkillRows() const {
        std::vector<std::string> out;
        for (const auto& row : skills->SkillEntrys) {
            if (!row || !row->sceneObject().activeSelf()) continue;
            std::string line = row->SkillName->text();
            if (!row->IconPic->sceneObject().activeSelf())
                line += "|-";
            else
                line += "|" + row->Cooldown->text() + "|" + row->ZOL->text() + "|" +
                        std::to_string(row->IconMask->fillAmount()).substr(0, 3);
            out.push_back(line);
        }
        return out;
    }
    // Tab buttons as shown ('-' hidden), interactable ('+') or the open tab ('o').
    std::string Tabs() const {
        std::string out;
        for (const ButtonText* tab : {info->BuffBtn.get(), info->MonsterInfoBtn.get(), info->HeroSkillBtn.get()})
            out += !tab->sceneObject().activeSelf() ? '-' : tab->Interactable() ? '+' : 'o';
        return out;
    }

    std::unique_ptr<GameCore::GameSettingContext> context = LoadContext();
    UnitInfo* info = nullptr;
    UnitInfoHeroSkill* skills = nullptr;
};

TEST_F(UnitInfoTest, HiddenUntilOpenedAndTheBackKeyClosesIt) {
    EXPECT_FALSE(info->sceneObject().activeSelf());
    auto slime = NewMonster(501);
    info->Open(slime.get());
    info->Open(slime.get());  // opened again while shown: still one entry
    EXPECT_TRUE(info->sceneObject().activeSelf());
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    BackKey();
    EXPECT_FALSE(info->sceneObject().activeSelf());
    EXPECT_TRUE(Stack().ActionStack.empty());

    // The close button, no unit, and destruction while shown all take the entry away.
    info->Open(slime.get());
    info->Back();
    EXPECT_TRUE(Stack().ActionStack.empty());
    info->Open(slime.get());
    info->Open(nullptr);
    EXPECT_FALSE(info->sceneObject().activeSelf());
    EXPECT_TRUE(Stack().ActionStack.empty());
    info->Open(slime.get());
    m_Scene.destroy(info->sceneObject());
    m_Clock.frames(1);
    EXPECT_TRUE(Stack().ActionStack.empty());
}

TEST_F(UnitInfoTest, AMonsterGetsItsBuffsAndItsDescription) {
    auto slime = NewMonster(501);
    struct Buff {
        uint32_t id;
        int round, times;
    };
    // Rounds and uses; rounds only; uses only; neither. Doom is shown too.
    for (const Buff& b : {Buff{2001, 2, 1}, Buff{2101, 3, 0}, Buff{2102, 0, 2}, Buff{2103, 0, 0}})
        slime->AddBuff(Id(50), b.id, b.round, b.times);
    info->Open(slime.get());
    EXPECT_EQ(info->UnitName->text(), "Slime");
    EXPECT_EQ(Tabs(), "o+-");
    EXPECT_TRUE(info->BuffPart->activeSelf());
    EXPECT_FALSE(info->NoBuffTip->activeSelf());
    EXPECT_FALSE(info->MonsterDescriptionObj->activeSelf());
    EXPECT_EQ(BuffRows(), (std::vector<std::string>{
                              "buff_def_up|Defence +20%|string#238 2,1",
                              "buff_burn||string#236 3",
                              "buff_poison||string#237 2",
                              "buff_doom||",
                          }));

    info->ClickMonsterInfoBtn();
    EXPECT_EQ(Tabs(), "+o-");
    EXPECT_FALSE(info->BuffPart->activeSelf());
    EXPECT_TRUE(info->MonsterDescriptionObj->activeSelf());
    EXPECT_EQ(info->MonsterDescription->text(), "A wobbling slime.");
    info->ClickBuffBtn();
    EXPECT_EQ(Tabs(), "o+-");
    EXPECT_TRUE(info->BuffPart->activeSelf());
    EXPECT_FALSE(info->MonsterDescriptionObj->activeSelf());

    // A monster without description has only the buff tab; fewer buffs hide the rows beyond.
    auto viper = NewMonster(502);
    info->Open(viper.get());
    EXPECT_EQ(Tabs(), "o--");
    EXPECT_EQ(BuffRows(), std::vector<std::string>{"buff_hide||"});
    EXPECT_EQ(info->BuffInfos.size(), 4u);

    // No visible buff: the notice and no rows.
    auto bare = NewMonster(501);
    info->Open(bare.get());
    EXPECT_TRUE(info->NoBuffTip->activeSelf());
    EXPECT_TRUE(BuffRows().empty());
}

TEST_F(UnitInfoTest, AHeroSkillTabListsOneStyleAtATimeStartingWithStyleA) {
    auto hero = NewHero(NowBattleStyle::StyleB);
    hero->ZOL(400);
    for (const auto& skill : hero->GetInitiativeSkills(true)) skill->CooldownRound(2);  // Blaze
    info->Open(hero.get());
    EXPECT_EQ(Tabs(), "o-+");
    EXPECT_EQ(info->UnitName->text(), "Aren");
    EXPECT_FALSE(skills->sceneObject().activeSelf());

    info->ClickHeroSkillBtn();
    EXPECT_EQ(Tabs(), "+-o");
    EXPECT_FALSE(info->BuffPart->activeSelf());
    EXPECT_TRUE(skills->sceneObject().activeSelf());
    EXPECT_EQ(skills->StyleAPic->spriteName(), "UnitInfo_Style_Attack");
    EXPECT_EQ(skills->StyleBPic->spriteName(), "UnitInfo_Style_Guard");
    // Style A first although the hero fights in B: cooling down, then the ultimate at 40 %.
    EXPECT_TRUE(skills->IsStyleA());
    EXPECT_FALSE(skills->StyleABtn->interactable());
    EXPECT_TRUE(skills->StyleBBtn->interactable());
    EXPECT_EQ(SkillRows(), (std::vector<std::string>{"Blaze|string#245 2||1.0", "Inferno||40%|0.6"}));

    skills->ClickStyleA();  // already listed: nothing changes
    EXPECT_TRUE(skills->IsStyleA());
    skills->ClickStyleB();
    EXPECT_FALSE(skills->IsStyleA());
    EXPECT_TRUE(skills->StyleABtn->interactable());
    EXPECT_FALSE(skills->StyleBBtn->interactable());
    // Mend has no icon in the atlas: the row shows none and the audit reports it, the one gap
    // this test provokes on purpose.
    EXPECT_EQ(SkillRows(), (std::vector<std::string>{"Mend|-", "Aegis||40%|0.6"}));
    std::vector<std::string> gaps = AssetAudit::Reports();
    const std::string missing = "atlas 'skills' has no sprite 'skill_mend'";
    EXPECT_NE(std::find(gaps.begin(), gaps.end(), missing), gaps.end());
    std::erase(gaps, missing);
    AssetAudit::Clear();
    for (const std::string& gap : gaps) AssetAudit::Report(gap);

    // Opening again starts over on the buff tab and style A.
    info->Open(hero.get());
    EXPECT_EQ(Tabs(), "o-+");
    EXPECT_FALSE(skills->sceneObject().activeSelf());
    EXPECT_TRUE(skills->IsStyleA());
    EXPECT_TRUE(info->BuffPart->activeSelf());
}

TEST_F(UnitInfoTest, SkillRowsWithoutHeroOrSkillAndGaugeEdges) {
    auto hero = NewHero();
    UnitInfoHeroSkillEntry& row = *skills->UnitInfoHeroSkillEntryTemplate;
    const SkillInfo inferno(*context, 1007, 1);
    struct Case {
        int32_t zol;
        const char* text;
        float mask;
    };
    // The gauge counts in bars of 1000 and the cover never goes below 0.
    const Case cases[] = {{0, "0%", 1.0f}, {400, "40%", 0.6f}, {999, "99%", 0.001f}, {1000, "100%", 0.0f}};
    for (const Case& c : cases) {
        hero->ZOL(c.zol);
        row.SetData(hero.get(), &inferno);
        EXPECT_EQ(row.ZOL->text(), c.text) << c.zol;
        EXPECT_NEAR(row.IconMask->fillAmount(), c.mask, 1e-6f) << c.zol;
        EXPECT_EQ(row.Cooldown->text(), "");
    }
    const SkillInfo ready(*context, 1004, 1);  // no rounds left to cool down
    row.SetData(hero.get(), &ready);
    EXPECT_EQ(row.Cooldown->text(), "");
    EXPECT_EQ(row.ZOL->text(), "");
    EXPECT_EQ(row.IconMask->fillAmount(), 0.0f);
    EXPECT_EQ(row.SkillName->text(), "Blaze");

    row.SetData(nullptr, &ready);
    EXPECT_FALSE(row.IconPic->sceneObject().activeSelf());
    EXPECT_EQ(row.SkillName->text(), "");
    EXPECT_EQ(row.SkillComment->text(), "");
}

TEST_F(UnitInfoTest, TheSkillTabOfAMonsterShowsNothing) {
    auto slime = NewMonster(501);
    info->Open(slime.get());
    info->ClickHeroSkillBtn();
    EXPECT_FALSE(skills->sceneObject().activeSelf());
    skills->Open(nullptr);
    EXPECT_FALSE(skills->sceneObject().activeSelf());
    info->ClickBtn(nullptr);
}

}  // namespace
