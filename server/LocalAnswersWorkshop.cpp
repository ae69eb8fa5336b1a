// The local server's badge and crystal workshop answers, from the fixture account's items and
// money over the fixture tables: a badge level-up turns the badge into its next level's row and
// takes the strengthen row's materials and money; a combine takes two free crystals that the
// recipe names (in either order) and its price and gives the recipe's crystal; a resolve takes the
// crystals and gives their resolve items. What the account lacks, cannot afford, wears (combine
// materials) or what the tables do not hold is refused with the reply's result, changing nothing.
#include <algorithm>
#include <iostream>
#include <map>
#include <set>

#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalCombineSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "gamecore/ItemSystem/StrengthenCombineSetting.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using namespace GameCore::ItemSystem::Protocols;
using GameCore::CoinSystem::Protocols::Structure::CoinData;
using GameCore::ItemSystem::ItemType;
using ItemData = Structure::ItemData;
using ItemPtr = std::shared_ptr<ItemData>;

// The row of one of the account's tables by id; id 0 names none.
template <class Table>
const auto* RowOf(const Table& table, uint32_t id) {
    // Rows use 0 for an empty reference, such as the next level of a badge at its top, so it is
    // answered without a lookup.
    return id == 0 ? nullptr : table->Find(id);
}

// This and the four lookups after it give null for a missing row; each handler turns that into the
// result that fits its request.
const GameCore::ItemSystem::ItemSetting* ItemRow(const LocalAccount& account, uint32_t id) {
    return RowOf(LocalTablesOf(account).Item, id);
}
const GameCore::ItemSystem::BadgeSetting* BadgeRow(const LocalAccount& account, uint32_t id) {
    return RowOf(LocalTablesOf(account).Badge, id);
}
const GameCore::ItemSystem::CrystalSetting* CrystalRow(const LocalAccount& account, uint32_t id) {
    return RowOf(LocalTablesOf(account).Crystal, id);
}
const GameCore::ItemSystem::CrystalCombineSetting* RecipeRow(const LocalAccount& account, uint32_t id) {
    return RowOf(LocalTablesOf(account).CrystalCombine, id);
}
const GameCore::ItemSystem::StrengthenCombineSetting* StrengthenRow(const LocalAccount& account, uint32_t id) {
    return RowOf(LocalTablesOf(account).StrengthCombine, id);
}

// Returns the address of a pointer inside Items, which is good only until Items changes. A handler
// that needs the record after taking or removing items must copy it first. The empty id never
// matches.
const ItemPtr* Held(const LocalAccount& account, const Guid& id) {
    if (id.IsEmpty()) return nullptr;
    for (const ItemPtr& item : account.Items)
        if (item && item->UniqueId == id) return &item;
    return nullptr;
}

// A single badge or crystal record of that kind.
bool IsPiece(const LocalAccount& account, const ItemPtr& item, ItemType type) {
    // The type comes from the item table, not from the record. A record of amount 2 is no piece,
    // so an operation on one badge or crystal never acts on a stack.
    const auto* row = ItemRow(account, item->ItemId);
    return item->Amount == 1 && row && row->ItemType == type;
}

// An account without a coin record counts as having 0, which still passes a cost of 0; Pay then
// starts a new record.
uint32_t Money(const LocalAccount& account) { return account.Coin ? account.Coin->Money : 0; }

uint32_t StackAmount(const LocalAccount& account, uint32_t itemId) {
    // An item may lie in several records, so they are summed in 64 bits and capped instead of
    // wrapping. A need above the cap is never met, which is why a level-up may narrow its checked
    // amounts to 32 bits.
    uint64_t total = 0;
    for (const ItemPtr& item : account.Items)
        if (item && item->ItemId == itemId) total += item->Amount;
    return static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX));
}

// The account's money less `cost` (checked before), replaced; the new record.
std::shared_ptr<CoinData> Pay(LocalAccount& account, uint32_t cost) {
    // The caller must have compared the cost with Money first: the subtraction is unsigned and
    // would wrap to a huge balance. The reply gets a second copy, apart from the account's.
    auto coin = account.Coin ? std::make_shared<CoinData>(*account.Coin) : std::make_shared<CoinData>();
    coin->Money -= cost;
    account.Coin = coin;
    return std::make_shared<CoinData>(*coin);
}

// Changes kept in the account as replaced records and listed for the reply.
struct Changes {
    // Both lists hold copies, so the handlers can move them into the reply without sharing records
    // with the account.
    std::vector<ItemPtr> Updated, Deleted;

