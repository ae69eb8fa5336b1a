// The incoming routing table: the place of every handler object that a network component builds
// when it starts. The component's own reconnect handler is first; the guild store registers its
// messages after all of them. Features put their handlers at their places with
// Network::AddProtocolHandle; the shell's own are added by AddShellProtocolHandles.
#pragma once

enum class RoutingOrder : int {
    Network = 1,
    CharacterProtocolHandle = 2,
    HeroProtocolHandle = 3,
    FatigueProtocolHandle = 4,
    ItemProtocolHandle = 5,
    GiftBoxProtocolHandle = 6,
    CoinProtocolHandle = 7,
    ShopProtocolHandle = 8,
    LoginGiftProtocolHandle = 9,
    ExploreProtocolHandle = 10,
    StageProtocolHandle = 11,
    TimeControlProtocolHandle = 12,
    EditTeamProtocolHandle = 13,
    SupportProtocolHandle = 14,
    BattleProtocolHandle = 15,
    FriendProtocolHandle = 16,
    QuestProtocolHandle = 17,
    GuideProtocolHandle = 18,
    BannerProtocolHandle = 19,
    IAPProtocolHandle = 20,
    ContinueProtocolHandler = 21,
    JiugonggeHandle = 22,
    VItemProtocolHandler = 23,
    VIPProtocolHandle = 24,
};
