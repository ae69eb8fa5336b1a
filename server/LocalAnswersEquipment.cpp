// The local server's equipment answers: selling from the warehouse takes the stacks from the
// fixture account and pays each item row's recycle price; what the account does not hold, holds
// too little of or cannot sell is refused with the reply's result. Equipping puts the account's
// badge and crystal records on a hero's positions and takes off what sat there; an unknown hero or
// item, a position outside the style slots or an item of the wrong kind is refused.
#include <algorithm>
#include <map>

#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using namespace GameCore::ItemSystem::Protocols;
using GameCore::CoinSystem::Protocols::Structure::CoinData;
using GameCore::ItemSystem::ItemSetting;
using ItemPtr = std::shared_ptr<Structure::ItemData>;
namespace HeroProtocols = GameCore::HeroSystem::Protocols;

// Looks the item up in the fixture tables by its item id, not its unique id; callers test the
// result for null before using the row.
const ItemSetting* ItemRow(const LocalAccount& account, uint32_t id) { return LocalTablesOf(account).Item->Find(id); }

// Null hero slots are skipped, so a gap in the list neither matches nor crashes the lookup.
bool HasHero(const LocalAccount& account, const Guid& hero) {
    for (const auto& h : account.Heroes)
        if (h && h->UniqueId == hero) return true;
    return false;
}

// Returns the slot inside the account's list rather than the record, so a caller can put a new
// record in its place. The pointer holds only while account.Items is neither grown nor shrunk;
// null means no record has that id.
ItemPtr* FindItem(LocalAccount& account, const Guid& id) {
    for (ItemPtr& item : account.Items)
        if (item && item->UniqueId == id) return &item;
    return nullptr;
}

// A record carries a single hero and position, so a stack of two or more cannot be worn and fails
// here as the wrong kind does. The item must not be null; an item without a row also fails.
bool IsKind(const LocalAccount& account, const ItemPtr& item, GameCore::ItemSystem::ItemType type) {
    const ItemSetting* row = ItemRow(account, item->ItemId);
    return item->Amount == 1 && row && row->ItemType == type;
}

// The ten positions form two styles of five: 0 to 4 and 5 to 9. The first of each, 0 and 5, takes
// the badge.
bool IsBadgePosition(int32_t position) { return position == 0 || position == 5; }
// The other four places of each style take crystals: 1 to 4 and 6 to 9. Position 5 lies inside the
// range but belongs to a badge, hence the exception.
bool IsCrystalPosition(int32_t position) { return position >= 1 && position <= 9 && position != 5; }

// The records an answer changes, each replaced in the account and listed once in the reply.
class Wardrobe {
public:
    // Keeps a reference to the account and edits it directly, so there is nothing to commit or
    // roll back. Callers finish their checks before the first Place.
    Wardrobe(LocalAccount& account, Guid hero) : m_Account(account), m_Hero(hero) {}

    // What sits at the position comes off; `item` (none: nothing) goes on, from wherever it was.
    void Place(int32_t position, const Guid& item) {
        // Replacing a slot's pointer leaves the list's size alone, so calling Change inside this
        // loop is fine. The item being placed is left out, as it gets its new position below
        // anyway.
        for (ItemPtr& worn : m_Account.Items)
            if (worn && worn->EquipHero == m_Hero && worn->EquipPosition == position && worn->UniqueId != item)
                Change(worn, Guid(), 0);
        // An empty id is how a crystal update asks for a position to be emptied: the loop above
        // has already taken off what was there.
        if (item.IsEmpty()) return;
        // The record holds one hero and one position, so writing the new ones also removes the
        // item from its old place. Swapping A at 1 with B at 2: placing B at 1 takes A off, then
        // placing A at 2 finds that position free, and both end up exchanged.
        if (ItemPtr* record = FindItem(m_Account, item)) Change(*record, m_Hero, position);
    }
    // Positions first .. first + count - 1 emptied; true when anything sat there.
    bool Clear(int32_t first, int32_t count) {
        // False means nothing was worn in the range and the account is unchanged, which lets
        // callers refuse after the call instead of checking first.
        bool any = false;
        for (ItemPtr& worn : m_Account.Items)
            if (worn && worn->EquipHero == m_Hero && worn->EquipPosition >= first && worn->EquipPosition < first + count) {
                Change(worn, Guid(), 0);
                any = true;
            }
        return any;
    }
    // Reads the records at the time of the call, so an item changed twice shows its final state
    // only. Call it after the last Place or Clear. The copies keep the reply apart from the
    // account's own records, in the order of first change.
    std::vector<ItemPtr> Changed() const {
        std::vector<ItemPtr> out;
        for (const Guid& id : m_Order)
            if (const ItemPtr* item = FindItem(m_Account, id))
                out.push_back(std::make_shared<Structure::ItemData>(**item));
        return out;
    }

private:
    // Works on a fresh copy, so a reply that still shares the old record is not altered. An empty
    // hero with position 0 means not worn; position 0 alone does not, since it is also a badge
    // position.
    void Change(ItemPtr& record, const Guid& hero, int32_t position) {
        record = std::make_shared<Structure::ItemData>(*record);
        record->EquipHero = hero;
        record->EquipPosition = position;
        // Keeps an id from entering the list twice, for example when an item is taken off by one
        // entry and put on again by the next.
        if (std::find(m_Order.begin(), m_Order.end(), record->UniqueId) == m_Order.end())
            m_Order.push_back(record->UniqueId);
    }

