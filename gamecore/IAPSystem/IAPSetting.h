// The paid-product table: point packs, month cards and gift packages bought through a platform
// store, with their purchase limits and optional sale window. The window's texts are written in
// the game's configured time zone and turn into UTC instants once the tables are loaded.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Settings/SettingInfo.h"
#include "gamecore/Solution.h"

namespace GameCore::IAPSystem {

enum class Platform : uint8_t { Apple_Store = 1, Google_Play = 2, Test = 3 };
VELMO_ENUM(Platform, "GameCore.IAPSystem.Platform")
VELMO_XML_ENUM_NAMES(Platform, Apple_Store, Google_Play, Test)

enum class ProductType : uint8_t { Point = 1, MonthCard = 2, GiftPackage = 3 };
VELMO_ENUM(ProductType, "GameCore.IAPSystem.ProductType")
VELMO_XML_ENUM_NAMES(ProductType, Point, MonthCard, GiftPackage)

// LIMIT is a limit without period: the count never turns over.
enum class LimitType : uint8_t { NONE = 0, DAY = 1, WEEK = 2, MONTH = 3, LIMIT = 4 };
VELMO_ENUM(LimitType, "GameCore.IAPSystem.LimitType")
VELMO_XML_ENUM_NAMES(LimitType, NONE, DAY, WEEK, MONTH, LIMIT)

class IAPSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    Solution Sale{};
    Platform PayPlatform{};
    Velmo::String Pic;
    Velmo::String ProductName;
    Velmo::String ProductID;
    uint32_t ShopTabId = 0;
    ProductType Type{};
    uint32_t Value1 = 0;  // point pack: the points bought
    uint32_t Value2 = 0;  // point pack: the bonus points; gift package: the special item of its contents
    uint32_t Value3 = 0;
    uint32_t Value4 = 0;
    uint32_t Price = 0;
    IAPSystem::LimitType Limit{};
    uint32_t LimitAmount = 0;
    Velmo::String StartTimeInfo;
    Velmo::String EndTimeInfo;
    Velmo::String Comment;

    // UTC; zero: unset. Set by TimeInitialize, not part of the snapshot.
    Velmo::DateTime StartTime;
    Velmo::DateTime EndTime;

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    // As the shop products: the texts followed by a blank and `timeZone`, read exactly; empty or
    // unparsable gives unset.
    void TimeInitialize(std::string_view timeZone);
    // On sale and inside [StartTime, EndTime).
    bool OnSale(Velmo::DateTime utcNow) const;

    VELMO_RECORD(IAPSetting, "GameCore.IAPSystem.IAPSetting", ::Velmo::Serialization::Object, Id, Sale, PayPlatform,
                 Pic, ProductName, ProductID, ShopTabId, Type, Value1, Value2, Value3, Value4, Price, Limit,
                 LimitAmount, StartTimeInfo, EndTimeInfo, Comment)
    VELMO_SETTING(IAPSetting, VELMO_FILES("iap.xml"), (Id, "id"), (Sale, "sale"), (PayPlatform, "platform"),
                  (Pic, "pic"), (ProductName, "name"), (ProductID, "product_id"), (ShopTabId, "shop_tab_id"),
                  (Type, "type"), (Value1, "value1"), (Value2, "value2"), (Value3, "value3"), (Value4, "value4"),
                  (Price, "price"), (Limit, "limit_type"), (LimitAmount, "limit_amount"), (StartTimeInfo, "start_time"),
                  (EndTimeInfo, "end_time"), (Comment, "comment"))
};

// One store purchase (product, price, time); kept for the servers, no shared rule reads it.
struct IAPRecord {
    Velmo::String ProductId;
    uint32_t Price = 0;
    Velmo::DateTime PurchaseTime;
};

}  // namespace GameCore::IAPSystem
