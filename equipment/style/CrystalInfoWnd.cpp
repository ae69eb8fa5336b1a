/*
 * Shows one crystal's name, rank, comment and picture in a popup on the alert canvas. Open copies
 * the prefab registered under Path, activates the copy and hands the record to SetData, which
 * looks up the item row for the icon and the crystal row for the texts. The close button and the
 * escape entry both lead to CloseWnd, which destroys the copy.
 */
#include "equipment/style/CrystalInfoWnd.h"

#include "ui/Items/ItemAtlases.h"
#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

void CrystalInfoWnd::SetData(StyleItemPtr crystal) {
    m_Crystal = std::move(crystal);
    if (!m_Crystal) return;
    const auto& settings = GData::Settings();
    const auto* item = settings.Item ? settings.Item->Find(m_Crystal->ItemId) : nullptr;
    const auto* row = settings.Crystal ? settings.Crystal->Find(m_Crystal->ItemId) : nullptr;
    // Both rows are needed; without either the popup keeps its template content and pushes no
    // escape entry, so the close button is what remains to close it.
    if (!item || !row) return;
    if (CrystalName) CrystalName->setText(Velmo::StrOrEmpty(row->Name));
    if (CrystalPic)
        CrystalPic->sprite = CrystalAtlas ? CrystalAtlas->getSprite(Velmo::StrOrEmpty(item->Icon)) : nullptr;
    if (Rank) Rank->setText(std::to_string(row->Rank));
    if (CrystalComment) CrystalComment->setText(Velmo::StrOrEmpty(row->Comment));
    // Filling the same popup twice must not stack a second escape entry.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &CrystalInfoWnd::CloseWnd));
}

void CrystalInfoWnd::CloseWnd() {
    m_Escape.Remove();
    destroy(&sceneObject());
}

// Covers destruction that did not go through CloseWnd; after CloseWnd this is a second removal.
void CrystalInfoWnd::onDestroy() { m_Escape.Remove(); }

CrystalInfoWnd* CrystalInfoWnd::Open(StyleItemPtr crystal) {
    SceneObject* parent = UIHost::AlertParent();
    auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
    if (!prefab || !parent || !parent->scene()) return nullptr;
    SceneObject& copy = parent->scene()->instantiate(prefab->root(), parent);
    auto* wnd = copy.getComponent<CrystalInfoWnd>();
    if (!wnd) return nullptr;
    copy.setActive(true);
    wnd->SetData(std::move(crystal));
    return wnd;
}

void BuildCrystalInfoWnd(SceneObject& root) {
    using W = CrystalInfoWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.label("Panel/CrystalName", &W::CrystalName);
    b.label("Panel/Rank", &W::Rank);
    b.label("Panel/CrystalComment", &W::CrystalComment);
    b.image("Panel/CrystalPic", &W::CrystalPic);
    b.image("Panel/CloseBtn", nullptr, "common_close_btn");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    b.window().CrystalAtlas = ItemAtlases::Crystals();
    // The template stays hidden, which is why Open activates its copy.
    root.setActive(false);
}

namespace {
const AssetRegistration g_Registration(CrystalInfoWnd::Path, BuildCrystalInfoWnd);
}
