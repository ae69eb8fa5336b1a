// The two refills' shared steps: the choices to pay with (owned items of the refill's item
// feature, then points when the shop entry exists and the player can pay its price) and the
// request behind the connecting mask.
#pragma once

#include <memory>
#include <vector>

#include "app/Network/Network.h"
#include "app/Screens/MainScreen.h"
#include "gamecore/ItemSystem/ItemEnums.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "gamecore/ParameterDefine.h"

class UseItemInfo;

struct FatigueRefill {
    using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;

    static constexpr uint32_t PointItemId = 2;
    static constexpr float TimeoutSecs = 10.0f;

    static std::vector<ItemPtr> Choices(GameCore::ItemSystem::ItemFeature feature, GameCore::ParameterDefine shopId);

    // Nothing without a model or without a chosen use.
    template <class Reply>
    static void Send(const UseItemInfo* info, void (*onTimeout)()) {
        auto request = Request(info);
        if (!request) return;
        MainScreen::IntoChangeMask(
            [request, onTimeout] { ::Network::SendProtocol<Reply>(request, onTimeout, TimeoutSecs); },
            ChangeMask::MaskType::CONNECTING, true);
    }

private:
    static std::shared_ptr<Velmo::Network::Protocols::ProtocolBase> Request(const UseItemInfo* info);
};
