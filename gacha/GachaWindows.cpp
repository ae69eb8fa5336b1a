#include "gacha/GachaWindows.h"

#include "app/Screens/WindowCreators.h"
#include "gacha/DrawCardWnd.h"
#include "gacha/ShopOverlay.h"
#include "gacha/ItemGetHeroWnd.h"
#include "gacha/GuaranteedExchangeCheckWnd.h"

void GachaWindows::Register() {
    WindowCreators::DrawCardWnd = &DrawCardWnd::Create;
    WindowCreators::ShopOverlay = &ShopOverlay::Create;
    WindowCreators::ItemGetHeroWnd = &ItemGetHeroWnd::Create;
    WindowCreators::GuaranteedExchangeCheckWnd = &GuaranteedExchangeCheckWnd::Create;
}
