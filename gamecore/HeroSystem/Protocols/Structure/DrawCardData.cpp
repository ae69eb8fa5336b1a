/*
 * Builds the draw pools that exist without a server record, taking their group ids, shops and
 * banner names from the parameter table. The newbie and the two ticket pools pass a row of
 * parameter keys to Create, while the main-story pool is put together by hand because its caller
 * may override groups and banner. Both paths start from BuiltInPool, which fixes the draw counts
 * and the open time. No state is kept: each call reads the parameters again and returns a new
 * object.
 */
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"

#include <string>

#include "gamecore/GameSettingContextExtensions.h"

namespace GameCore::HeroSystem::Protocols::Structure {
namespace {

using P = ParameterDefine;

uint32_t UIntParameter(const GameSettingContext& settings, P define) {
    return GameSettingContextExtensions::GetParameter<uint32_t>(settings, define);
}

// Nine draws plus one from the second group make ten. Both times stay at the minimum, which IsOpen
// reads as no limit.
std::shared_ptr<DrawCardData> BuiltInPool(int64_t uniqueId, uint32_t groupId, uint32_t addGroupId, int32_t order) {
    auto d = std::make_shared<DrawCardData>();
    d->UniqueId = uniqueId;
    d->GroupId = groupId;
    d->Times = 9;
    d->AddGroupId = addGroupId;
    d->AddTimes = 1;
    d->StartTime = Velmo::DateTime::MinValue();
    d->EndTime = Velmo::DateTime::MinValue();
    d->Order = order;
    return d;
}

// Filled by position, and the five keys share one type, so swapped entries still compile; keep
// this order.
struct TicketPool {
    int64_t UniqueId;
    P DrawId, AddDrawId, OneDrawShop, TenDrawShop, Banner;
    int32_t Order;
};

std::shared_ptr<DrawCardData> Create(const GameSettingContext& settings, const TicketPool& pool) {
    auto d = BuiltInPool(pool.UniqueId, UIntParameter(settings, pool.DrawId), UIntParameter(settings, pool.AddDrawId),
                         pool.Order);
    d->OneDrawShops = {UIntParameter(settings, pool.OneDrawShop)};
    d->TenDrawShops = {UIntParameter(settings, pool.TenDrawShop)};
    d->Banner = GameSettingContextExtensions::GetParameter<std::string>(settings, pool.Banner) + ".png";
    return d;
}

}  // namespace

std::shared_ptr<DrawCardData> DrawCardData::CreateMainStageDrawCardData(const GameSettingContext& settings,
                                                                        uint32_t groupId, uint32_t addGroupId,
                                                                        const Velmo::String& banner) {
    // Each group falls back separately: groupId 0 with addGroupId 7 takes the first from the
    // parameters and keeps 7.
    auto d = BuiltInPool(99999, groupId != 0 ? groupId : UIntParameter(settings, P::Main_Story_Draw_Id),
                         addGroupId != 0 ? addGroupId : UIntParameter(settings, P::Main_Story_Add_Draw_Id), 9999);
    const uint32_t oneDrawShop = UIntParameter(settings, P::Main_Story_One_Draw_Shop_Id);
    const uint32_t oneDrawShop2 = UIntParameter(settings, P::Main_Story_One_Draw_Shop_Id_2);
    // 0 means there is no second shop. Were it listed, CanDraw would accept shop id 0 for a single
    // draw.
    if (oneDrawShop2 != 0)
        d->OneDrawShops = {oneDrawShop, oneDrawShop2};
    else
        d->OneDrawShops = {oneDrawShop};
    d->TenDrawShops = {UIntParameter(settings, P::Main_Story_Ten_Draw_Shop_Id)};
    std::string name = banner && !banner->empty()
                           ? *banner
                           : GameSettingContextExtensions::GetParameter<std::string>(settings, P::Main_Story_Draw_Banner);
    // Also applied to a banner passed in, so "a" becomes "a.png"; pass names without the
    // extension.
    d->Banner = name + ".png";
    return d;
}

std::shared_ptr<DrawCardData> DrawCardData::CreateNewbieDrawCardData(const GameSettingContext& settings) {
    return Create(settings, {99998, P::Newbie_Draw_Id, P::Newbie_Add_Draw_Id, P::Newbie_One_Draw_Shop_Id,
                             P::Newbie_Ten_Draw_Shop_Id, P::Newbie_Draw_Banner, -1});
}

std::shared_ptr<DrawCardData> DrawCardData::CreateSRTicketDrawCardData(const GameSettingContext& settings) {
    return Create(settings, {99997, P::SR_Ticket_Draw_Id, P::SR_Ticket_Add_Draw_Id, P::SR_Ticket_One_Draw_Shop_Id,
                             P::SR_Ticket_Ten_Draw_Shop_Id, P::SR_Ticket_Draw_Banner, 9997});
}

std::shared_ptr<DrawCardData> DrawCardData::CreateSSRTicketDrawCardData(const GameSettingContext& settings) {
    // Order 9998 lies above the SR pool's 9997 although its UniqueId is the lower one; the two
    // sequences are independent.
    return Create(settings, {99996, P::SSR_Ticket_Draw_Id, P::SSR_Ticket_Add_Draw_Id, P::SSR_Ticket_One_Draw_Shop_Id,
                             P::SSR_Ticket_Ten_Draw_Shop_Id, P::SSR_Ticket_Draw_Banner, 9998});
}

}  // namespace GameCore::HeroSystem::Protocols::Structure
