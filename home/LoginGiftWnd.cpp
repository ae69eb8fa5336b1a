#include "home/LoginGiftWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string LoginGiftWnd::Path = WindowPath::InBundles("GUI/LoginGiftWnd/LoginGiftWnd");

namespace {

void BuildLoginGiftWnd(SceneObject& root) {
    WindowBuilder<LoginGiftWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(LoginGiftWnd::Path, BuildLoginGiftWnd);

}  // namespace

Routine LoginGiftWnd::Create(Velmo::Engine::SceneObject& parent, std::function<void()> closeAction) {
    Routine load = WindowLoader::Load<LoginGiftWnd>(
        Path, &parent,
        [closeAction = std::move(closeAction)](LoginGiftWnd& w) mutable { w.CloseAction = std::move(closeAction); },
        nullptr);
    co_await std::move(load);
}
