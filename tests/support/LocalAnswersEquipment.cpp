// The local server's equipment answers: selling from the warehouse takes the stacks from the
// fixture account and pays each item row's recycle price; what the account does not hold, holds
// too little of or cannot sell is refused with the reply's result.
#include <fstream>
#include <map>

#include "core/Settings/XmlSettingSerializer.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/ItemProtocols.h"
#include "tests/support/LocalAnswers.h"

namespace Velmo::Testing {

namespace {

using namespace GameCore::ItemSystem::Protocols;
using GameCore::CoinSystem::Protocols::Structure::CoinData;
using GameCore::ItemSystem::ItemSetting;
using ItemPtr = std::shared_ptr<Structure::ItemData>;

// The fixture item rows by id.
const std::map<uint32_t, std::shared_ptr<ItemSetting>>& ItemRows() {
    static const auto rows = [] {
        std::ifstream in(std::string(VELMO_TEST_DATA_DIR) + "/gamedata/item.xml", std::ios::binary);
        if (!in) throw std::runtime_error("local answers: cannot read item.xml");
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        std::map<uint32_t, std::shared_ptr<ItemSetting>> byId;
        for (auto& row : Settings::XmlSettingSerializer::ReadXml<ItemSetting>(text, "item"))
            if (row && row->Id != 0) byId.emplace(row->Id, std::move(row));
        return byId;
    }();
    return rows;
}

}  // namespace

void AddLocalAnswersEquipment(LocalAnswers& answers) {
    answers.Answer<C2M_SellItem>([](const C2M_SellItem& request, LocalAccount& account) {
        using Result = M2C_SellItem::ResultType;
        auto reply = std::make_shared<M2C_SellItem>();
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
            const auto row = ItemRows().find((*stack)->ItemId);
            if (row == ItemRows().end()) return answer(Result::DataError);
            if (row->second->RecyclePrice < 1) return answer(Result::CanNotSell);
            uint32_t& total = wanted[entry->ItemUniqueId];
            if (entry->Amount == 0 || static_cast<uint64_t>(total) + entry->Amount > (*stack)->Amount)
                return answer(Result::ItemAmountError);
            total += entry->Amount;
            income += static_cast<uint64_t>(row->second->RecyclePrice) * entry->Amount;
        }
        // Changed records are replaced, so a reply handed out before keeps what it said.
        for (ItemPtr& item : account.Items) {
            const auto sold = item ? wanted.find(item->UniqueId) : wanted.end();
            if (sold == wanted.end()) continue;
            item = std::make_shared<Structure::ItemData>(*item);
            item->Amount -= sold->second;
            (item->Amount == 0 ? reply->DeleteItems : reply->UpdateItems)
                .push_back(std::make_shared<Structure::ItemData>(*item));
        }
        std::erase_if(account.Items, [](const ItemPtr& item) { return item && item->Amount == 0; });
        auto coin = account.Coin ? std::make_shared<CoinData>(*account.Coin) : std::make_shared<CoinData>();
        coin->Money = static_cast<uint32_t>(std::min<uint64_t>(coin->Money + income, UINT32_MAX));
        account.Coin = coin;
        reply->CoinData = std::make_shared<CoinData>(*coin);
        return answer(Result::Success);
    });
}

}  // namespace Velmo::Testing
