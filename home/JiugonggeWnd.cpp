#include "home/JiugonggeWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string JiugonggeWnd::Path = WindowPath::InBundles("GUI/JiugonggeWnd/JiugonggeWnd");

namespace {

void BuildJiugonggeWnd(SceneObject& root) {
    WindowBuilder<JiugonggeWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(JiugonggeWnd::Path, BuildJiugonggeWnd);

}  // namespace

Routine JiugonggeWnd::Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction,
                             std::function<void()> updateJiugonggeAction,
                             std::function<void(const GameCore::JiugonggeSystem::JiugonggeQuestSetting*)> jumpWndAction,
                             std::function<void(JiugonggeWnd*)> temporaryWndAction) {
    Routine load = WindowLoader::Load<JiugonggeWnd>(
        Path, &parent,
        [closeAction = std::move(closeAction), updateJiugonggeAction = std::move(updateJiugonggeAction),
         jumpWndAction = std::move(jumpWndAction),
         temporaryWndAction = std::move(temporaryWndAction)](JiugonggeWnd& w) mutable {
            w.CloseAction = std::move(closeAction);
            w.UpdateJiugonggeAction = std::move(updateJiugonggeAction);
            w.JumpWndAction = std::move(jumpWndAction);
            w.TemporaryWndAction = std::move(temporaryWndAction);
        },
        nullptr);
    co_await std::move(load);
}