    // A reference, so the Wardrobe must not outlive the account; here each one lives within a
    // single answer.
    LocalAccount& m_Account;
    Guid m_Hero;
    // Holds ids and not pointers to records, because Change replaces the record and an older
    // pointer would show outdated values.
    std::vector<Guid> m_Order;
};

// Leaves the reply's result as it was constructed and adds only the changed records.
template <class Reply>
std::vector<LocalAnswers::Step> Equipped(std::shared_ptr<Reply> reply, const Wardrobe& changes) {
    for (auto& item : changes.Changed()) reply->UpdateItems.push_back(std::move(item));
    return LocalAnswers::Reply(reply);
}

// The reply type has to be named at the call, since it cannot be deduced from the nested result
// type. The reply carries nothing but the result.
template <class Reply>
std::vector<LocalAnswers::Step> Refused(typename Reply::ResultType result) {
    auto reply = std::make_shared<Reply>();
    reply->Result = result;
    return LocalAnswers::Reply(reply);
}

}  // namespace

// The equip answers share one order: check the hero, check the entries, then build a Wardrobe and
// change the account. Keeping the checks first means a refused request leaves the account as it
// was, even when only its last entry is bad.
void AddLocalAnswersEquipment(LocalAnswers& answers) {
    using GameCore::ItemSystem::ItemType;
    answers.Answer<HeroProtocols::C2M_HeroChangeBadge>(
        [](const HeroProtocols::C2M_HeroChangeBadge& request, LocalAccount& account) {
            using Result = HeroProtocols::M2C_HeroChangeBadge::ResultType;
            if (!HasHero(account, request.EquipHero))
                return Refused<HeroProtocols::M2C_HeroChangeBadge>(Result::HeroError);
            if (request.EquipBadges.empty()) return Refused<HeroProtocols::M2C_HeroChangeBadge>(Result::NoSelectBadge);
            for (const auto& entry : request.EquipBadges) {
                if (!entry || !IsBadgePosition(entry->Position))
                    return Refused<HeroProtocols::M2C_HeroChangeBadge>(Result::DataError);
                // An empty badge id gets no special treatment here, unlike in the crystal update;
                // taking a badge off has its own request.
                ItemPtr* badge = FindItem(account, entry->Badge);
                if (!badge || !IsKind(account, *badge, ItemType::Badge))
                    return Refused<HeroProtocols::M2C_HeroChangeBadge>(Result::ItemError);
                // Only the same badge on the same hero and position is refused. A badge worn
                // elsewhere, on this hero or another, passes and is moved by Place.
                if ((*badge)->EquipHero == request.EquipHero && (*badge)->EquipPosition == entry->Position)
                    return Refused<HeroProtocols::M2C_HeroChangeBadge>(Result::AlreadyEquip);
            }
            Wardrobe changes(account, request.EquipHero);
            for (const auto& entry : request.EquipBadges) changes.Place(entry->Position, entry->Badge);
            return Equipped(std::make_shared<HeroProtocols::M2C_HeroChangeBadge>(), changes);
        });
    answers.Answer<HeroProtocols::C2M_UnloadBadge>(
        [](const HeroProtocols::C2M_UnloadBadge& request, LocalAccount& account) {
            using Result = HeroProtocols::M2C_UnloadBadge::ResultType;
            if (!HasHero(account, request.EquipHero)) return Refused<HeroProtocols::M2C_UnloadBadge>(Result::HeroError);
            if (!IsBadgePosition(request.Position)) return Refused<HeroProtocols::M2C_UnloadBadge>(Result::DataError);
            Wardrobe changes(account, request.EquipHero);
            // A count of 1 limits the range to the one position: for 5 it covers 5 up to but not
            // including 6.
            if (!changes.Clear(request.Position, 1)) return Refused<HeroProtocols::M2C_UnloadBadge>(Result::NoBadge);
            auto reply = std::make_shared<HeroProtocols::M2C_UnloadBadge>();
            // This reply has room for one record. Clear returned true, so at least one change is
            // listed and front() has something to return.
            reply->UpdateItem = changes.Changed().front();
            return LocalAnswers::Reply(reply);
        });
    answers.Answer<HeroProtocols::C2M_UpdateCrystal>(
        [](const HeroProtocols::C2M_UpdateCrystal& request, LocalAccount& account) {
            using Result = HeroProtocols::M2C_UpdateCrystal::ResultType;
            if (!HasHero(account, request.HeroUniqueId))
                return Refused<HeroProtocols::M2C_UpdateCrystal>(Result::HeroError);
            // Four is the number of crystal positions in one style. The limit counts entries and
            // does not check that they belong to the same style.
            if (request.Crystals.empty() || request.Crystals.size() > 4)
                return Refused<HeroProtocols::M2C_UpdateCrystal>(Result::CrystalAmountError);
            for (const auto& entry : request.Crystals) {
                if (!entry || !IsCrystalPosition(entry->Position))
                    return Refused<HeroProtocols::M2C_UpdateCrystal>(Result::DataError);
                // An empty crystal id is a valid entry that clears its position, so there is no
                // item to look up or check. Its position has been checked already.
                if (entry->Crystal.IsEmpty()) continue;
                ItemPtr* crystal = FindItem(account, entry->Crystal);
                if (!crystal) return Refused<HeroProtocols::M2C_UpdateCrystal>(Result::ItemError);
                if (!IsKind(account, *crystal, ItemType::Crystal))
                    return Refused<HeroProtocols::M2C_UpdateCrystal>(Result::NotCrystal);
            }
            Wardrobe changes(account, request.HeroUniqueId);
            // Entries apply in request order, so if two name the same position the later one stays
            // on and the earlier crystal comes off again.
            for (const auto& entry : request.Crystals) changes.Place(entry->Position, entry->Crystal);
            return Equipped(std::make_shared<HeroProtocols::M2C_UpdateCrystal>(), changes);
        });
    answers.Answer<HeroProtocols::C2M_HeroAutoEquip>(
        [](const HeroProtocols::C2M_HeroAutoEquip& request, LocalAccount& account) {
            using Result = HeroProtocols::M2C_HeroAutoEquip::ResultType;
            if (!HasHero(account, request.HeroUniqueId))
                return Refused<HeroProtocols::M2C_HeroAutoEquip>(Result::HeroError);
            // Either list may be empty, but not both: a request with badges alone or crystals
            // alone goes through.
            if (request.EquipBadges.empty() && request.EquipCrystals.empty())
                return Refused<HeroProtocols::M2C_HeroAutoEquip>(Result::NoSelectEquip);
            for (const auto& entry : request.EquipBadges) {
                if (!entry || !IsBadgePosition(entry->Position))
                    return Refused<HeroProtocols::M2C_HeroAutoEquip>(Result::DataError);
                ItemPtr* badge = FindItem(account, entry->Badge);
                if (!badge) return Refused<HeroProtocols::M2C_HeroAutoEquip>(Result::ItemError);
                if (!IsKind(account, *badge, ItemType::Badge))
                    return Refused<HeroProtocols::M2C_HeroAutoEquip>(Result::NotBadge);
            }
            for (const auto& entry : request.EquipCrystals) {
                if (!entry || !IsCrystalPosition(entry->Position))
                    return Refused<HeroProtocols::M2C_HeroAutoEquip>(Result::DataError);
                // An empty id is not a way to clear a position here; it goes through the lookup
                // like any other id.
                ItemPtr* crystal = FindItem(account, entry->Crystal);
                if (!crystal) return Refused<HeroProtocols::M2C_HeroAutoEquip>(Result::ItemError);
                if (!IsKind(account, *crystal, ItemType::Crystal))
                    return Refused<HeroProtocols::M2C_HeroAutoEquip>(Result::NotCrystal);
            }
            // Both lists have been checked by now, so a bad crystal cannot leave the badges
            // already moved.
            Wardrobe changes(account, request.HeroUniqueId);
            for (const auto& entry : request.EquipBadges) changes.Place(entry->Position, entry->Badge);
            for (const auto& entry : request.EquipCrystals) changes.Place(entry->Position, entry->Crystal);
            return Equipped(std::make_shared<HeroProtocols::M2C_HeroAutoEquip>(), changes);
        });
    answers.Answer<HeroProtocols::C2M_HeroUnloadAllEquip>(
        [](const HeroProtocols::C2M_HeroUnloadAllEquip& request, LocalAccount& account) {
            using Result = HeroProtocols::M2C_HeroUnloadAllEquip::ResultType;
            if (!HasHero(account, request.HeroUniqueId))
                return Refused<HeroProtocols::M2C_HeroUnloadAllEquip>(Result::HeroError);
            Wardrobe changes(account, request.HeroUniqueId);
            // Style A clears 0 to 4 and the other style 5 to 9, each a badge and four crystals.
            // The other style stays on.
            if (!changes.Clear(request.IsStyleA ? 0 : 5, 5))
                return Refused<HeroProtocols::M2C_HeroUnloadAllEquip>(Result::NoEquip);
            return Equipped(std::make_shared<HeroProtocols::M2C_HeroUnloadAllEquip>(), changes);
        });

    answers.Answer<C2M_SellItem>([](const C2M_SellItem& request, LocalAccount& account) {
        using Result = M2C_SellItem::ResultType;
        auto reply = std::make_shared<M2C_SellItem>();
        // Sets the result on the one shared reply. The item lists and coins are filled after the
        // last check, so a refusal carries only its result.
        auto answer = [&](Result result) {
            reply->Result = result;
            return LocalAnswers::Reply(reply);
        };
        // Checked whole before anything changes: one refused entry refuses the sell.
        std::map<Guid, uint32_t> wanted;
        uint64_t income = 0;
        for (const auto& entry : request.SellItems) {
            if (!entry) return answer(Result::DataError);
            const ItemPtr* stack = nullptr;
            for (const ItemPtr& item : account.Items)
                if (item && item->UniqueId == entry->ItemUniqueId) stack = &item;
            if (!stack) return answer(Result::ItemDataError);
            const ItemSetting* row = ItemRow(account, (*stack)->ItemId);
            if (!row) return answer(Result::DataError);
            if (row->RecyclePrice < 1) return answer(Result::CanNotSell);
            // Adds up what the request asks of one stack over all its entries. With 5 held, two
            // entries of 3 each pass alone, but the second finds 3 + 3 = 6 and is refused.
            uint32_t& total = wanted[entry->ItemUniqueId];
            // The sum is made in 64 bits, since in 32 bits a huge amount could wrap round to a
            // small number and pass.
            if (entry->Amount == 0 || static_cast<uint64_t>(total) + entry->Amount > (*stack)->Amount)
                return answer(Result::ItemAmountError);
            total += entry->Amount;
            income += static_cast<uint64_t>(row->RecyclePrice) * entry->Amount;
        }
        // Changed records are replaced, so a reply handed out before keeps what it said.
        for (ItemPtr& item : account.Items) {
            // A null slot is given the end iterator, so it is skipped like an item that was not
            // sold.
            const auto sold = item ? wanted.find(item->UniqueId) : wanted.end();
            if (sold == wanted.end()) continue;
            item = std::make_shared<Structure::ItemData>(*item);
            // Cannot go below zero, because the total was held to the stack's amount above. An
            // emptied stack is reported as deleted, with amount 0, the others as updated.
            item->Amount -= sold->second;
            (item->Amount == 0 ? reply->DeleteItems : reply->UpdateItems)
                .push_back(std::make_shared<Structure::ItemData>(*item));
        }
        // Emptied stacks leave the account after the loop, because erasing within it would
        // invalidate the iteration.
        std::erase_if(account.Items, [](const ItemPtr& item) { return item && item->Amount == 0; });
        // An account without a coin record starts from a default one, so the income still has
        // somewhere to go.
        auto coin = account.Coin ? std::make_shared<CoinData>(*account.Coin) : std::make_shared<CoinData>();
        // Added in 64 bits and capped at the 32-bit maximum, so a full purse stays full instead of
        // wrapping to a small balance.
        coin->Money = static_cast<uint32_t>(std::min<uint64_t>(coin->Money + income, UINT32_MAX));
        account.Coin = coin;
        reply->CoinData = std::make_shared<CoinData>(*coin);
        return answer(Result::Success);
    });
}

}  // namespace Velmo::Testing
