#include "story/DialogWnd.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;

const std::string DialogWnd::Path = WindowPath::InBundles("GUI/DialogWnd/DialogWnd");

namespace {

void BuildDialogWnd(SceneObject& root) {
    WindowBuilder<DialogWnd> b(root);
    b.object("Panel");
    root.setActive(false);
}

const AssetRegistration g_Registration(DialogWnd::Path, BuildDialogWnd);

}  // namespace

Routine DialogWnd::Create(DialogWndCreateArgs args) {
    SceneObject* parent = args.Parent.get();  // taken before the arguments move into the window
    Routine load = WindowLoader::Load<DialogWnd>(
        Path, parent, [args = std::move(args)](DialogWnd& w) mutable { w.Args = std::move(args); }, nullptr);
    co_await std::move(load);
}
