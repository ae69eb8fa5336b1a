#include "social/FriendWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string FriendWnd::Path = WindowPath::InBundles("GUI/FriendWnd/FriendWnd");

namespace {

void BuildFriendWnd(SceneObject& root) {
    WindowBuilder<FriendWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(FriendWnd::Path, BuildFriendWnd);

}  // namespace

Routine FriendWnd::Create(Velmo::Engine::SceneObject& parent, FriendWndInfo friendInfo) {
    Routine load = WindowLoader::Load<FriendWnd>(
        Path, &parent, [friendInfo = std::move(friendInfo)](FriendWnd& w) mutable { w.Info = std::move(friendInfo); },
        nullptr);
    co_await std::move(load);
}
