#include "battle/BattleWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string BattleWnd::Path = WindowPath::InBundles("GUI/BattleWnd/BattleWnd");

namespace {

void BuildBattleWnd(SceneObject& root) {
    WindowBuilder<BattleWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(BattleWnd::Path, BuildBattleWnd);

}  // namespace

Routine BattleWnd::Create(Velmo::Engine::SceneObject& parent, std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::CreateBattleData> battleData) {
    Routine load = WindowLoader::Load<BattleWnd>(Path, &parent, [battleData = std::move(battleData)](BattleWnd& w) mutable { w.BattleData = std::move(battleData); }, nullptr);
    co_await std::move(load);
}

void BattleWnd::start() {}
void BattleWnd::onDestroy() {}
void BattleWnd::visitRefs(Velmo::Engine::RefVisitor& v) { Component::visitRefs(v); }
