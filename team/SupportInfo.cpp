/*
 * Turns a stage support, a friend or a guild member into one kind of candidate, with a name, a
 * relation and a hero ready for battle. For friends and guild members the constructors fill in
 * only the identity; Hero stays null until SelectElement picks the lent record of a slot and
 * builds a battle hero from it. The player's style choice is read from the preferences at each
 * build, so a changed choice shows after the next ResetStyle.
 */
#include "team/SupportInfo.h"

#include <vector>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Stores/IFriendStore.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "gamecore/battle/Model/BattleCalculation.h"

using GameCore::BattleSystem::Model::BattleHero;
using GameCore::FriendSystem::Protocols::Structure::SupportHero;
using GameCore::HeroSystem::Protocols::Structure::NowBattleStyle;

namespace {

std::vector<GameCore::BattleSystem::Model::StageDataPtr> StageRecords() {
    std::vector<GameCore::BattleSystem::Model::StageDataPtr> stages;
    using GameCore::StageSystem::StageBase::ICharacterStageManagerBase;
    // A dynamic_cast of a null pointer gives null, so a missing store, like one of another type,
    // yields an empty list.
    if (auto* store = dynamic_cast<ICharacterStageManagerBase*>(GData::Find(StoreSlot::StageManager)))
        for (const auto& stage : store->Datas()) stages.push_back(stage);
    return stages;
}

NowBattleStyle ChosenStyle() {
    return PlayerPrefsManager::TeamSupportStyle() != 0 ? NowBattleStyle::StyleB : NowBattleStyle::StyleA;
}

// Guards the building of a BattleHero: there must be a lent record with a hero whose id is found
// in the hero settings.
bool HasRow(const SupportInfo::SupportHeroPtr& lent) {
    const auto& settings = GData::Settings();
    return lent && lent->Hero && settings.Hero && settings.Hero->Find(lent->Hero->HeroId);
}

}  // namespace

SupportInfo::SupportInfo(const GameCore::StageSystem::SupportNPC& npc) : m_System(true) {
    const auto& settings = GData::Settings();
    Name = GameCore::GameSettingContextExtensions::GetString(settings, SystemNameText);
    SupportHeroInfo = std::make_shared<SupportHero>();
    SupportHeroInfo->Hero = GameCore::BattleSystem::Model::BattleCalculation::SupportNPCToHeroData(settings, npc);
    if (HasRow(SupportHeroInfo)) {
        const auto stages = StageRecords();
        Hero = std::make_shared<BattleHero>(settings, SupportHeroInfo->Hero, stages, NowBattleStyle::StyleA);
        Hero->InitialHP();
    }
}

SupportInfo::SupportInfo(FriendPtr friendInfo) : Friend(std::move(friendInfo)) {
    // A null friend leaves an empty name and the default relation, System.
    if (!Friend) return;
    InviteId = Friend->InviteId();
    Name = Friend->AccountData ? Velmo::StrOrEmpty(Friend->AccountData->Name) : std::string();
    const auto* friends = dynamic_cast<const IFriendStore*>(GData::Find(StoreSlot::FriendManager));
    Relation = friends && friends->IsFriendOf(InviteId) ? RelationType::Friend : RelationType::Stranger;
}

SupportInfo::SupportInfo(GuildCharacterPtr guildCharacter) : GuildCharacter(std::move(guildCharacter)) {
    if (!GuildCharacter) return;
    InviteId = Velmo::StrOrEmpty(GuildCharacter->InviteId);
    Name = Velmo::StrOrEmpty(GuildCharacter->Name);
    Relation = RelationType::Guild;
}

void SupportInfo::SelectElement(int32_t element) {
    SetSupportHero(element);
    ResetStyle();
}

// Changes the lent record alone; Hero still belongs to the earlier slot until ResetStyle runs.
void SupportInfo::SetSupportHero(int32_t element) {
    if (m_System) return;
    if (Friend) {
        SupportHeroInfo = Friend->GetSupportHero(element);
        return;
    }
    if (GuildCharacter) {
        // Cleared first, so that a member who lends nothing for this slot does not keep the
        // previous slot's hero.
        SupportHeroInfo = nullptr;
        for (const auto& lent : GuildCharacter->SupportHeros.Items()) {
            if (!lent || static_cast<int32_t>(lent->Element) != element) continue;
            if (lent->Hero) SupportHeroInfo = std::make_shared<SupportHero>(lent->Hero, lent->Badges, lent->Crysatals);
            // The first record of the slot ends the search, even if it holds no hero.
            return;
        }
    }
}

void SupportInfo::ResetStyle() {
    if (!HasRow(SupportHeroInfo)) {
        Hero = nullptr;
        return;
    }
    const auto& settings = GData::Settings();
    const auto stages = StageRecords();
    // A new object is made each time, so a pointer taken earlier still shows the old style.
    // InitialHP comes last, once badges and crystals are in place.
    Hero = std::make_shared<BattleHero>(settings, SupportHeroInfo->Hero, stages, ChosenStyle());
    Hero->InitializeBadge(SupportHeroInfo->SupportBadges.Items());
    Hero->InitializeCrystal(SupportHeroInfo->SupportCrystal.Items());
    Hero->InitialHP();
}

// Leaves Hero as it is; only the lent record changes.
void SupportInfo::RecordHeroStyle() {
    if (SupportHeroInfo && SupportHeroInfo->Hero) SupportHeroInfo->Hero->NowStyle = ChosenStyle();
}
