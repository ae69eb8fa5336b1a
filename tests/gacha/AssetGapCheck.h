// Fails the test that made it when a draw or shop asset left out what its code read during the
// test: a field of one of their components never set, a sprite an atlas lacks (the engine's asset
// audit). The other windows these tests pass through (role creation, the shared item and reward
// popups) answer for their fields in their own suites and in the composed client's.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Assets/AssetAudit.h"

namespace Velmo::Testing {

struct AssetGapCheck {
    AssetGapCheck() { Engine::AssetAudit::Clear(); }
    ~AssetGapCheck() {
        std::string gaps;
        for (const auto& gap : Engine::AssetAudit::Reports())
            if (Ours(gap)) gaps += "\n  " + gap;
        EXPECT_TRUE(gaps.empty()) << "asset gaps:" << gaps;
        Engine::AssetAudit::Clear();
    }

    static bool Ours(std::string_view gap) {
        static constexpr std::string_view Unset = "field never set: ";
        if (!gap.starts_with(Unset)) return true;
        gap.remove_prefix(Unset.size());
        const std::string_view component = gap.substr(0, gap.find('.'));
        static const std::string Components =
            " BoxOpen BuyCheckWnd BuyPointCheckWnd BuyPointWnd BuyShopWnd BuyTreasureWnd "
            " CoinInfo DrawButton DrawCardAni DrawCardHeroWnd DrawCardShow DrawCardWnd "
            " DrawScreen GuaranteedExchangeCheckWnd GuarenteedSelectHero ItemGetHero "
            " ItemGetHeroWnd PointItem ProbabilityUnit RateHero RecommendShopWnd ShopButton "
            " ShopItem ShopMainWnd ShopTab ShopWnd ShowCardHero SpendUnit TreasureObj ";
        return Components.find(" " + std::string(component) + " ") != std::string::npos;
    }
};

}  // namespace Velmo::Testing
