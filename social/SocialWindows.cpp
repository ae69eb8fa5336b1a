/*
 * Fills the screen router's creator slots with this feature's windows and lets the three raid
 * windows hook themselves into the raid page, so those need no slot here.
 */
#include "social/SocialWindows.h"

#include "app/Screens/WindowCreators.h"
#include "social/FriendWnd.h"
#include "social/GuildWndOverlay.h"
#include "social/InviteRewardOverlay.h"
#include "social/CrusadeRankReward.h"
#include "social/CrusadeRecordWnd.h"
#include "social/CrusadeWeekGift.h"

void SocialWindows::Register() {
    WindowCreators::FriendWnd = &FriendWnd::Create;
    WindowCreators::GuildWndOverlay = &GuildWndOverlay::Create;
    WindowCreators::InviteRewardOverlay = &InviteRewardOverlay::Create;
    GuildCrusadeRankRewardCheckWnd::HookRaidPage();
    GuildCrusadeRecordWnd::HookRaidPage();
    CrusadeWeekGift::HookRaidPage();
}
