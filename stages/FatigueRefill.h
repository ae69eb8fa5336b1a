// The two refills' shared steps: the choices to pay with (owned items of the refill's item
// feature, then points when the shop entry exists and the player can pay its price) and the
// request behind the connecting mask.
#pragma once

#include <memory>
#include <vector>

#include "gamecore/ItemSystem/ItemEnums.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/ParameterDefine.h"
#include "ui/Kit/Request.h"

class UseItemInfo;

struct FatigueRefill {
    using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;

    static constexpr uint32_t PointItemId = 2;

    static std::vector<ItemPtr> Choices(GameCore::ItemSystem::ItemFeature feature, GameCore::ParameterDefine shopId);

    // Nothing without a model, without a chosen use or while `request` is out. A time-out only
    // lifts the mask.
    template <class Reply>
    static void Send(Kit::Request& request, const UseItemInfo* info) {
        if (auto message = Request(info)) request.Send<Reply>(std::move(message), {.WhenCovered = true});
    }

private:
    static std::shared_ptr<Velmo::Network::Protocols::ProtocolBase> Request(const UseItemInfo* info);
};