    // Spreads the amount over the item's records in list order. Taking 5 from records of 3 and 4
    // lists the first as deleted with amount 0 and the second as updated with 3. The caller checks
    // the total beforehand; a shortfall would pass here unnoticed.
    void Take(LocalAccount& account, uint32_t itemId, uint32_t amount) {
        for (ItemPtr& item : account.Items) {
            if (!item || item->ItemId != itemId || amount == 0) continue;
            const uint32_t taken = std::min(amount, item->Amount);
            // The record is copied before it is changed, so whoever still holds the old one sees
            // its old amount.
            item = std::make_shared<ItemData>(*item);
            item->Amount -= taken;
            amount -= taken;
            (item->Amount == 0 ? Deleted : Updated).push_back(std::make_shared<ItemData>(*item));
        }
        // Emptied records are erased only after the loop, since erasing inside it would upset the
        // walk over the list.
        std::erase_if(account.Items, [](const ItemPtr& item) { return item && item->Amount == 0; });
    }
    // The copy for the reply is made before the record is erased, and keeps its full amount,
    // unlike a record that Take has emptied. An id the account does not hold changes nothing.
    void Remove(LocalAccount& account, const Guid& id) {
        for (const ItemPtr& item : account.Items)
            if (item && item->UniqueId == id) Deleted.push_back(std::make_shared<ItemData>(*item));
        std::erase_if(account.Items, [&](const ItemPtr& item) { return item && item->UniqueId == id; });
    }
    // Adds to the first record of the item, or starts a new one with a fresh id for the given
    // owner. Either way the listed amount is the new total, not the gain.
    void Give(LocalAccount& account, const Guid& owner, uint32_t itemId, uint32_t amount) {
        for (ItemPtr& item : account.Items) {
            if (!item || item->ItemId != itemId) continue;
            item = std::make_shared<ItemData>(*item);
            item->Amount += amount;
            Listed(std::make_shared<ItemData>(*item));
            return;
        }
        auto item = std::make_shared<ItemData>(Guid::NewGuid(), owner, itemId, amount);
        account.Items.push_back(item);
        Listed(std::make_shared<ItemData>(*item));
    }

private:
    // One entry per record: a stack given twice is listed with its last amount.
    void Listed(ItemPtr item) {
        // Matches by record id, not item id. A stack of 10 given 2 and then 3 is listed once, with
        // 15 in place of 12.
        const auto same = std::find_if(Updated.begin(), Updated.end(),
                                       [&](const ItemPtr& u) { return u->UniqueId == item->UniqueId; });
        if (same != Updated.end())
            *same = std::move(item);
        else
            Updated.push_back(std::move(item));
    }
};

// Called before a handler changes anything, so it has nothing to undo. Its return type is the one
// LocalAnswers::Reply gives, as all returns of a handler must agree in type.
template <class Reply>
std::vector<LocalAnswers::Step> Refused(typename Reply::ResultType result) {
    auto reply = std::make_shared<Reply>();
    reply->Result = result;
    return LocalAnswers::Reply(reply);
}

}  // namespace

