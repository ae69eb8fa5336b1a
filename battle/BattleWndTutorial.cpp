// The battle window's tutorial hooks: each performs one tutorial step's action in the battle, and
// the two end hooks finish a tutorial battle locally without asking the server.
#include <memory>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "battle/BattleWnd.h"
#include "battle/ChangeHeroWnd.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "ui/Guide/GuideWnd.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Protocols::M2C_BattleEnd;
using GameCore::BattleSystem::Protocols::Structure::AddExpHero;
using GameCore::BattleSystem::Protocols::Structure::DropItemData;

// Gives the guide window a pointer to this battle window; with no guide present it does nothing,
// so the call needs no check first.
void BattleWnd::CheckGuide() {
    if (GuideWnd::Instance) GuideWnd::Instance->BattleWnd = this;
}

void BattleWnd::NextGuide() {
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
}

// Looks up the unit shown in the hero panel by its unique id and passes its normal attack's group
// id to the same panel call that GuideSelectSkill uses. A unit that is missing from the model or
// has no normal attack leaves the selection as it was.
void BattleWnd::GuideClickNormalATK() {
    if (!Model || !HeroInfoObj) return;
    BattleUnit* unit = Model->GetBattleUnit(HeroInfoObj->UniqueId());
    if (!unit || !unit->NormalATK()) return;
    HeroInfoObj->GuideSelectSkill(unit->NormalATK()->GroupId());
}

void BattleWnd::GuideUseSkill() {
    if (HeroInfoObj) HeroInfoObj->GuideUseSkill();
}

void BattleWnd::GuideUseSkill(uint32_t groupId) {
    if (HeroInfoObj) HeroInfoObj->GuideUseSkill(groupId);
}

void BattleWnd::GuideStartPlay() {
    if (ActionFrameControl) ActionFrameControl->StartPlay();
}

// Tries the three active slots in order and sends the first hero whose SubGroupId matches through
// ClickUnit. Empty slots are skipped, and when nobody matches nothing is clicked.
void BattleWnd::GuideSelectHero() {
    if (!Model) return;
    for (int32_t i = 0; i < 3; ++i)
        if (BattleHero* hero = Model->GetActivityHero(i); hero && hero->SubGroupId() == GuideHeroGroupId) {
            ClickUnit(hero);
            return;
        }
}

// Matches on MonsterId, so if slots 1 and 2 hold the same kind of monster, the one in slot 1 is
// clicked. Unlike the hero version, it also needs a guide window to be present.
void BattleWnd::GuideSelectMonster() {
    if (!GuideWnd::Instance || !Model) return;
    for (int32_t i = 0; i < 3; ++i)
        if (auto* monster = Model->GetActivityMonster(i); monster && monster->MonsterId() == GuideMonsterId) {
            ClickUnit(monster);
            return;
        }
}

void BattleWnd::GuideSelectSkill(uint32_t groupId) {
    if (HeroInfoObj) HeroInfoObj->GuideSelectSkill(groupId);
}

void BattleWnd::GuideChangeStyle() {
    if (HeroInfoObj) HeroInfoObj->ChangeStyle();
}

void BattleWnd::GuideHeroChange() { OpenChangeHero(); }

// The overlay may be absent or may lack the ChangeHeroWnd component; in both cases the confirm
// click is dropped.
void BattleWnd::GuideClickChangeHeroOK() {
    if (auto* wnd = ChangeHeroOverlay ? ChangeHeroOverlay->getComponent<ChangeHeroWnd>() : nullptr) wnd->ClickOK();
}

void BattleWnd::GuideSetHeroZOL() {
    if (!Model) return;
    for (int32_t i = 0; i < 3; ++i)
        if (BattleHero* hero = Model->GetActivityHero(i); hero && hero->SubGroupId() == GuideZOLHeroGroupId) {
            hero->ZOL(hero->MaxZOL());
            break;
        }
    // Runs after the loop whether or not a hero matched, so a raised value shows on the units at
    // once.
    UpdateAllUnit();
}

