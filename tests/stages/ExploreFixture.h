// The stores an expedition reply or the hero picker reaches, built over the shared bases the
// expedition code reads, with a few hero rows and the account's heroes and teams.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "app/GData.h"
#include "gamecore/EditTeamSystem/EditTeamBase/CharacterEditTeamManagerBase.h"
#include "gamecore/EditTeamSystem/Protocols/Structure/EditTeamData.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"
#include "stages/ExploreManager.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing::Explore {

using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;
using HeroPtr = std::shared_ptr<HeroData>;
using GameCore::HeroSystem::Element;
using GameCore::HeroSystem::RankType;

// Gives expedition tests an account they can fill by hand. The four stores add to the game's
// manager bases little more than a slot and a loaded state that stays true, so lookups work
// without any server reply. InstallStores must run first; AddHeroRow then fills the setting
// tables, and Owned and PutInTeam write account data into the installed stores. Hero alone builds
// an unregistered record, which is enough for rules that read only the hero they are given.
struct HeroStore final : GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::HeroManager;
    explicit HeroStore(GameCore::GameSettingContext& settings) : CharacterHeroManagerBase(settings) {}
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
};
struct TeamStore final : GameCore::EditTeamSystem::EditTeamBase::CharacterEditTeamManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::EditTeamManager;
    // Always loaded, so code that checks for loaded data goes ahead even when the store is empty.
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
};
struct ItemStore final : GameCore::ItemSystem::ItemBase::CharacterItemManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::ItemManager;
    explicit ItemStore(GameCore::GameSettingContext& settings) : CharacterItemManagerBase(settings) {}
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
};
struct QuestStore final : GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::QuestManager;
    explicit QuestStore(GameCore::GameSettingContext& settings) : CharacterQuestManagerBase(settings) {}
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
};

inline void InstallStores() {
    // Stores left from an earlier test are dropped before the new ones go in, and the reset comes
    // last so that it covers the freshly installed set.
    GData::UninstallAll();
    GData::Install<ExploreManager>();
    GData::Install<HeroStore>();
    GData::Install<TeamStore>();
    GData::Install<ItemStore>();
    GData::Install<QuestStore>();
    GData::Reset();
}

// A hero row (with its book row) of that rank and element.
inline void AddHeroRow(uint32_t heroId, RankType rank, Element element = Element::FIRE) {
    auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
    row->Id = heroId;
    row->Rank = rank;
    row->Element = element;
    // Both group ids equal the hero id, so each hero is its own group. A test that must tell the
    // group from the id has to change the row afterwards.
    row->BaseGroupID = heroId;
    row->SubGroupID = heroId;
    row->Name = "Hero" + std::to_string(heroId);
    AddRow(GData::Settings().Hero, row);
    auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
    book->Id = heroId;
    AddRow(GData::Settings().HeroBook, book);
}

// Every call makes a new unique id, so two heroes of the same heroId and level are still different
// heroes.
inline HeroPtr Hero(uint32_t heroId, int32_t level, uint32_t exploreId = 0) {
    auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), heroId);
    hero->Level = level;
    hero->ExploreId = exploreId;
    // An expedition id other than 0 also raises the flag, as for a hero really away; a test
    // wanting only one of the two marks sets it itself.
    if (exploreId != 0) hero->SetFlag(HeroData::HeroFlag::EXPLORE, true);
    return hero;
}

// The store and the caller share the same record through the pointer passed in.
inline HeroPtr Owned(uint32_t heroId, int32_t level, uint32_t exploreId = 0) {
    HeroPtr hero = Hero(heroId, level, exploreId);
    GData::Get<GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase>().UpdateHero(hero);
    return hero;
}

// Puts the heroes into team `team` of the account.
inline void PutInTeam(int32_t team, std::vector<HeroPtr> heroes) {
    auto data = std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditTeamData>();
    data->Team = team;
    int pos = 0;
    // Positions count from 0 in the order of the list, and the team refers to heroes by unique id,
    // so a hero need not be in the hero store to be put in a team.
    for (const HeroPtr& hero : heroes)
        data->EditDatas.push_back(
            std::make_shared<GameCore::EditTeamSystem::Protocols::Structure::EditData>(pos++, hero->UniqueId));
    GData::Get<GameCore::EditTeamSystem::EditTeamBase::CharacterEditTeamManagerBase>().UpdateEditTeam(data);
}

}  // namespace Velmo::Testing::Explore
