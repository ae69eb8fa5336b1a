/*
 * Works out, once in the constructor, what a refill would gain and cost and how many uses make
 * sense, then answers from those numbers. The current value and its shortfall come from the
 * fatigue store, while gain and price come from a shop entry for points or from the item row for
 * items. From these follow MaxNumber and a starting SelectNumber. Callers may change SelectNumber
 * afterwards; NewValue, NewItemAmount and GetProtocol read it afresh at each call.
 */
#include "equipment/UseItemInfo.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "gamecore/FatigueSystem/FatigueBase/CharacterFatigueManagerBase.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"

using GameCore::ParameterDefine;
using GameCore::FatigueSystem::FatigueBase::ICharacterFatigueManagerBase;
using GameCore::FatigueSystem::Protocols::C2M_AddAP;
using GameCore::FatigueSystem::Protocols::C2M_AddFastPassTimes;
using GameCore::FatigueSystem::Protocols::Structure::FatigueUseType;
using GameCore::ItemSystem::ItemFeature;
using Text = GameCore::GameSettingContextExtensions;

namespace {

constexpr uint32_t ApTitleText = 501, ApPointComment = 502, FastPassTitleText = 503, FastPassPointComment = 504;

// Null when the stored object does not implement this interface; the constructor then reads the
// current value and the AP maximum as 0.
const ICharacterFatigueManagerBase* Fatigue() {
    return dynamic_cast<const ICharacterFatigueManagerBase*>(GData::Find(StoreSlot::FatigueManager));
}

// The id is tested as a signed number before the cast, since a negative one would turn into a huge
// unsigned key. An unset parameter reads as 0 and gives no entry.
const GameCore::ShopSystem::ShopItemSetting* ShopEntry(ParameterDefine define) {
    const auto& settings = GData::Settings();
    const int32_t id = Text::GetIntParameter(settings, define, 0);
    return settings.ShopItem && id > 0 ? settings.ShopItem->Find(static_cast<uint32_t>(id)) : nullptr;
}

// Signed 64-bit arguments hold both the int32 and uint32 values passed in. A value at or over the
// maximum has no shortfall: 120 of 100 gives 0, 30 of 100 gives 70.
uint32_t Missing(int64_t max, int64_t now) { return now < max ? static_cast<uint32_t>(max - now) : 0u; }

}  // namespace