// Builds a winning result from the local model and the battle's creation data. The clock, the
// account and the player's old level and experience are passed in; settings are read only when
// withDrops is true.
std::shared_ptr<M2C_BattleEnd> BattleWnd::GuideBattleEndData(
    BattleModel& model, const GameCore::BattleSystem::Protocols::Structure::CreateBattleData& battleData,
    const Velmo::Guid& accountId, Velmo::DateTime now, int32_t oldPlayerLevel, int64_t oldPlayerExp, bool withDrops) {
    auto end = std::make_shared<M2C_BattleEnd>();
    end->Result = M2C_BattleEnd::ResultType::WIN;
    end->Kind = GameCore::BattleSystem::Protocols::Structure::BattleKind::NORMAL;
    end->OldLevel = oldPlayerLevel;
    end->OldCharacterExp = oldPlayerExp;
    end->AddCharacterExp = model.CharacterExp();
    end->TotalMoney = model.Money();
    end->StageMoney = model.Money();
    end->Parameter = model.Parameter();
    // Each award is copied into a new object, so the result doesn't point into the model's own
    // list.
    for (const DropItemData& award : model.FirstPassAwards())
        end->GetFirstPassItems.push_back(std::make_shared<DropItemData>(award));
    for (const auto& hero : battleData.Heros) {
        // Null entries and heroes of other accounts are skipped, so only this account's heroes get
        // an experience entry.
        if (!hero || !hero->IsMyHero(accountId)) continue;
        auto add = std::make_shared<AddExpHero>();
        add->Hero = hero->Hero;
        add->OldLevel = hero->Hero->Level;
        add->OldExp = hero->Hero->Exp;
        // The hero experience is not divided: with a HeroExp of 50 and three own heroes, each of
        // the three entries gets 50.
        add->AddExp = model.HeroExp();
        end->UpdateHeros.push_back(add);
    }
    // The stage record is keyed by the same Parameter as the result itself, and it counts this
    // battle as one win.
    auto stage = std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>(accountId, model.Parameter());
    stage->UpdateTime = now;
    stage->WinTimes = 1;
    end->UpdateStage = stage;
    if (withDrops) {
        using GameCore::ParameterDefine;
        auto parameter = [](ParameterDefine define) {
            return static_cast<uint32_t>(
                GameCore::GameSettingContextExtensions::GetIntParameter(GData::Settings(), define, 0));
        };
        // Badge and crystal come as single items; only the experience item takes its amount from
        // the settings as well as its id.
        end->DropItemDatas.push_back(std::make_shared<DropItemData>(parameter(ParameterDefine::GuideGetBadge), 1));
        end->DropItemDatas.push_back(std::make_shared<DropItemData>(parameter(ParameterDefine::GuideGetCrystal), 1));
        end->DropItemDatas.push_back(std::make_shared<DropItemData>(parameter(ParameterDefine::GuideGetExpItemId),
                                                                    parameter(ParameterDefine::GuideGetExpItemAmount)));
    }
    return end;
}

// Ends the battle with a result that has no guide drops. The window needs both the model and the
// creation data, otherwise the battle is left running.
void BattleWnd::GuideBattleEnd1(int32_t oldPlayerLevel, int64_t oldPlayerExp) {
    if (!Model || !BattleData) return;
    const auto end = GuideBattleEndData(*Model, *BattleData, GData::Character().AccountId(), GData::ServerTime(),
                                        oldPlayerLevel, oldPlayerExp, false);
    BattleEnd(*end);
}

// Works like GuideBattleEnd1 but adds the three guide items to the result.
void BattleWnd::GuideBattleEnd2(int32_t oldPlayerLevel, int64_t oldPlayerExp) {
    if (!Model || !BattleData) return;
    const auto end = GuideBattleEndData(*Model, *BattleData, GData::Character().AccountId(), GData::ServerTime(),
                                        oldPlayerLevel, oldPlayerExp, true);
    BattleEnd(*end);
}
