#include "equipment/SourceMaterialWnd.h"

#include "core/Serialization/Array.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

const std::string SourceMaterialWnd::Path = WindowPath::InBundles("GUI/SourceMaterialWnd/SourceMaterialWnd");

namespace {

void BuildSourceMaterialWnd(SceneObject& root) {
    WindowBuilder<SourceMaterialWnd> b(root);
    b.label("Panel/ItemName", &SourceMaterialWnd::ItemName);
    b.button("Panel/BackBtn", &SourceMaterialWnd::ClickBackBtn);
    root.setActive(false);
}

const AssetRegistration g_Registration(SourceMaterialWnd::Path, BuildSourceMaterialWnd);

}  // namespace

Routine SourceMaterialWnd::Create(SceneObject& parent, std::function<void()> backAction,
                                  std::function<void()> startBattleAction, SourceMaterialInfo info) {
    Routine load = WindowLoader::Load<SourceMaterialWnd>(
        Path, &parent,
        [backAction = std::move(backAction), startBattleAction = std::move(startBattleAction), info](SourceMaterialWnd& w) mutable {
            w.BackAction = std::move(backAction);
            w.StartBattleAction = std::move(startBattleAction);
            w.SetData(info);
        });
    co_await std::move(load);
    if (UIHost* host = UIHost::Current()) host->OutChangeMask();
}

void SourceMaterialWnd::SetData(SourceMaterialInfo info) {
    Info = info;
    if (ItemName) ItemName->setText(Info.ItemXml ? Velmo::StrOrEmpty(Info.ItemXml->Name) : std::string());
}

void SourceMaterialWnd::ClickBackBtn() { Close(BackAction); }

void SourceMaterialWnd::StartBattle() { Close(StartBattleAction); }

// The object goes at the frame's end, so the action may still close the screen beneath.
void SourceMaterialWnd::Close(const std::function<void()>& action) {
    const std::function<void()> run = action;
    destroy(&sceneObject());
    if (run) run();
}
