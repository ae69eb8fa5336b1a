// A player as friends see it, and a hero it lends with the equipment it wears.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"
#include "gamecore/FriendSystem/Protocols/Structure/ShowSupportHero.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/SupportSystem/Protocols/Structure/SupportData.h"

namespace GameCore::FriendSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class SupportHero : public ProtocolBase {
public:
    using HeroRecord = HeroSystem::Protocols::Structure::HeroData;
    using ItemRecord = ItemSystem::Protocols::Structure::ItemData;

    std::shared_ptr<HeroRecord> Hero;
    Velmo::Array<std::shared_ptr<ItemRecord>> SupportBadges;
    Velmo::Array<std::shared_ptr<ItemRecord>> SupportCrystal;

    SupportHero() = default;
    // The items worn in the badge places (0 and 5) become the badges, all others the crystals,
    // each in the given order.
    SupportHero(std::shared_ptr<HeroRecord> hero, std::span<const std::shared_ptr<ItemRecord>> equipItems);
    SupportHero(std::shared_ptr<HeroRecord> hero, Velmo::Array<std::shared_ptr<ItemRecord>> badges,
                Velmo::Array<std::shared_ptr<ItemRecord>> crystals)
        : Hero(std::move(hero)), SupportBadges(std::move(badges)), SupportCrystal(std::move(crystals)) {}

    // Read from the hero; without it: the empty id, hero 0, level 1.
    Velmo::Guid UniqueId() const { return Hero ? Hero->UniqueId : Velmo::Guid(); }
    uint32_t HeroId() const { return Hero ? Hero->HeroId : 0; }
    int32_t Level() const { return Hero ? Hero->Level : 1; }

    VELMO_RECORD(SupportHero, "GameCore.FriendSystem.Protocols.Structure.SupportHero", ProtocolBase, Hero,
                 SupportBadges, SupportCrystal)
};

class FriendInfo : public ProtocolBase {
public:
    std::shared_ptr<CharacterSystem::Protocols::Structure::AccountInfo> AccountData;
    std::shared_ptr<SupportSystem::Protocols::Structure::SupportData> SupportData;
    Velmo::Array<std::shared_ptr<SupportHero>> SupportHeros;
    Velmo::Guid MapServerId;

    // The support slots: 0 Any, 1 Land, 2 Water, 3 Fire, 4 Wind, 5 Light, 6 Dark.
    static constexpr int32_t SupportSlotCount = 7;

    // Read from the records; without them: "", the empty id, the current UTC time, 0 and level 1.
    std::string InviteId() const { return SupportData ? Velmo::StrOrEmpty(SupportData->InviteId) : ""; }
    Velmo::Guid AccountId() const { return AccountData ? AccountData->UniqueId : Velmo::Guid(); }
    Velmo::DateTime LoginTime() const { return AccountData ? AccountData->LoginTime : Velmo::DateTime::UtcNow(); }
    int64_t LoginTimeTick() const { return AccountData ? AccountData->LoginTime.Ticks() : 0; }
    int32_t PlayLevel() const { return AccountData ? AccountData->Level : 1; }

    // The hero ids of the seven slots in slot order; all empty without support data.
    std::array<Velmo::Guid, SupportSlotCount> SupportSlotIds() const;
    // The lent hero of a slot: none without support data, for a slot outside 0..6, for an empty
    // slot, or when no lent hero has the slot's id.
    std::shared_ptr<SupportHero> GetSupportHero(int32_t type) const;
    // For each lent hero in order, one entry per slot (in slot order) that names it; a hero lent
    // in several slots appears under each. Empty without support data.
    Velmo::Array<std::shared_ptr<ShowSupportHero>> GetShowSupportHeroes() const;

    VELMO_RECORD(FriendInfo, "GameCore.FriendSystem.Protocols.Structure.FriendInfo", ProtocolBase, AccountData,
                 SupportData, SupportHeros, MapServerId)
};

inline SupportHero::SupportHero(std::shared_ptr<HeroRecord> hero, std::span<const std::shared_ptr<ItemRecord>> equipItems)
    : Hero(std::move(hero)) {
    for (const auto& item : equipItems) {
        if (!item) continue;
        if (item->EquipPosition == 0 || item->EquipPosition == 5)
            SupportBadges.push_back(item);
        else
            SupportCrystal.push_back(item);
    }
}

inline std::array<Velmo::Guid, FriendInfo::SupportSlotCount> FriendInfo::SupportSlotIds() const {
    if (!SupportData) return {};
    const auto& s = *SupportData;
    return {s.SupportHeroUid_Any,  s.SupportHeroUid_Land,  s.SupportHeroUid_Water, s.SupportHeroUid_Fire,
            s.SupportHeroUid_Wind, s.SupportHeroUid_Light, s.SupportHeroUid_Dark};
}

inline std::shared_ptr<SupportHero> FriendInfo::GetSupportHero(int32_t type) const {
    if (!SupportData || type < 0 || type >= SupportSlotCount) return nullptr;
    const Velmo::Guid id = SupportSlotIds()[static_cast<size_t>(type)];
    if (id.IsEmpty()) return nullptr;
    for (const auto& hero : SupportHeros)
        if (hero && hero->Hero && hero->Hero->UniqueId == id) return hero;
    return nullptr;
}

inline Velmo::Array<std::shared_ptr<ShowSupportHero>> FriendInfo::GetShowSupportHeroes() const {
    Velmo::Array<std::shared_ptr<ShowSupportHero>> shown;
    if (!SupportData) return shown;
    const auto slots = SupportSlotIds();
    for (const auto& hero : SupportHeros) {
        if (!hero) continue;
        for (int32_t slot = 0; slot < SupportSlotCount; ++slot)
            if (slots[static_cast<size_t>(slot)] == hero->UniqueId())
                shown.push_back(std::make_shared<ShowSupportHero>(slot, hero->HeroId(), hero->Level()));
    }
    return shown;
}

}  // namespace GameCore::FriendSystem::Protocols::Structure
