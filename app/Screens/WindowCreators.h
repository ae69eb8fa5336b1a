// The create routines of the windows that features above the shell own, as the screen router's
// openers call them. Each feature fills its slots once when the program is composed (its
// Register...Windows function); the shell names the windows' argument types without including
// their headers. An empty slot opens nothing: the opener then behaves as for a window whose asset
// could not be loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"

namespace Velmo::Engine {
class SceneObject;
}
namespace GameCore::HeroSystem {
class DrawCardSetting;
class HeroBookSetting;
}  // namespace GameCore::HeroSystem
namespace GameCore::JiugonggeSystem {
class JiugonggeQuestSetting;
}
namespace GameCore::GuideSystem {
enum class DispersionGroup : uint32_t;
}
namespace GameCore::QuestSystem::Protocols::Structure {
class GetItem;
}
namespace GameCore::BattleSystem::Protocols::Structure {
class CreateBattleData;
class DropItemData;
enum class BattleKind : uint8_t;
}  // namespace GameCore::BattleSystem::Protocols::Structure
struct OpenMapInfo;
struct BadgeWndInfo;
struct HeroWndInfo;
struct FriendWndInfo;
struct DialogWndCreateArgs;
struct PresidentWndInfo;
class ShowCardHeroInfo;
class JiugonggeWnd;
enum class EditTeamWndEditType : uint8_t;
enum class GuildWndOverlayOpenType : uint8_t;

// What the player's profile window is given by the home menu that opens it: the hero book the
// home picture shows (asked at each call), and what to run when the profile changes the shown
// hero, opens the president room, renames the player and closes.
struct MainHeroWndLinks {
    std::function<const GameCore::HeroSystem::HeroBookSetting*()> GetHeroBookFunc;
    std::function<void()> ResetHeroAction;
    std::function<void()> OpenPresidentRoomAction;
    std::function<void()> RenameAction;
    std::function<void()> CloseAction;
};

struct WindowCreators {
    using Routine = Velmo::Engine::Routine;
    using Parent = Velmo::Engine::SceneObject&;
    using Action = std::function<void()>;
    using HeroBook = const GameCore::HeroSystem::HeroBookSetting*;
    using GetItemPtr = std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>;
    using CreateBattleDataPtr = std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::CreateBattleData>;

    static inline std::function<Routine(Parent)> MainWnd;
    static inline std::function<Routine(const OpenMapInfo&)> MapOverlay;
    static inline std::function<Routine(Parent, EditTeamWndEditType)> EditTeamWnd;
    static inline std::function<Routine(Parent, HeroBook, const BadgeWndInfo&)> BadgeWnd;
    static inline std::function<Routine(Parent, int64_t)> DrawCardWnd;
    static inline std::function<Routine(Parent)> QuestWndOverlay;
    static inline std::function<Routine(Parent, const HeroWndInfo&)> HeroWnd;
    static inline std::function<Routine(Parent, uint32_t, Action)> ShopOverlay;
    static inline std::function<Routine(Parent, Action, Action, HeroBook)> WarehouseWnd;
    static inline std::function<Routine(Parent, Action)> LoginGiftWnd;
    static inline std::function<Routine(Parent, const FriendWndInfo&)> FriendWnd;
    static inline std::function<Routine(Parent, Action, Action, Action, HeroBook)> BannerWnd;
    static inline std::function<Routine(Parent, Action, Action, std::function<void(bool)>, HeroBook)> GiftBoxWnd;
    static inline std::function<Routine(Parent, HeroBook)> ExploreWnd;
    static inline std::function<Routine(const DialogWndCreateArgs&)> DialogWnd;
    static inline std::function<Routine(Parent, GuildWndOverlayOpenType)> GuildWndOverlay;
    static inline std::function<Routine(Parent, Action, Action,
                                        std::function<void(const GameCore::JiugonggeSystem::JiugonggeQuestSetting*)>,
                                        std::function<void(::JiugonggeWnd*)>)>
        JiugonggeWnd;
    static inline std::function<Routine(Parent, std::vector<std::shared_ptr<const ShowCardHeroInfo>>, std::vector<GetItemPtr>,
                                        std::function<void(std::vector<GetItemPtr>)>, std::function<void(bool)>)>
        ItemGetHeroWnd;
    static inline std::function<Routine(Parent, std::function<void(const GameCore::HeroSystem::DrawCardSetting*)>,
                                        const GameCore::HeroSystem::DrawCardSetting*)>
        GuaranteedExchangeCheckWnd;
    static inline std::function<Routine(Parent, HeroBook, Action)> InviteRewardOverlay;
    static inline std::function<Routine(Parent, Velmo::Engine::Vector3, const PresidentWndInfo&)> PresidentWnd;
    // The player's profile window, above the home window that gives its links.
    static inline std::function<Routine(Parent, const MainHeroWndLinks&)> MainHeroWnd;
    // The tutorial overlay places itself under the alert canvas.
    static inline std::function<Routine(uint32_t)> GuideWnd;
    static inline std::function<Routine(Parent, CreateBattleDataPtr)> BattleWnd;
    // The first-clear reward stamp of a drop, under the parent; the action runs once it is
    // dismissed (at once for a drop without amount or item row).
    static inline std::function<void(
        Parent, std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::DropItemData>, Action)>
        ShowFirstPassItem;
    // The sortie window of a stage: kind, stage id, guild-raid week, back action, week-unlock item.
    static inline std::function<Routine(Parent, GameCore::BattleSystem::Protocols::Structure::BattleKind, uint32_t,
                                        int32_t, Action, uint32_t)>
        SallyWnd;
    // The player level-up popup under the parent, from the old level to the new one; the action
    // runs once it has closed.
    static inline std::function<void(Parent, int32_t, int32_t, Action)> PlayerLvUp;

    // Refreshes the player's name, level, experience and coins on the home window when one is
    // open (the account handler calls it after an account push).
    static inline Action MainWndUpdatePlayerInfo;

    // The president room's picture fade-out while one is open (an empty routine otherwise), for
    // the hero-book picker to run on its own host.
    static inline std::function<Routine()> PresidentCloseHeroImage;
    // Starts a feature's tutorial when it has come due; the action runs when it closes.
    static inline std::function<void(GameCore::GuideSystem::DispersionGroup, Action)> RunDispersionGuide;

    // Empties every slot (tests that compose their own windows).
    static void Clear();
};

// The friend window's tabs and what the home menu gives it: what to run when it closes and when
// relations change while it is open, the hero book whose picture it shows (none: the default), and
// the tab shown first.
enum class FriendWndTab : uint8_t { FriendList = 0, AddFriend = 1, GetInvite = 2, RecommendFriend = 3 };
struct FriendWndInfo {
    std::function<void()> CloseAction;
    std::function<void()> UpdateFriendAmount;
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    FriendWndTab StartTabType = FriendWndTab::FriendList;
};