void AddLocalAnswersWorkshop(LocalAnswers& answers) {
    answers.Answer<C2M_BadgeLevelUp>([](const C2M_BadgeLevelUp& request, LocalAccount& account) {
        using Result = M2C_BadgeLevelUp::ResultType;
        const ItemPtr* held = Held(account, request.ItemUniqueId);
        if (!held) return Refused<M2C_BadgeLevelUp>(Result::NoItem);
        // Copies the pointer, since taking the materials can erase records and leave held pointing
        // at the wrong place. It also keeps the badge's old item id for the log line.
        const ItemPtr badge = *held;
        const auto* row = IsPiece(account, badge, ItemType::Badge) ? BadgeRow(account, badge->ItemId) : nullptr;
        if (!row) return Refused<M2C_BadgeLevelUp>(Result::DataError);
        if (row->LevelupId == 0) return Refused<M2C_BadgeLevelUp>(Result::AlreadyMax);
        const auto* strengthen = StrengthenRow(account, row->StrehgthenId);
        // The next level's row is looked up before anything is paid, so a badge never turns into
        // an item the badge table lacks.
        if (!strengthen || !BadgeRow(account, row->LevelupId)) return Refused<M2C_BadgeLevelUp>(Result::DataError);
        if (Money(account) < strengthen->CostMoney) return Refused<M2C_BadgeLevelUp>(Result::CoinError);
        // A row may name one material in several places: the amounts add up.
        std::map<uint32_t, uint64_t> needs;
        // Summed in 64 bits per item. If a row names one item for 3 and again for 2 and the
        // account holds 4, each part alone would pass, but the sum of 5 is refused.
        for (const auto& material : strengthen->NeedMaterials())
            if (material.ItemId != 0) needs[material.ItemId] += material.Amount;
        for (const auto& [itemId, amount] : needs)
            if (StackAmount(account, itemId) < amount) return Refused<M2C_BadgeLevelUp>(Result::ItemNumError);

        auto reply = std::make_shared<M2C_BadgeLevelUp>();
        Changes changes;
        // Each item appears once in the map, so each of its records is taken from and listed at
        // most once.
        for (const auto& [itemId, amount] : needs) changes.Take(account, itemId, static_cast<uint32_t>(amount));
        // The badge is found again by its id, because the step before may have moved the records.
        for (ItemPtr& item : account.Items)
            if (item && item->UniqueId == badge->UniqueId) {
                item = std::make_shared<ItemData>(*item);
                // Only the item id changes: the badge keeps its own id and whoever wears it, so it
                // counts as the same badge one level up.
                item->ItemId = row->LevelupId;
                changes.Updated.push_back(std::make_shared<ItemData>(*item));
            }
        for (auto& item : changes.Updated) reply->UpdateItems.push_back(std::move(item));
        for (auto& item : changes.Deleted) reply->DeleteItems.push_back(std::move(item));
        reply->CoinData = Pay(account, strengthen->CostMoney);
        std::cout << "local-game-server: badge level-up " << badge->ItemId << " -> " << row->LevelupId << ", money "
                  << reply->CoinData->Money << std::endl;
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_CombineCrystal>([](const C2M_CombineCrystal& request, LocalAccount& account) {
        using Result = M2C_CombineCrystal::ResultType;
        // Naming one crystal twice would let a single piece serve as both materials.
        if (request.MaterialCrystalA.IsEmpty() || request.MaterialCrystalB.IsEmpty() ||
            request.MaterialCrystalA == request.MaterialCrystalB)
            return Refused<M2C_CombineCrystal>(Result::DataError);
        // The request's crystal id does double duty: it finds the recipe and is also the item the
        // recipe gives. Hence the result must have a row in the crystal table and in the item
        // table as well.
        const auto* recipe = RecipeRow(account, request.CrystalId);
        if (!recipe) return Refused<M2C_CombineCrystal>(Result::CrystalCombineXmlError);
        if (!CrystalRow(account, request.CrystalId) || !ItemRow(account, request.CrystalId))
            return Refused<M2C_CombineCrystal>(Result::CrystalXmlError);
        const ItemPtr* a = Held(account, request.MaterialCrystalA);
        const ItemPtr* b = Held(account, request.MaterialCrystalB);
        // A material must be held, be a single crystal and be worn by no hero. Resolving, further
        // down, has no such rule about wearing.
        auto usable = [&account](const ItemPtr* item) {
            return item && IsPiece(account, *item, ItemType::Crystal) && (*item)->EquipHero.IsEmpty();
        };
        if (!usable(a) || !usable(b)) return Refused<M2C_CombineCrystal>(Result::MaterialError);
        // Copied out now because both pointers are stale once the materials are removed, while the
        // log line still needs the ids. The owner below is copied for the same reason.
        const uint32_t ida = (*a)->ItemId, idb = (*b)->ItemId;
        const bool matches = (ida == recipe->CrystalMaterialA && idb == recipe->CrystalMaterialB) ||
                             (ida == recipe->CrystalMaterialB && idb == recipe->CrystalMaterialA);
        if (!matches) return Refused<M2C_CombineCrystal>(Result::MaterialError);
        if (Money(account) < recipe->CostMoney) return Refused<M2C_CombineCrystal>(Result::MoneyError);

        auto reply = std::make_shared<M2C_CombineCrystal>();
        const Guid owner = (*a)->AccountId;
        Changes changes;
        changes.Remove(account, request.MaterialCrystalA);
        changes.Remove(account, request.MaterialCrystalB);
        // Added as a record of its own instead of through Give: joining an existing record would
        // make its amount 2, and IsPiece would then refuse it as a material or for resolving.
        auto crystal = std::make_shared<ItemData>(Guid::NewGuid(), owner, request.CrystalId, 1);
        account.Items.push_back(crystal);
        reply->Crystal = std::make_shared<ItemData>(*crystal);
        for (auto& item : changes.Deleted) reply->DeleteItems.push_back(std::move(item));
        auto record = std::make_shared<Structure::CombinCrystalRecord>();
        record->AccountId = owner;
        record->CrystalId = request.CrystalId;
        reply->UpdateRecords.push_back(record);
        reply->CoinData = Pay(account, recipe->CostMoney);
        std::cout << "local-game-server: combine crystals " << ida << " + " << idb << " -> " << request.CrystalId
                  << ", money " << reply->CoinData->Money << std::endl;
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_ResolveCrystal>([](const C2M_ResolveCrystal& request, LocalAccount& account) {
        using Result = M2C_ResolveCrystal::ResultType;
        if (request.CrystalIds.empty()) return Refused<M2C_ResolveCrystal>(Result::NoSelectCrystal);
        // A repeated id is refused, since its yield would be counted twice while the crystal could
        // be removed only once.
        std::set<Guid> seen;
        std::vector<std::pair<uint32_t, uint32_t>> gains;  // in the order first met
        Guid owner;
        // The whole selection is checked and its yield added up before the first crystal is
        // removed, so one bad id leaves all the others in the account.
        for (const Guid& id : request.CrystalIds) {
            if (!seen.insert(id).second) return Refused<M2C_ResolveCrystal>(Result::DataError);
            const ItemPtr* crystal = Held(account, id);
            // The resolve page warns about worn crystals and sends them: they are resolved too.
            if (!crystal || !IsPiece(account, *crystal, ItemType::Crystal))
                return Refused<M2C_ResolveCrystal>(Result::CrystalDataError);
            const auto* row = CrystalRow(account, (*crystal)->ItemId);
            if (!row) return Refused<M2C_ResolveCrystal>(Result::CrystalXmlError);
            // The last crystal's owner ends up here and is given to any new item record made
            // below.
            owner = (*crystal)->AccountId;
            for (const auto& gain : row->ResolveGetItems()) {
                if (gain.ItemId == 0 || gain.Amount == 0) continue;
                // Yields of the same item are merged. Three crystals that each give 2 of one item
                // and 1 of another end as two gains, of 6 and 3. The search is linear, which keeps
                // the order a map would lose.
                auto same =
                    std::find_if(gains.begin(), gains.end(), [&](const auto& g) { return g.first == gain.ItemId; });
                if (same != gains.end())
                    same->second += gain.Amount;
                else
                    gains.emplace_back(gain.ItemId, gain.Amount);
            }
        }

        auto reply = std::make_shared<M2C_ResolveCrystal>();
        Changes changes;
        for (const Guid& id : request.CrystalIds) changes.Remove(account, id);
        for (const auto& [itemId, amount] : gains) {
            changes.Give(account, owner, itemId, amount);
            auto got = std::make_shared<GameCore::QuestSystem::Protocols::Structure::GetItem>();
            // States what was gained, while the update list carries the stack's new total: 4 held
            // and 6 gained sends 6 here and 10 there.
            got->ItemId = itemId;
            got->Amount = amount;
            reply->GetItems.push_back(got);
        }
        for (auto& item : changes.Updated) reply->UpdateItems.push_back(std::move(item));
        for (auto& item : changes.Deleted) reply->DeleteItems.push_back(std::move(item));
        // Resolving costs nothing, so the coins go out unchanged as a copy, or as null when the
        // account has no coin record.
        reply->CoinData = account.Coin ? std::make_shared<CoinData>(*account.Coin) : nullptr;
        std::cout << "local-game-server: resolve " << request.CrystalIds.size() << " crystals into " << gains.size()
                  << " kinds of item" << std::endl;
        return LocalAnswers::Reply(reply);
    });
}

// Badge and crystal workshop: the home account with a second kind of crystal, so that one
// combine and one resolve of three can follow a badge level-up.
LocalAccount FixtureWorkshopAccount() {
    LocalAccount account;
    // Taken by value, because adding to Items may move the first record. The default account must
    // come with at least one item.
    const Guid owner = account.Items.front()->AccountId;
    // Two records of one piece each, with different ids, since a combine refuses a stack and
    // refuses the same id named twice.
    for (const char* id : {"2a3b4c5d-000d-11f0-8000-000000007002", "2a3b4c5d-000e-11f0-8000-000000007002"})
        account.Items.push_back(std::make_shared<ItemData>(Guid::Parse(id), owner, 7002, 1));
    return account;
}

}  // namespace Velmo::Testing
