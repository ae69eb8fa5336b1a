// The local server's store purchase answers. The check allows a paid product of the fixture table
// that is on sale. A receipt is verified as a receipt of the stand-in store and credited once per
// transaction: points of a pack join the account's points, a month card runs 30 days from now;
// a transaction already credited is answered as a repeat with the account's records, crediting
// nothing. Each credit is printed with its transaction id; the receipt itself never is.
#include <iostream>
#include <map>
#include <string>

#include <pugixml.hpp>

#include "core/Utilities/Utility.h"
#include "gamecore/IAPSystem/IAPProtocols.h"
#include "platform/Device/LocalPurchaseStore.h"
#include "tests/support/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::IAPSystem;
using Result = M2C_IAPResult::ResultType;

namespace {

// Loads the paid products from iap.xml and registers the answers for the sale check and for a
// submitted receipt. The check looks a product up by IAPId; the receipt path goes from Base64 text
// to verified receipt to the row with its ProductId. Only then is the transaction id entered in
// account.CreditedTransactions, which decides between a credit and a repeat, so a refused receipt
// leaves no trace in the account. Purchase counts and coins also live there and carry over between
// requests.
struct ProductRow {
    uint32_t Id = 0;
    std::string ProductId;
    std::string Type;
    bool Sale = false;
    uint32_t Value1 = 0;
    uint32_t Value2 = 0;
};

// The fixture's paid products, loaded once.
const std::map<uint32_t, ProductRow>& Products() {
    // The lambda runs on the first call alone, and C++ makes that initialisation thread-safe. The
    // map is not changed afterwards, so the row pointers ProductOf returns stay valid.
    static const std::map<uint32_t, ProductRow> rows = [] {
        std::map<uint32_t, ProductRow> loaded;
        pugi::xml_document document;
        document.load_file((std::string(VELMO_TEST_DATA_DIR) + "/gamedata/iap.xml").c_str());
        for (pugi::xml_node row : document.child("root").children("iap")) {
            const uint32_t id = row.attribute("id").as_uint();
            // as_uint gives 0 for a missing or non-numeric id, so such a row is left out.
            if (id == 0) continue;
            // The values follow the field order of ProductRow. A later row with the same id
            // replaces the earlier one, and Sale is true only for that exact text.
            loaded[id] = {id,
                          row.attribute("product_id").as_string(),
                          row.attribute("type").as_string(),
                          std::string(row.attribute("sale").as_string()) == "是",
                          row.attribute("value1").as_uint(),
                          row.attribute("value2").as_uint()};
        }
        return loaded;
    }();
    return rows;
}

const ProductRow* ProductOf(const std::string& productId) {
    for (const auto& [id, row] : Products())
        if (row.ProductId == productId) return &row;
    return nullptr;
}

std::shared_ptr<M2C_IAPResult> Refusal(Result result, std::string transactionId) {
    auto reply = std::make_shared<M2C_IAPResult>();
    reply->Result = result;
    reply->TransactionId = std::move(transactionId);
    return reply;
}

}  // namespace

void AddLocalAnswersPurchase(LocalAnswers& answers) {
    answers.Answer<C2M_CheckIAPShop>([](const C2M_CheckIAPShop& request, LocalAccount&) {
        auto reply = std::make_shared<M2C_CheckIAPShop>();
        const auto row = Products().find(request.IAPId);
        reply->Result = row == Products().end() ? M2C_CheckIAPShop::ResultType::DataError
                        : row->second.Sale    ? M2C_CheckIAPShop::ResultType::Success
                                              : M2C_CheckIAPShop::ResultType::NotOnSale;
        return LocalAnswers::Reply(reply);
    });

    answers.Answer<C2M_IAPResult>([](const C2M_IAPResult& request, LocalAccount& account) {
        const auto bytes = Utilities::Utility::FromBase64String(request.Receipt.value_or(std::string()));
        if (!bytes) return LocalAnswers::Reply(Refusal(Result::ReceiptConvertError, {}));
        const auto receipt = Platform::LocalStoreReceipt::Verify(std::string(bytes->begin(), bytes->end()));
        if (!receipt) {
            std::cout << "purchase refused: the receipt does not verify" << std::endl;
            return LocalAnswers::Reply(Refusal(Result::VerifyFail, {}));
        }
        const ProductRow* row = ProductOf(receipt->ProductId);
        if (!row) return LocalAnswers::Reply(Refusal(Result::UnknownProduct, receipt->TransactionId));

        // insert does the test and the recording in one step: second is true for a new id and
        // false for one already in the set.
        const bool repeat = !account.CreditedTransactions.insert(receipt->TransactionId).second;
        auto reply = std::make_shared<M2C_IAPResult>();
        reply->Result = repeat ? Result::TransactionIdRepeat : Result::Success;
        reply->TransactionId = receipt->TransactionId;
        reply->IAPId = row->Id;
        // operator[] starts a product's count at 0, and the reference lets ++bought update the
        // account. A first purchase sends Amount 1; its repeat sends 1 again.
        uint32_t& bought = account.IAPBought[row->Id];
        if (!repeat) {
            ++bought;
            // Coins are changed on a copy that then replaces account.Coin, since the reply of an
            // earlier purchase shares the old record. Value1 60 and Value2 10 would add 70 points.
            auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
            if (row->Type == "Point") coin->Point += row->Value1 + row->Value2;
            account.Coin = coin;
            if (row->Type == "MonthCard") {
                auto vip = std::make_shared<GameCore::VIPSystem::Protocols::VIPData>();
                vip->IAPId = row->Id;
                vip->UpdateTime = DateTime::UtcNow();
                vip->ExpireTime = vip->UpdateTime.AddDays(30);
                reply->UpdateVIP = vip;
            }
            std::cout << "purchase credited: " << receipt->TransactionId << " " << row->ProductId << std::endl;
        }
        // Filled for repeats too, so a client that lost the first reply still learns its points
        // and count.
        reply->UpdateCoin = account.Coin;
        auto shop = std::make_shared<Structure::IAPShopData>();
        shop->IAPId = row->Id;
        shop->Amount = bought;
        shop->UpdateTime = DateTime::UtcNow();
        reply->UpdateIAPShop = shop;
        return LocalAnswers::Reply(reply);
    });
}

}  // namespace Velmo::Testing
