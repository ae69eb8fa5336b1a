// The home window's red dots and badges, each computed from the account stores and the game data
// (the server sends no dot). The player's switch governs the expedition, team, badge, hero and
// guild dots; the others always show.
#include <algorithm>
#include <string>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Stores/IGuildManager.h"
#include "equipment/ItemManager.h"
#include "gacha/ShopManager.h"
#include "gamecore/EditTeamSystem/EditTeamBase/CharacterEditTeamManagerBase.h"
#include "gamecore/ExploreSystem/ExploreBase/CharacterExploreManagerBase.h"
#include "gamecore/FriendSystem/FriendBase/CharacterFriendManagerBase.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/SupportSystem/SupportBase/CharacterSupportManagerBase.h"
#include "heroes/HeroManager.h"
#include "home/BannerManager.h"
#include "home/GiftBoxManager.h"
#include "home/QuestManager.h"
#include "home/MainWnd.h"
#include "stages/StageManager.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::Element;

namespace {

// Yields null both for an empty slot and for a store of another type, so callers need a single
// null test.
template <class T>
const T* Store(StoreSlot slot) {
    return dynamic_cast<const T*>(GData::Find(slot));
}

void Show(const MainWnd::ObjectRef& mark, bool shown) {
    if (mark) mark->setActive(shown);
}

}  // namespace

// Runs just the five updates that read the player's switch, so one call is enough after the switch
// changes. The quest, shop, gift, friend and banner marks have update methods of their own.
void MainWnd::UpdatePrompt() {
    UpdateExplorePrompt();
    UpdateEditTeamPrompt();
    UpdateBadgePrompt();
    UpdateHeroPrompt();
    UpdateGuildPrompt();
}

// Two cases light the dot. If team 1 is away, only its finish time counts, and the dot appears
// from that very moment on. If no record for team 1 exists, one idle hero is enough: not exploring
// and in no team. Without the team store the second condition is dropped. The menu mark always
// copies the result.
void MainWnd::UpdateExplorePrompt() {
    bool shown = false;
    const auto* heroes = Store<HeroManager>(StoreSlot::HeroManager);
    const auto* explores =
        Store<GameCore::ExploreSystem::ExploreBase::ICharacterExploreManagerBase>(StoreSlot::ExploreManager);
    if (heroes && explores && PlayerPrefsManager::OpenPrompt() && ExploreIsOpen()) {
        const auto* teams =
            Store<GameCore::EditTeamSystem::EditTeamBase::CharacterEditTeamManagerBase>(StoreSlot::EditTeamManager);
        std::shared_ptr<GameCore::ExploreSystem::ExploreBase::ExploreData> away;
        for (const auto& data : explores->Datas())
            if (data && data->Team == 1) {
                away = data;
                break;
            }
        if (away) {
            shown = GData::ServerTime() >= away->FinishTime;
        } else {
            for (const auto& hero : heroes->Datas()) {
                if (!hero || hero->ExploreId != 0) continue;
                if (teams && !teams->GetTeamDatas(hero->UniqueId).empty()) continue;
                shown = true;
                break;
            }
        }
    }
    Show(ExplorePrompt, shown);
    Show(MenuPrompt, shown);
}

// Lights the dot when a support slot is empty and an owned hero could fill it. The NONE slot takes
// a hero who is not yet among the support heroes; an element slot needs a hero of that element who
// is not already in the Any slot. If the only fire hero stands in the Any slot, an empty FIRE slot
// gives no dot.
void MainWnd::UpdateEditTeamPrompt() {
    bool shown = false;
    const auto* heroes = Store<HeroManager>(StoreSlot::HeroManager);
    const auto* supports =
        Store<GameCore::SupportSystem::SupportBase::CharacterSupportManagerBase>(StoreSlot::SupportManager);
    const auto support = supports ? supports->SupportData() : nullptr;
    if (heroes && support && PlayerPrefsManager::OpenPrompt()) {
        const auto ids = support->GetSupportHeroIds();
        const auto& heroRows = GData::Settings().Hero;
        for (const Element slot : {Element::NONE, Element::LAND, Element::WATER, Element::FIRE, Element::WIND,
                                   Element::LIGHT, Element::DARK}) {
            // A slot counts as filled only if its id leads to a hero in the store, so an id
            // without such a hero is treated as empty.
            if (heroes->GetHero(support->GetElementUID(slot))) continue;
            for (const auto& hero : heroes->Datas()) {
                if (!hero) continue;
                if (slot == Element::NONE) {
                    shown = std::find(ids.begin(), ids.end(), hero->UniqueId) == ids.end();
                } else {
                    const auto* row = heroRows ? heroRows->Find(hero->HeroId) : nullptr;
                    shown = row && hero->UniqueId != support->SupportHeroUid_Any && row->Element == slot;
                }
                // The value is overwritten for each hero, so both loops must stop at the first
                // match, or a later hero would erase it.
                if (shown) break;
            }
            if (shown) break;
        }
    }
    Show(EditTeamPrompt, shown);
}

