// An account's support settings: its invitation code and the hero it lends per element.
#pragma once

#include <array>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/HeroSystem/Element.h"

namespace GameCore::SupportSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class SupportData : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    Velmo::String InviteId;
    Velmo::Guid SupportHeroUid_Land;
    Velmo::Guid SupportHeroUid_Water;
    Velmo::Guid SupportHeroUid_Fire;
    Velmo::Guid SupportHeroUid_Wind;
    Velmo::Guid SupportHeroUid_Light;
    Velmo::Guid SupportHeroUid_Dark;
    Velmo::Guid SupportHeroUid_Any;
    Velmo::String Introduction;

    // The slot's hero: NONE reads the any-element slot, LAND to DARK their own; any other element
    // has no slot and gives the empty id.
    Velmo::Guid GetElementUID(HeroSystem::Element element) const {
        using HeroSystem::Element;
        switch (element) {
        case Element::NONE: return SupportHeroUid_Any;
        case Element::LAND: return SupportHeroUid_Land;
        case Element::WATER: return SupportHeroUid_Water;
        case Element::FIRE: return SupportHeroUid_Fire;
        case Element::WIND: return SupportHeroUid_Wind;
        case Element::LIGHT: return SupportHeroUid_Light;
        case Element::DARK: return SupportHeroUid_Dark;
        default: return Velmo::Guid();
        }
    }
    // Whether `uid` differs from the slot's hero; false for an element without a slot.
    bool CheckChange(HeroSystem::Element element, Velmo::Guid uid) const {
        switch (element) {
        case HeroSystem::Element::NONE:
        case HeroSystem::Element::LAND:
        case HeroSystem::Element::WATER:
        case HeroSystem::Element::FIRE:
        case HeroSystem::Element::WIND:
        case HeroSystem::Element::LIGHT:
        case HeroSystem::Element::DARK: return GetElementUID(element) != uid;
        default: return false;
        }
    }
    // Land, Water, Fire, Wind, Light, Dark, Any.
    std::array<Velmo::Guid, 7> GetSupportHeroIds() const {
        return {SupportHeroUid_Land,  SupportHeroUid_Water, SupportHeroUid_Fire, SupportHeroUid_Wind,
                SupportHeroUid_Light, SupportHeroUid_Dark,  SupportHeroUid_Any};
    }
    std::shared_ptr<SupportData> Clone() const { return std::make_shared<SupportData>(*this); }

    VELMO_RECORD(SupportData, "GameCore.SupportSystem.Protocols.Structure.SupportData", ProtocolBase, AccountId,
                 InviteId, SupportHeroUid_Land, SupportHeroUid_Water, SupportHeroUid_Fire, SupportHeroUid_Wind,
                 SupportHeroUid_Light, SupportHeroUid_Dark, SupportHeroUid_Any, Introduction)
};

}  // namespace GameCore::SupportSystem::Protocols::Structure