UseItemInfo::UseItemInfo(InfoFeature feature, std::shared_ptr<ItemData> itemData)
    : Feature(feature), Data(std::move(itemData)) {
    const auto& settings = GData::Settings();
    ItemXml = Data && settings.Item ? settings.Item->Find(Data->ItemId) : nullptr;
    if (!ItemXml) return;
    ItemName = Velmo::StrOrEmpty(ItemXml->Name);
    const bool isPoint = Data->ItemId == PointItemId;
    const ICharacterFatigueManagerBase* fatigue = Fatigue();

    // The same maximums and store calls serve points and items alike.
    auto readFastPass = [&] {
        const int32_t maxTimes = Text::GetIntParameter(settings, ParameterDefine::Max_Fast_Pass_Times, 0);
        OldValue =
            fatigue ? fatigue->GetFastPassTimes(GData::ServerTime(), static_cast<uint32_t>(std::max(maxTimes, 0))) : 0u;
        MaxAddValue = Missing(maxTimes, OldValue);
    };
    // Returns the maximum as well, because a purchase with points uses it as the gain of one use.
    auto readAP = [&] {
        const int32_t maxAP = fatigue ? fatigue->GetMaxAP(GData::Character().Level()) : 0;
        const int32_t ap = fatigue ? fatigue->GetAP(GData::ServerTime(), maxAP) : 0;
        OldValue = static_cast<uint32_t>(std::max(ap, 0));
        MaxAddValue = Missing(maxAP, ap);
        return maxAP;
    };

    if (isPoint) {
        OldItemAmount = GData::CoinManager().TotalPoint();
        if (Feature == InfoFeature::AddFastPassTimes) {
            if (const auto* shop = ShopEntry(ParameterDefine::Add_Fast_Pass_Times_Shop_Id)) {
                OneNeedItemAmount = shop->Price;
                OneAddValue = shop->Parameter1;
            }
            readFastPass();
        } else if (Feature == InfoFeature::AddAP) {
            if (const auto* shop = ShopEntry(ParameterDefine::Add_AP_Shop_Id)) OneNeedItemAmount = shop->Price;
            OneAddValue = readAP();
        }
    } else {
        OldItemAmount = Data->Amount;
        // An item of another kind than the feature skips both reads, so MaxAddValue stays 0 and no
        // number can be chosen.
        if (Feature == InfoFeature::AddFastPassTimes && ItemXml->ItemFeature == ItemFeature::FastPassTimes) {
            readFastPass();
            OneAddValue = ItemXml->Parameter1;
        } else if (Feature == InfoFeature::AddAP && ItemXml->ItemFeature == ItemFeature::AP) {
            readAP();
            OneAddValue = ItemXml->Parameter1;
        }
    }

    if (isPoint) {
        // Needs OneAddValue in its final state, so the texts come after the shop entry has been
        // read.
        if (Feature == InfoFeature::AddFastPassTimes)
            Comment = Text::Format(settings, FastPassPointComment, OneAddValue);
        else if (Feature == InfoFeature::AddAP)
            Comment = Text::GetString(settings, ApPointComment);
    } else {
        Comment = Velmo::StrOrEmpty(ItemXml->Comment);
    }
    if (Feature == InfoFeature::AddFastPassTimes) ValueTitle = Text::GetString(settings, FastPassTitleText);
    if (Feature == InfoFeature::AddAP) ValueTitle = Text::GetString(settings, ApTitleText);

    // The test on OneAddValue keeps zero out of the division and negatives out of the unsigned
    // cast. Rounding up lets the last use overshoot: 70 missing at 30 each gives (70 + 29) / 30 =
    // 3.
    if (MaxAddValue > 0 && OneAddValue >= 1) {
        const uint64_t one = static_cast<uint64_t>(OneAddValue);
        MaxNumber = static_cast<uint32_t>((MaxAddValue + one - 1) / one);
    }
    // Lowers the number to what the holding pays for: 250 points at 100 each allow 2. A price of 0
    // sets no limit and is never divided by.
    if (OneNeedItemAmount > 0 && OldItemAmount / OneNeedItemAmount < MaxNumber)
        MaxNumber = OldItemAmount / OneNeedItemAmount;
    SelectNumber = MaxNumber;
}

uint32_t UseItemInfo::NewValue() const {
    // Not capped at the game's maximum: 30 plus 3 uses of 30 shows 120 even where the bar ends at
    // 100.
    const int64_t value = static_cast<int64_t>(OldValue) + static_cast<int64_t>(SelectNumber) * OneAddValue;
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, UINT32_MAX));
}

uint32_t UseItemInfo::NewItemAmount() const {
    const uint64_t spent = static_cast<uint64_t>(SelectNumber) * OneNeedItemAmount;
    return spent >= OldItemAmount ? 0u : static_cast<uint32_t>(OldItemAmount - spent);
}

// std::clamp needs its lower bound no greater than the upper; MinNumber falls to 0 together with
// MaxNumber, which keeps that true.
uint32_t UseItemInfo::Clamp(uint32_t number) const { return std::clamp(number, MinNumber(), MaxNumber); }

std::shared_ptr<Velmo::Network::Protocols::ProtocolBase> UseItemInfo::GetProtocol() const {
    if (!Data || SelectNumber == 0 || Feature == InfoFeature::None) return nullptr;
    const bool isPoint = Data->ItemId == PointItemId;
    // Serves both request types, which share these field names. The unique id is filled in for
    // items only.
    auto fill = [&](auto request) {
        request->Type = isPoint ? FatigueUseType::Point : FatigueUseType::Item;
        if (!isPoint) request->ItemUniqueId = Data->UniqueId;
        request->Amount = SelectNumber;
        return request;
    };
    if (Feature == InfoFeature::AddAP) return fill(std::make_shared<C2M_AddAP>());
    return fill(std::make_shared<C2M_AddFastPassTimes>());
}
