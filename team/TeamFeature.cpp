/*
 * Wires the team feature into the program: it installs the stores, the protocol handles and the
 * windows, then fills two hooks that let the battle and sortie code reach friend and stamina
 * events without knowing their source.
 */
#include "team/TeamFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Stores/IFriendStore.h"
#include "battle/BattleProtocolHandle.h"
#include "stages/FatigueProtocolHandle.h"
#include "team/EditTeamManager.h"
#include "team/EditTeamProtocolHandle.h"
#include "team/SupportManager.h"
#include "team/SupportProtocolHandle.h"
#include "team/TeamSelect.h"
#include "team/TeamWindows.h"

void TeamFeature::Install() {
    GData::Install<EditTeamManager>();
    GData::Install<SupportManager>();
    Network::AddProtocolHandle<EditTeamProtocolHandle>(RoutingOrder::EditTeamProtocolHandle);
    Network::AddProtocolHandle<SupportProtocolHandle>(RoutingOrder::SupportProtocolHandle);
    TeamWindows::Register();
    // The support candidates a sortie offers come from the friend store.
    BattleProtocolHandle::UpdateBattleSupport = [](std::span<const BattleProtocolHandle::FriendInfoPtr> friends,
                                                   std::span<const BattleProtocolHandle::FriendInfoPtr> passers) {
        // Without a friend store in the slot, or with one of another type, the candidates are
        // dropped.
        if (auto* store = dynamic_cast<IFriendStore*>(GData::Find(StoreSlot::FriendManager)))
            store->UpdateBattleSupport(friends, passers);
    };
    TeamSelect::SubscribeAddAPResponse = [](std::function<void()> handler) -> std::function<void()> {
        // The caller gets back a function that ends the subscription and must call it before
        // whatever its handler uses goes away.
        const auto id = FatigueProtocolHandle::AddAPResponse.Subscribe(std::move(handler));
        return [id] { FatigueProtocolHandle::AddAPResponse.Unsubscribe(id); };
    };
}
