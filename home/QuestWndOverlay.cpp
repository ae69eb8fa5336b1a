#include "home/QuestWndOverlay.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string QuestWndOverlay::Path = WindowPath::InBundles("GUI/QuestWnd/QuestWndOverlay");
Ref<QuestWndOverlay> QuestWndOverlay::Instance;

namespace {

void BuildQuestWndOverlay(SceneObject& root) {
    WindowBuilder<QuestWndOverlay> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(QuestWndOverlay::Path, BuildQuestWndOverlay);

}  // namespace

Routine QuestWndOverlay::CreateSingleton(Velmo::Engine::SceneObject& parent) {
    if (Instance) {
        Instance->sceneObject().setActive(true);
        co_return;
    }
    Routine load = WindowLoader::Load<QuestWndOverlay>(Path, &parent, nullptr, [](QuestWndOverlay& w) { Instance = &w; });
    co_await std::move(load);
}
