#include "social/SocialFeature.h"

#include "app/GData.h"
#include "app/Network/Network.h"
#include "social/FriendManager.h"
#include "social/FriendProtocolHandle.h"
#include "social/GuildManager.h"
#include "social/InviteRewardManager.h"
#include "social/SocialWindows.h"

void SocialFeature::Install() {
    GData::Install<FriendManager>();
    GData::Install<InviteRewardManager>();
    GData::Install<GuildManager>();
    Network::AddProtocolHandle<FriendProtocolHandle>(RoutingOrder::FriendProtocolHandle);
    SocialWindows::Register();
}