// The dot is switched off first and on again only when a full pair of materials is found, so the
// early returns need no cleanup.
void MainWnd::UpdateBadgePrompt() {
    Show(BadgePrompt, false);
    const auto* stages = Store<StageManager>(StoreSlot::StageManager);
    const auto* items = Store<ItemManager>(StoreSlot::ItemManager);
    if (!stages || !items || !PlayerPrefsManager::OpenPrompt()) return;
    // Here a parameter of 0 names no cleared stage: the combination stays locked.
    const auto stage = GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(
        GData::Settings(), GameCore::ParameterDefine::Open_Crystal_Combine_Stage_Id);
    if (!stages->StageIsPass(stage)) return;
    const auto& rows = GData::Settings().CrystalCombine;
    if (!rows) return;
    const auto free = [](const auto& item) { return item && item->EquipHero == Velmo::Guid(); };
    for (const auto& row : *rows) {
        // The first free item matching either material is enough to test the row: if a pair exists
        // at all, the other half is found from whichever half comes first.
        std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData> first;
        for (const auto& item : items->Datas())
            if (free(item) && (item->ItemId == row->CrystalMaterialA || item->ItemId == row->CrystalMaterialB)) {
                first = item;
                break;
            }
        if (!first) continue;
        // A row may name the same material twice. With A and B both 7, the other id is also 7, and
        // the UniqueId test below then demands a second item instead of counting the first one
        // twice.
        const uint32_t other = first->ItemId == row->CrystalMaterialA ? row->CrystalMaterialB : row->CrystalMaterialA;
        for (const auto& item : items->Datas())
            if (free(item) && item->UniqueId != first->UniqueId && item->ItemId == other) {
                Show(BadgePrompt, true);
                return;
            }
    }
}

void MainWnd::UpdateHeroPrompt() {
    bool shown = false;
    const auto* heroes = Store<HeroManager>(StoreSlot::HeroManager);
    if (heroes && PlayerPrefsManager::OpenPrompt())
        for (const auto& hero : heroes->Datas())
            if (hero && heroes->HeroPrompt(hero)) {
                shown = true;
                break;
            }
    Show(HeroPrompt, shown);
}

// One of three reasons is enough: a member can be supported, there is raid material for an entry,
// or an application can be handled.
void MainWnd::UpdateGuildPrompt() {
    Show(GuildTag, false);
    const auto* guild = Store<IGuildManager>(StoreSlot::GuildManager);
    if (!guild || !GuildIsOpen() || !PlayerPrefsManager::OpenPrompt()) return;
    // Enough raid material for an entry into the raid open now.
    bool material = false;
    const auto open = guild->NowOpenCrusade();
    const auto self = guild->Self();
    if (open && self) {
        const int32_t need = GameCore::GameSettingContextExtensions::GetIntParameter(
            GData::Settings(), GameCore::ParameterDefine::Join_Crusade_Need_Material, 0);
        // The integer division counts whole entries: if 50 are needed, 49 give 0 and no tag, while
        // 120 give 2. The test for at least 1 prevents a division by zero, so a parameter of 0
        // never lights the tag through material.
        if (need >= 1) material = self->GetCrusadeMaterial(open->CrusadeGroupId, GData::ServerTime()) / need > 0;
    }
    Show(GuildTag, guild->CheckCanSupportMember() || material || guild->CheckCanApplicationMember());
}

