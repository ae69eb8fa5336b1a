#include "home/PresidentWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string PresidentWnd::Path = WindowPath::InBundles("GUI/PresidentWnd/PresidentWnd");
Ref<PresidentWnd> PresidentWnd::Instance;

namespace {

void BuildPresidentWnd(SceneObject& root) {
    WindowBuilder<PresidentWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(PresidentWnd::Path, BuildPresidentWnd);

}  // namespace

Routine PresidentWnd::CreateSingleton(Velmo::Engine::SceneObject& parent, Velmo::Engine::Vector3 pos,
                                      PresidentWndInfo openInfo) {
    if (Instance) {
        Instance->Position = std::move(pos);
        Instance->OpenInfo = std::move(openInfo);
        Instance->sceneObject().setActive(true);
        co_return;
    }
    Routine load = WindowLoader::Load<PresidentWnd>(
        Path, &parent,
        [pos = std::move(pos), openInfo = std::move(openInfo)](PresidentWnd& w) mutable {
            w.Position = std::move(pos);
            w.OpenInfo = std::move(openInfo);
        },
        [](PresidentWnd& w) { Instance = &w; });
    co_await std::move(load);
}
