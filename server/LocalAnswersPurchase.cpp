// The local server's store purchase answers. The check allows a paid product of the server's table
// that is on sale. A receipt is verified as a receipt of the stand-in store and credited once per
// transaction: points of a pack join the account's points, a month card runs 30 days from now;
// a transaction already credited is answered as a repeat with the account's records, crediting
// nothing. Each credit is printed with its transaction id; the receipt itself never is.
#include <iostream>
#include <string>

#include "core/Utilities/Utility.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/IAPSystem/IAPProtocols.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "platform/Device/LocalPurchaseStore.h"
#include "server/LocalAnswers.h"

namespace Velmo::Testing {

using namespace GameCore::IAPSystem;
using Result = M2C_IAPResult::ResultType;

namespace {

const IAPSetting* ProductOf(const LocalAccount& account, const std::string& productId) {
    for (const auto& row : *LocalTablesOf(account).IAP)
        if (StrOrEmpty(row->ProductID) == productId) return row.get();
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
    answers.Answer<C2M_CheckIAPShop>([](const C2M_CheckIAPShop& request, LocalAccount& account) {
        auto reply = std::make_shared<M2C_CheckIAPShop>();
        const IAPSetting* row = LocalTablesOf(account).IAP->Find(request.IAPId);
        reply->Result = !row                                   ? M2C_CheckIAPShop::ResultType::DataError
                        : row->Sale == GameCore::Solution::YES ? M2C_CheckIAPShop::ResultType::Success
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
        const IAPSetting* row = ProductOf(account, receipt->ProductId);
        if (!row) return LocalAnswers::Reply(Refusal(Result::UnknownProduct, receipt->TransactionId));

        const bool repeat = !account.CreditedTransactions.insert(receipt->TransactionId).second;
        auto reply = std::make_shared<M2C_IAPResult>();
        reply->Result = repeat ? Result::TransactionIdRepeat : Result::Success;
        reply->TransactionId = receipt->TransactionId;
        reply->IAPId = row->Id;
        uint32_t& bought = account.IAPBought[row->Id];
        if (!repeat) {
            ++bought;
            auto coin = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>(*account.Coin);
            if (row->Type == ProductType::Point) coin->Point += row->Value1 + row->Value2;
            account.Coin = coin;
            if (row->Type == ProductType::MonthCard) {
                auto vip = std::make_shared<GameCore::VIPSystem::Protocols::VIPData>();
                vip->IAPId = row->Id;
                vip->UpdateTime = DateTime::UtcNow();
                vip->ExpireTime = vip->UpdateTime.AddDays(30);
                reply->UpdateVIP = vip;
            }
            std::cout << "purchase credited: " << receipt->TransactionId << " " << StrOrEmpty(row->ProductID)
                      << std::endl;
        }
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
