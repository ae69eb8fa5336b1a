/*
 * Install assigns functions to the static hooks of HeroParts, so that code calling those hooks can
 * open this folder's windows without naming their types. Windows with a prefab path are made by
 * Copy, which places a fresh instance under the caller's parent. Panels go back to the caller as a
 * base type, and later calls cast them to the window they expect.
 */
#include "heroes/EquipmentHeroParts.h"

#include "app/Assets/LoadResourceManager.h"
#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "equipment/HeroParts.h"
#include "heroes/ExceedAni.h"
#include "heroes/ExceedInfo.h"
#include "heroes/SelectExceedHeroWnd.h"
#include "heroes/ShowCardHeroInfo.h"
#include "heroes/SkillInfoWnd.h"

using namespace Velmo::Engine;

namespace {

// Gives null when the prefab cannot be loaded, the parent is in no scene or the copied root has no
// W.
template <class W>
W* Copy(const std::string& path, SceneObject& parent) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(path);
    if (!prefab || !parent.scene()) return nullptr;
    SceneObject& copy = parent.scene()->instantiate(prefab->root(), &parent);
    // The builders of these windows can leave their root inactive, as ExceedAni's does, so the
    // copy is switched on here.
    copy.setActive(true);
    return copy.getComponent<W>();
}

}  // namespace

void EquipmentHeroParts::Install() {
    HeroParts::OpenSkillInfo = [](SceneObject& parent, const GameCore::BattleSystem::SkillSetting& skill) {
        SkillInfoWnd::Open(&parent, &skill);
    };
    HeroParts::OpenExceedPicker = [](SceneObject& parent, HeroParts::ExceedItemRows rows, HeroParts::ItemPtr item,
                                     std::function<void(const HeroParts::HeroPtr&)> useItem,
                                     std::function<void(const HeroParts::HeroPtr&, Vector3)> openInfo) {
        auto* picker = Copy<SelectExceedHeroWnd>(SelectExceedHeroWnd::Path, parent);
        if (!picker) return;
        picker->ClickHeroAction = std::move(useItem);
        picker->ClickExceedAction = [openInfo = std::move(openInfo)](SelectExceedHero& cell) {
            // Calling an empty std::function throws, hence the test.
            if (openInfo) openInfo(cell.NowHero, cell.transform().position());
        };
        picker->SetData(std::move(rows), std::move(item));
    };
    HeroParts::ShowExceedInfo = [](SceneObject& parent, HeroParts::Panel& panel, const HeroParts::HeroPtr& hero,
                                   Vector3 position) {
        // The caller keeps the panel and passes it by reference, so the window is created on the
        // first call and reused on later ones.
        if (!panel) panel = Copy<ExceedInfo>(ExceedInfo::Path, parent);
        if (auto* info = dynamic_cast<ExceedInfo*>(panel.get()); info && hero)
            info->SetData(hero, hero->ExceedTimes, position);
    };
    HeroParts::LoadExceedHero = [](std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::DrawCardResultData> data,
                                   std::function<void(HeroParts::HeroInfoPtr)> loaded) {
        auto info = std::make_shared<const ShowCardHeroInfo>(std::move(data));
        LoadResourceManager* preloader = GData::LoadResource();
        // Without a preloader the result is handed over at once, before this hook returns;
        // otherwise it arrives when loading ends. The closure holds a share of info and so keeps
        // it alive until then.
        if (!preloader) {
            loaded(info);
            return;
        }
        preloader->Load(
            info->GetLoadResourceInfos(), [info, loaded = std::move(loaded)] { loaded(info); }, nullptr);
    };
    HeroParts::PlayExceedAni = [](SceneObject& parent, HeroParts::HeroInfoPtr info,
                                  std::function<void()> closed) -> HeroParts::Panel {
        auto* ani = Copy<ExceedAni>(ExceedAni::Path, parent);
        if (!ani) {
            // With no animation to close, closed runs right away, so a caller waiting for it still
            // continues.
            if (closed) closed();
            return {};
        }
        ani->CloseAction = std::move(closed);
        ani->SetData(std::move(info));
        return HeroParts::Panel(ani);
    };
    // A component of any other type is ignored. CloseObj only begins the closing; CloseAction runs
    // at its end.
    HeroParts::CloseExceedAni = [](Component& animation) {
        if (auto* ani = dynamic_cast<ExceedAni*>(&animation)) ani->CloseObj();
    };
}