// A quest lights the dot when it is open, not yet claimed, its predecessor is claimed and its goal
// is met.
void MainWnd::UpdateQuestPrompt() {
    bool shown = false;
    const auto* quests = Store<QuestManager>(StoreSlot::QuestManager);
    const auto& rows = GData::Settings().Quest;
    // Read once, so that all rows are judged at the same moment.
    const Velmo::DateTime now = GData::ServerTime();
    // A record that is current and claimed; a missing or stale one is judged anew.
    const auto claimed = [&](uint32_t id) {
        // The store is used here without a test, so this lambda may run only behind the check on
        // quests below.
        const auto data = quests->GetQuestData(id);
        using Status = GameCore::QuestSystem::QuestBase::QuestData::Status;
        return data && !data->NeedRefresh(now) && data->CheckStatus(Status::FINISH);
    };
    if (quests && rows)
        for (const auto& row : *rows) {
            if (!row->IsOpen(now) || claimed(row->Id)) continue;
            // A PreQuest of 0 means no predecessor. A predecessor whose record needs a refresh no
            // longer counts as claimed and so holds its follower back.
            if (row->PreQuest != 0 && !claimed(row->PreQuest)) continue;
            if (quests->CheckQuestFinish(row.get())) {
                shown = true;
                break;
            }
        }
    Show(QuestPrompt, shown);
}

void MainWnd::UpdateShopPrompt() {
    bool shown = false;
    const auto* shops = Store<ShopManager>(StoreSlot::ShopManager);
    if (const auto& rows = GData::Settings().ShopItem; shops && rows)
        for (const auto& row : *rows)
            if (shops->ItemIsNew(row.get())) {
                shown = true;
                break;
            }
    Show(ShopNew, shown);
}

// Gives an empty text for 0, "99" for 99, and from 100 on a fixed text from the game settings,
// which keeps the badge short.
std::string MainWnd::GiftBadgeText(int32_t count) {
    if (count < 1) return {};
    if (count <= 99) return std::to_string(count);
    return GameCore::GameSettingContextExtensions::GetString(GData::Settings(), GiftOverflowText);
}

// Adds the system gifts not yet taken to the gift records that are untaken and unexpired. Zero
// ticks mean "not taken" in GetTime and "no expiry" in ExpireTime; a gift expiring exactly now is
// left out. Two system gifts and three untaken records, one of them expired, make 4.
void MainWnd::UpdateGiftBoxPrompt() {
    int32_t count = 0;
    if (const auto* gifts = Store<GiftBoxManager>(StoreSlot::GiftBoxManager)) {
        count = static_cast<int32_t>(gifts->GetSystemGiftNotGet().size());
        const Velmo::DateTime now = GData::ServerTime();
        for (const auto& gift : gifts->Datas())
            if (gift && gift->GetTime.Ticks() == 0 && (gift->ExpireTime.Ticks() == 0 || now < gift->ExpireTime))
                ++count;
    }
    Show(GiftAmountObj, count >= 1);
    if (GiftAmount) GiftAmount->setText(GiftBadgeText(count));
}

// Counts the invitations waiting for this player: records that are not yet friendships and name
// the player's own InviteId as the invited side. Without support data or an InviteId there is
// nothing to compare with, so the count stays 0 and both marks are hidden.
void MainWnd::UpdateFriendPrompt() {
    int32_t waiting = 0;
    const auto* friends =
        Store<GameCore::FriendSystem::FriendBase::ICharacterFriendManagerBase>(StoreSlot::FriendManager);
    const auto* supports =
        Store<GameCore::SupportSystem::SupportBase::CharacterSupportManagerBase>(StoreSlot::SupportManager);
    const auto support = supports ? supports->SupportData() : nullptr;
    if (friends && support && support->InviteId)
        for (const auto& data : friends->Datas())
            if (data && !data->IsFriend() && data->BeInvitedId == support->InviteId) ++waiting;
    if (FriendInviteNumber) {
        FriendInviteNumber->setText(std::to_string(waiting));
        FriendInviteNumber->sceneObject().setActive(waiting > 0);
    }
    Show(NewFriendObj, waiting > 0);
}

// The list of seen banners is loaded again at each call and only read here, so showing the dot
// does not mark a banner as seen. One unseen banner is enough.
void MainWnd::CheckBanner() {
    bool shown = false;
    if (const auto* banners = Store<BannerManager>(StoreSlot::BannerManager)) {
        const ::BannerPrompt seen = ::BannerPrompt::Load();
        for (const auto& banner : banners->GetBanners())
            if (banner && !seen.Contains(banner->UniqueId)) {
                shown = true;
                break;
            }
    }
    Show(BannerPrompt, shown);
}
