/*
 * Assigns the Create functions of the draw, shop, item-to-hero and exchange confirmation windows
 * to hooks in WindowCreators, and gives the rates window a function that opens hero details;
 * Register must run before these hooks are used.
 */
#include "gacha/GachaWindows.h"

#include "app/Screens/WindowCreators.h"
#include "app/GData.h"
#include "gacha/DrawCardHeroWnd.h"
#include "gacha/DrawCardRate.h"
#include "gacha/DrawCardWnd.h"
#include "gacha/ShopOverlay.h"
#include "gacha/ItemGetHeroWnd.h"
#include "gacha/GuaranteedExchangeCheckWnd.h"

void GachaWindows::Register() {
    WindowCreators::DrawCardWnd = &DrawCardWnd::Create;
    WindowCreators::ShopOverlay = &ShopOverlay::Create;
    WindowCreators::ItemGetHeroWnd = &ItemGetHeroWnd::Create;
    WindowCreators::GuaranteedExchangeCheckWnd = &GuaranteedExchangeCheckWnd::Create;
    // The rates show their heroes at the highest level and exceed count.
    DrawCardRate::CreateHeroWnd = [](DrawCardRate::HeroRows heroes, int index, std::function<void()> back) {
        std::vector<uint32_t> ids;
        // A null hero becomes id 0 instead of being skipped, so index keeps its meaning.
        for (const auto* hero : heroes) ids.push_back(hero ? hero->Id : 0);
        if (Velmo::Engine::SceneObject* canvas = GData::MainCanvas.get())
            DrawCardHeroWnd::Open(*canvas, std::move(ids), true, 1, 0, std::move(back), index);
    };
}
