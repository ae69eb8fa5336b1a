// The hero message family's handler: applies each reply's records to the stores, closes or leaves
// the connecting mask, shows the failure text of a result and raises the events windows listen to.
#pragma once

#include <cstdint>
#include <functional>

#include "app/Network/Replies.h"
#include "core/Network/Protocols/ProtocolRouter.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "platform/EventSource.h"

class HeroProtocolHandle {
public:
    template <class... Args>
    using Event = Velmo::Platform::EventSource<Args...>;
    using Action = std::function<void()>;

    // Raised only when they have subscribers; the ones raised after the mask closes check again then.
    static inline Event<> SetMainHeroAction;
    static inline Event<const GameCore::HeroSystem::Protocols::M2C_AddFavorability&> AddFavorabilityAction;
    static inline Event<> HeroChangeBadgeAction;
    static inline Event<> HeroUnloadBadgeAction;
    static inline Event<uint32_t> HeroStrengthenSkillAction;
    static inline Event<> SendStrengthenSkillProtocolAction;
    static inline Event<> HeroUpdateCrystalAction;
    static inline Event<> HeroAddExpAction;
    static inline Event<> HeroRankupAction;
    static inline Event<> HeroAutoEquipAction;
    static inline Event<> HeroUnloadAllEquipAction;
    static inline Event<const GameCore::HeroSystem::Protocols::Structure::HeroData&> HeroChangeStyleAction;
    // Every style-switch reply, also one without a hero record, so the slot that waits on it can
    // lift its lock and mask either way.
    static inline Event<const GameCore::HeroSystem::Protocols::M2C_HeroChangeNowStyle&> HeroChangeStyleReplyAction;
    // Heard by other features by the message type (Replies<T>::Refused).
    static inline auto& ChangeBadgeError = Replies<GameCore::HeroSystem::Protocols::M2C_HeroChangeBadge>::Refused;
    static inline auto& UnloadBadgeError = Replies<GameCore::HeroSystem::Protocols::M2C_UnloadBadge>::Refused;
    static inline auto& ChangeCrystalError = Replies<GameCore::HeroSystem::Protocols::M2C_UpdateCrystal>::Refused;
    static inline Event<> HeroChangeEquipAction;
    static inline Event<const GameCore::HeroSystem::Protocols::M2C_GuaranteedPointExchangeHero&> GuaranteedPointExchangeHeroAction;
    static inline Event<const GameCore::HeroSystem::Protocols::M2C_GuaranteedPointTransItem&> GuaranteedPointTransItemAction;
    // Heard by other features by the message type (Replies<T>::Handled).
    static inline auto& HeroUseItemExceedAction =
        Replies<GameCore::HeroSystem::Protocols::M2C_HeroUseItemExceed>::Handled;

    // What the replies do to the screen: the connecting mask's fade-out (with the callback it runs
    // once closed) and the one-button failure box of a text id. Tests record them instead.
    struct ScreenActions {
        std::function<void(Action)> OutChangeMask;
        std::function<void(uint32_t)> Alert;
    };
    static ScreenActions Screen;
    static ScreenActions ShellScreen();

    explicit HeroProtocolHandle(Velmo::Network::Protocols::ProtocolRouter<>& router);

    void Handle(const GameCore::HeroSystem::Protocols::M2C_LoadHero& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_HeroSkillLevelUp& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_HeroChangeBadge& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_SetMainHero& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_UnloadBadge& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_AddFavorability& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_UpdateHero& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_UpdateCrystal& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_AddHeroExp& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_HeroRankup& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_HeroAutoEquip& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_HeroUnloadAllEquip& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_HeroChangeNowStyle& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_GuaranteedPointExchangeHero& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_GuaranteedPointTransItem& message);
    void Handle(const GameCore::HeroSystem::Protocols::M2C_HeroUseItemExceed& message);
};
