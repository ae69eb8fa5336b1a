// The local server's shop answer: a purchase of a shop entry of the server's tables that gives an item
// is paid from the account's coins or paying item, adds the item stack, and is answered with the
// account's purchase record, its coins, the changed stacks and what was received. It refuses what
// a real server refuses: an unknown entry, one whose item the item table lacks, or amount 0, more
// than the entry's limit leaves, too little of the currency. Period counts end at the next midnight
// of the game's zone (Sunday for a week, the 1st for a month); lifetime counts never end. The
// tables it serves hold only the tab entries whose items it has.
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "core/System/Guid.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/Protocols/ShopProtocols.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using GameCore::CoinSystem::Protocols::Structure::CoinData;
using GameCore::ItemSystem::Protocols::Structure::ItemData;
using GameCore::ShopSystem::CoinType;
using GameCore::ShopSystem::ShopEffect;
using GameCore::ShopSystem::ShopItemSetting;
using GameCore::ShopSystem::ShopLimit;
using GameCore::ShopSystem::Protocols::C2M_BuyShopProduct;
using GameCore::ShopSystem::Protocols::M2C_BuyShopProduct;
using GameCore::ShopSystem::Protocols::Structure::ShopData;
using Result = M2C_BuyShopProduct::Result;

// Carries the result alone; the other fields keep their defaults. The purchase handler returns one
// of these before it has written anything to the account, so a refused purchase leaves the account
// as it was.
std::shared_ptr<M2C_BuyShopProduct> Refusal(Result result) {
    auto reply = std::make_shared<M2C_BuyShopProduct>();
    reply->BuyResult = result;
    return reply;
}

// The end of the purchase count's period; lifetime counts have none.
DateTime PeriodEnd(const LocalAccount& account, ShopLimit limit, DateTime now) {
    // The end is reckoned from the moment of purchase, not from an earlier period's end. Every
    // limit not named here, NONE among them, falls to the default and gets an unset time.
    switch (limit) {
    case ShopLimit::DAY: return NextLocalStart(LocalTablesOf(account), now, LocalPeriod::Day);
    case ShopLimit::WEEK: return NextLocalStart(LocalTablesOf(account), now, LocalPeriod::Week);
    case ShopLimit::MONTH: return NextLocalStart(LocalTablesOf(account), now, LocalPeriod::Month);
    default: return DateTime();
    }
}

// Gives the address of the account's own pointer, so that the caller can put a changed copy in its
// place. Adding to Items may move the elements, so use the result before anything is added. The
// first matching record wins; null means the account has no such item.
std::shared_ptr<ItemData>* Stack(LocalAccount& account, uint32_t itemId) {
    for (auto& item : account.Items)
        if (item && item->ItemId == itemId) return &item;
    return nullptr;
}

// The returned node is only a handle into the caller's document, which must outlive it. The text
// itself is copied by the parse, so the entry in files may be replaced later.
pugi::xml_node TableRoot(pugi::xml_document& document, const LocalTableFiles& files, const std::string& name) {
    const auto file = files.find(name);
    if (file == files.end()) throw std::runtime_error("local-game-server: no table file " + name);
    // The declaration is kept in the parsed document so that saving it writes the table's own
    // declaration back.
    const pugi::xml_parse_result parsed =
        document.load_buffer(file->second.data(), file->second.size(), pugi::parse_default | pugi::parse_declaration);
    pugi::xml_node root = document.child("root");
    if (!parsed || !root)
        throw std::runtime_error("local-game-server: " + name +
                                 " is unreadable: " + (parsed ? "no root element" : parsed.description()));
    return root;
}

}  // namespace

// Rewrites the text of shop_item.xml inside files, so only tables loaded from files after this
// call lack the dropped rows. Rows with tab 0 stay even when their item is missing: with item 900
// absent, a row of tab 3 giving 900 goes, while the same row under tab 0 stays.
void OfferHeldShopEntries(LocalTableFiles& files) {
    pugi::xml_document items;
    std::set<long long> held;
    // A row of id 0 is not loaded.
    for (pugi::xml_node row : TableRoot(items, files, "item.xml").children("item"))
        if (const long long id = row.attribute("id").as_llong()) held.insert(id);
    pugi::xml_document entries;
    pugi::xml_node root = TableRoot(entries, files, "shop_item.xml");
    // Rows are collected first and removed after the loop, because removing a row while walking
    // its siblings would break the walk.
    std::vector<pugi::xml_node> unheld;
    for (pugi::xml_node row : root.children("shop_item"))
        if (row.attribute("shop_tab_id").as_llong() != 0 && !held.count(row.attribute("effect_parameter1").as_llong()))
            unheld.push_back(row);
    // With nothing to drop, the table keeps its text exactly, without a pass through the writer.
    if (unheld.empty()) return;
    for (pugi::xml_node row : unheld) root.remove_child(row);
    std::ostringstream text;
    entries.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    files["shop_item.xml"] = text.str();
}

