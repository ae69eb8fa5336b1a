/*
 * Empties the creator slots that link the shell to the feature windows, so that nothing registered
 * earlier is still called.
 */
#include "app/Screens/WindowCreators.h"

// Assigning nullptr also destroys whatever the stored callable captured. A slot added to the
// struct needs its own line here, or it keeps its old creator.
void WindowCreators::Clear() {
    MainWnd = nullptr;
    PlayerLvUp = nullptr;
    MapOverlay = nullptr;
    EditTeamWnd = nullptr;
    BadgeWnd = nullptr;
    DrawCardWnd = nullptr;
    QuestWndOverlay = nullptr;
    HeroWnd = nullptr;
    ShopOverlay = nullptr;
    WarehouseWnd = nullptr;
    LoginGiftWnd = nullptr;
    FriendWnd = nullptr;
    BannerWnd = nullptr;
    GiftBoxWnd = nullptr;
    ExploreWnd = nullptr;
    DialogWnd = nullptr;
    GuildWndOverlay = nullptr;
    JiugonggeWnd = nullptr;
    ItemGetHeroWnd = nullptr;
    GuaranteedExchangeCheckWnd = nullptr;
    InviteRewardOverlay = nullptr;
    PresidentWnd = nullptr;
    GuideWnd = nullptr;
    BattleWnd = nullptr;
    ShowFirstPassItem = nullptr;
    SallyWnd = nullptr;
    MainWndUpdatePlayerInfo = nullptr;
    MainHeroWnd = nullptr;
    PresidentCloseHeroImage = nullptr;
    RunDispersionGuide = nullptr;
}
