/*
 * Installs the social stores, message handlers and windows, then connects parts that reach each
 * other only through function slots. The stores go in before the handlers and windows.
 */
#include "social/SocialFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "equipment/SourceMaterialParts.h"
#include "social/FriendManager.h"
#include "social/FriendProtocolHandle.h"
#include "social/FriendSupportWnd.h"
#include "social/FriendWnd.h"
#include "social/GuildManager.h"
#include "social/InviteRewardManager.h"
#include "social/InviteRewardWnd.h"
#include "social/SocialWindows.h"

void SocialFeature::Install() {
    GData::Install<FriendManager>();
    GData::Install<InviteRewardManager>();
    GData::Install<GuildManager>();
    Network::AddProtocolHandle<FriendProtocolHandle>(RoutingOrder::FriendProtocolHandle);
    SocialWindows::Register();
    InviteRewardWnd::ClaimReplies = &FriendProtocolHandle::GetInviteRewardAction;
    FriendWnd::ShowFriendDetail = [](Velmo::Engine::SceneObject& parent, FriendWnd::DetailPtr info) {
        FriendSupportWnd::Open(parent, std::move(info));
    };
    // The material-source window's jump to the guild raid waits for the raid data.
    SourceMaterialParts::WatchCrusade = [](std::function<void(bool)> heard) -> std::function<void()> {
        // Without the guild store nothing is heard, but the caller still gets a function it can
        // call to stop watching.
        if (!GData::IsInstalled(StoreSlot::GuildManager)) return [] {};
        auto& guild = GData::Get<GuildManager>();
        const auto loaded = guild.LoadGuildCrusade.Subscribe([heard] { heard(true); });
        const auto refused = guild.LoadGuildCrusadeFailed.Subscribe([heard] { heard(false); });
        return [loaded, refused] {
            // The store may have been taken out between subscribing and stopping, so it is looked
            // up again here. Both subscriptions last until this runs, even after one of them has
            // reported.
            if (!GData::IsInstalled(StoreSlot::GuildManager)) return;
            auto& store = GData::Get<GuildManager>();
            store.LoadGuildCrusade.Unsubscribe(loaded);
            store.LoadGuildCrusadeFailed.Unsubscribe(refused);
        };
    };
}
