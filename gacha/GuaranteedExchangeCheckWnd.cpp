#include "gacha/GuaranteedExchangeCheckWnd.h"

#include "app/Screens/MainScreen.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string GuaranteedExchangeCheckWnd::Path = WindowPath::InBundles("GUI/DrawCardWnd/GuaranteedExchangeCheckWnd");

namespace {

void BuildGuaranteedExchangeCheckWnd(SceneObject& root) {
    WindowBuilder<GuaranteedExchangeCheckWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(GuaranteedExchangeCheckWnd::Path, BuildGuaranteedExchangeCheckWnd);

}  // namespace

Routine GuaranteedExchangeCheckWnd::Create(Velmo::Engine::SceneObject& parent, std::function<void(const GameCore::HeroSystem::DrawCardSetting*)> sendAction, const GameCore::HeroSystem::DrawCardSetting* drawXml) {
    Routine load = WindowLoader::Load<GuaranteedExchangeCheckWnd>(Path, &parent, [sendAction = std::move(sendAction), drawXml = std::move(drawXml)](GuaranteedExchangeCheckWnd& w) mutable { w.SendAction = std::move(sendAction); w.DrawXml = std::move(drawXml); }, nullptr);
    co_await std::move(load);
}

void GuaranteedExchangeCheckWnd::start() {
    MainScreen::OutChangeMask();
}