void AddLocalAnswersShop(LocalAnswers& answers) {
    answers.Answer<C2M_BuyShopProduct>([](const C2M_BuyShopProduct& request, LocalAccount& account) {
        const ShopItemSetting* found = LocalTablesOf(account).ShopItem->Find(request.ShopId);
        const auto& itemTable = LocalTablesOf(account).Item;
        // The parameter is tested for being positive before the cast, since a negative one would
        // turn into a large unsigned item id.
        if (!found || request.BuyAmount == 0 || found->Effect != ShopEffect::GIVE_ITEM || found->Parameter1 <= 0 ||
            !itemTable || !itemTable->Find(static_cast<uint32_t>(found->Parameter1)))
            return LocalAnswers::Reply(Refusal(Result::DataError));
        const ShopItemSetting& entry = *found;
        // One instant serves the sale window, the purchase count and the stored record, so a
        // purchase made around midnight is judged by one day only.
        const DateTime now = DateTime::UtcNow();
        // An entry sells only inside its sale window, read in the game's zone.
        if (entry.OutExpire(now)) return LocalAnswers::Reply(Refusal(Result::NoOpenShop));

        // Points into account.Shops so that the new record can replace the old one in place;
        // nothing is added to Shops before that use.
        std::shared_ptr<ShopData>* record = nullptr;
        for (auto& shop : account.Shops)
            if (shop && shop->ShopId == entry.Id) record = &shop;
        const uint32_t bought = record ? (*record)->GetBuyAmount(now) : 0;
        if (entry.LimitType != ShopLimit::NONE) {
            // The comparison keeps the unsigned subtraction from wrapping when more was bought
            // than the limit now allows. With limit 5 and 3 bought, 2 are left: asking for 3 is
            // too many, while with 5 bought no purchase is left at all.
            const uint32_t left = entry.LimitAmount > bought ? entry.LimitAmount - bought : 0;
            if (left == 0) return LocalAnswers::Reply(Refusal(Result::NoBuyTimes));
            if (request.BuyAmount > left) return LocalAnswers::Reply(Refusal(Result::AmountMoreThanCanbuyAmount));
        }

        // Widened before multiplying: a price of 100000 times 50000 is 5000000000, which does not
        // fit 32 bits.
        const uint64_t cost = uint64_t{entry.Price} * request.BuyAmount;
        // The price is taken from a copy, which becomes the account's record only at the end; a
        // refusal below just drops it.
        auto coin = std::make_shared<CoinData>(*account.Coin);
        auto reply = std::make_shared<M2C_BuyShopProduct>();
        // Each case compares the balance with the 64-bit cost first, so the cost fits the
        // balance's type by the time it is narrowed and subtracted.
        switch (entry.CoinType) {
        case CoinType::MONEY:
            if (coin->Money < cost) return LocalAnswers::Reply(Refusal(Result::NoEnoughMoney));
            coin->Money -= static_cast<uint32_t>(cost);
            break;
        case CoinType::POINT: {
            if (uint64_t{coin->Point} + coin->FreePoint < cost)
                return LocalAnswers::Reply(Refusal(Result::NoEnoughPoint));
            // Free points go first and paid points cover the rest: with 30 free, 100 paid and a
            // cost of 50, free falls to 0 and paid to 80.
            const uint32_t free = static_cast<uint32_t>(std::min<uint64_t>(coin->FreePoint, cost));
            coin->FreePoint -= free;
            coin->Point -= static_cast<uint32_t>(cost - free);
            break;
        }
        // Free points do not count here: 20 paid and 500 free cannot meet a cost of 50.
        case CoinType::CHARGE_POINT:
            if (coin->Point < cost) return LocalAnswers::Reply(Refusal(Result::NoEnoughChargePoint));
            coin->Point -= static_cast<uint32_t>(cost);
            break;
        case CoinType::CRUSADE_POINT:
            if (coin->CrusadePoint < cost) return LocalAnswers::Reply(Refusal(Result::NoEnouthCrusadePoint));
            coin->CrusadePoint -= static_cast<uint32_t>(cost);
            break;
        case CoinType::ITEM: {
            auto* paying = entry.CoinParameter > 0 ? Stack(account, static_cast<uint32_t>(entry.CoinParameter)) : nullptr;
            if (!paying || (*paying)->Amount < cost) return LocalAnswers::Reply(Refusal(Result::NoEnoughBuyItems));
            auto spent = std::make_shared<ItemData>(**paying);
            spent->Amount -= static_cast<uint32_t>(cost);
            *paying = spent;
            reply->UpdateItems.push_back(spent);
            break;
        }
        default: return LocalAnswers::Reply(Refusal(Result::DataError));
        }

        const uint32_t itemId = static_cast<uint32_t>(entry.Parameter1);
        std::shared_ptr<ItemData> stack;
        // Looked up after the payment, so an entry paid in the very item it gives adds to the
        // reduced stack: 10 held, 4 paid and 1 bought leaves 7, and that later record comes last
        // in the reply.
        if (auto* held = Stack(account, itemId)) {
            stack = std::make_shared<ItemData>(**held);
            stack->Amount += request.BuyAmount;
            *held = stack;
        } else {
            stack = std::make_shared<ItemData>(Guid::NewGuid(), LocalAccountId(), itemId, request.BuyAmount);
            account.Items.push_back(stack);
        }
        reply->UpdateItems.push_back(stack);

        auto shop = record ? std::make_shared<ShopData>(**record) : std::make_shared<ShopData>();
        shop->AccountId = LocalAccountId();
        shop->ShopId = entry.Id;
        shop->Amount = bought + request.BuyAmount;
        shop->UpdateTime = now;
        // Only the first purchase of a period sets its end; later ones keep the copied time, so
        // buying again cannot push the reset back.
        if (bought == 0) shop->RefreshTime = PeriodEnd(account, entry.LimitType, now);
        if (record)
            *record = shop;
        else
            account.Shops.push_back(shop);

        account.Coin = coin;
        auto got = std::make_shared<GameCore::QuestSystem::Protocols::Structure::GetItem>();
        // This is the gain alone, while the item record carries the new total: 5 held and 2 bought
        // sends 7 there and 2 here.
        got->ItemId = itemId;
        got->Amount = request.BuyAmount;
        reply->UpdateShops = {shop};
        reply->UpdateCoin = coin;
        reply->GetItems = {got};
        reply->BuyResult = Result::Success;
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
