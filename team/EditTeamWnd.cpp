/*
 * Builds and registers the team window, then runs it as a shell around two pages made the first
 * time their tab is shown and kept hidden afterwards. NowEditType decides which page is up. A page
 * hands its picked hero over through SelectHero, and the hero waits in TargetHero until the
 * matching team or support event plays its voice line. Moves to the home or hero window happen
 * inside the loading mask. The exits that end this window go through DestoryWnd, after the
 * selected team has been saved while the panel can still be asked for it.
 */
#include "team/EditTeamWnd.h"

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroWnd.h"
#include "team/EditTeamProtocolHandle.h"
#include "team/SupportManager.h"
#include "team/SupportProtocolHandle.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::Element;

const std::string EditTeamWnd::Path = WindowPath::InBundles("GUI/EditTeam/EditTeamWnd");

namespace {

// Lays out the window and leaves its root inactive. The tab handlers capture their index by value,
// as the loop variable is gone by the time of a click. Tab1 and SupportBtnImage both lead to
// ClickTabBtn(1).
void BuildEditTeamWnd(SceneObject& root) {
    WindowBuilder<EditTeamWnd> b(root);
    b.object("WndParent", &EditTeamWnd::WndParent);
    for (int32_t i = 0; i < 2; ++i) {
        b.image("Tabs/Tab" + std::to_string(i), nullptr, "team_tab_" + std::to_string(i));
        Button& tab = b.button("Tabs/Tab" + std::to_string(i), nullptr);
        tab.onClick.bind(b.window(), [i](EditTeamWnd& w) { w.ClickTabBtn(i); });
        b.append(&EditTeamWnd::Tabs, tab);
    }
    b.image("Tabs/SupportBtnImage", nullptr, "team_tab_support");
    Button& support = b.button("Tabs/SupportBtnImage", nullptr, &EditTeamWnd::SupportBtnImage);
    support.onClick.bind(b.window(), [](EditTeamWnd& w) { w.ClickTabBtn(1); });
    b.image("Tabs/Mark", nullptr, "common_red_dot");
    b.object("Tabs/Mark", &EditTeamWnd::Mark).setActive(false);
    b.image("HomeBtn", nullptr, "HomeBtn");
    b.button("HomeBtn", &EditTeamWnd::ClickHomeBtn);
    root.setActive(false);
}

const AssetRegistration g_Registration(EditTeamWnd::Path, BuildEditTeamWnd);

// Instantiates a page under the parent, or returns null when the asset or the wanted component is
// missing. Callers then leave their page reference empty, so the next ShowTab tries again.
template <class T>
T* Make(SceneObject& parent, const char* path) {
    auto prefab = AssetCatalogue::instance().load<Prefab>(path);
    const T* source = prefab ? prefab->component<T>() : nullptr;
    if (!source) return nullptr;
    T& made = parent.scene()->instantiate(*source, &parent);
    // Cuts the name at the first bracket, so "EditTeam(Clone)" becomes "EditTeam". A name without
    // a bracket stays whole, as find then returns npos.
    made.sceneObject().setName(made.sceneObject().name().substr(0, made.sceneObject().name().find('(')));
    return &made;
}

void CloseVoice() {
    if (GData::Sound) GData::Sound->CloseVoice();
}

}  // namespace

Routine EditTeamWnd::Create(SceneObject& parent, EditType type) {
    // The type goes in through the loader's callback because start() reads NowEditType to choose
    // the first page.
    Routine load = WindowLoader::Load<EditTeamWnd>(
        Path, &parent, [type](EditTeamWnd& w) { w.NowEditType = type; }, nullptr);
    co_await std::move(load);
}

void EditTeamWnd::start() {
    transform().setLocalScale(Vector3::one());
    SetTabButtons();
    ShowTab();
    UpdatePrompt();
    // The loading mask its opener raised goes now; the tutorial goes on once it has.
    MainScreen::OutChangeMask(Kit::Bound(*this, [](EditTeamWnd& w) {
        // The tutorial gets its pointer to this window before NextGuide, so the step that follows
        // can already use it. DestoryWnd takes the pointer back.
        GuideWnd* guide = GuideWnd::Instance.get();
        if (!guide) return;
        guide->EditTeamWnd = &w;
        guide->NextGuide();
    }));
    m_Events.Listen(EditTeamProtocolHandle::UpdateTeamHeroAction(), *this, &EditTeamWnd::UpdateEditTeamCallBack);
    m_Events.Listen(EditTeamProtocolHandle::UpdateTeamInfoAction(), *this, &EditTeamWnd::UpdateEditTeamInfoCallBack);
    m_Events.Listen(EditTeamProtocolHandle::ReleaseEditTeamAction(), *this, &EditTeamWnd::ReleaseEditTeamCallBack);
    m_Events.Listen(EditTeamProtocolHandle::AutoEditTeamAction(), *this, &EditTeamWnd::AutoEditTeamCallBack);
    m_Events.Listen(SupportProtocolHandle::UpdateSupportAction(), *this, &EditTeamWnd::UpdateSupportCallBack);
}

// The escape entry exists only while the window is enabled. Hiding it behind the hero window
// therefore also takes its home action off the escape key until CloseHeroWnd shows it again.
void EditTeamWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &EditTeamWnd::ClickHomeBtn)); }

void EditTeamWnd::onDisable() { m_Escape.Remove(); }

// True only for a drag on the visible team tab. Both tab changes and the home button are refused
// meanwhile, since either would hide or destroy the panel under the drag.
bool EditTeamWnd::TeamTabDragging() const {
    return NowEditType == EditType::EditTeam && m_EditTeam && m_EditTeam->IsDraging();
}

void EditTeamWnd::SetTabButtons() {
    // The tab index equals the enum value: 0 is EditTeam, 1 is SupportEdit. On the support tab,
    // Tabs[1] and SupportBtnImage are both locked while Tabs[0] stays clickable.
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->setInteractable(static_cast<int32_t>(i) != static_cast<int32_t>(NowEditType));
    if (SupportBtnImage) SupportBtnImage->setInteractable(NowEditType != EditType::SupportEdit);
}

// Hides the page that is leaving, then shows the other. An existing page is refreshed after it is
// activated, because its data may have changed while hidden; a new one gets its callbacks before
// activation, so they are in place for whatever it does on waking.
void EditTeamWnd::ShowTab() {
    SceneObject& parent = WndParent ? *WndParent : sceneObject();
    if (NowEditType == EditType::SupportEdit) {
        CloseVoice();
        if (m_EditTeam) m_EditTeam->sceneObject().setActive(false);
        if (m_SupportEditWnd) {
            m_SupportEditWnd->sceneObject().setActive(true);
            m_SupportEditWnd->SetHeroObj();
        } else if (EditSupportWnd* page = Make<EditSupportWnd>(parent, EditSupportWnd::Path)) {
            page->SelectHeroAction = [this](TeamHeroes::HeroPtr hero) { SelectHero(std::move(hero)); };
            page->sceneObject().setActive(true);
            m_SupportEditWnd = page;
        }
        return;
    }
    if (m_SupportEditWnd) m_SupportEditWnd->sceneObject().setActive(false);
    if (m_EditTeam) {
        m_EditTeam->sceneObject().setActive(true);
        m_EditTeam->SetEditTeam();
    } else if (EditTeam* panel = Make<EditTeam>(parent, EditTeam::Path)) {
        panel->SelectEditHeroAction = [this](TeamHeroes::HeroPtr hero) { SelectHero(std::move(hero)); };
        panel->OpenHeroWndAction = [this](const EditOpenHeroInfo& info) { OpenHeroWnd(info); };
        panel->sceneObject().setActive(true);
        m_EditTeam = panel;
    }
}

// Shows the mark when at least one of the seven slots, NONE included, has no hero the player still
// owns and a candidate exists for it. With LAND filled by an owned hero and WATER empty with a
// candidate, LAND is skipped, WATER sets the mark and the loop stops. Without support data, or
// with prompts turned off, the mark is hidden.
void EditTeamWnd::UpdatePrompt() {
    if (!Mark) return;
    bool show = false;
    const auto& support = GData::Get<SupportManager>().SupportData();
    if (PlayerPrefsManager::OpenPrompt() && support) {
        const HeroManager& heroes = GData::Get<HeroManager>();
        for (Element element : {Element::NONE, Element::LAND, Element::WATER, Element::FIRE, Element::WIND,
                                Element::LIGHT, Element::DARK}) {
            const Velmo::Guid id = support->GetElementUID(element);
            if (!id.IsEmpty() && heroes.GetHero(id)) continue;
            if (SupportHeroObj::HasCandidate(*support, element)) {
                show = true;
                break;
            }
        }
    }
    Mark->setActive(show);
}

void EditTeamWnd::ClickTabBtn(int32_t target) {
    // The range test must stand before the cast below, as only 0 and 1 name a tab.
    if (target == static_cast<int32_t>(NowEditType) || TeamTabDragging() || target < 0 || target > 1) return;
    NowEditType = static_cast<EditType>(target);
    SetTabButtons();
    ShowTab();
}

void EditTeamWnd::PlayVoice() {
    // The pick is moved out so that it is used for one confirmation only; a later event without a
    // new pick does not repeat the old hero's line.
    const TeamHeroes::HeroPtr hero = std::move(TargetHero);
    TargetHero = nullptr;
    TeamHeroes::PlayEditTeamVoice(hero);
}

// The panel is reset before the tutorial advances, so the next step meets the updated team.
void EditTeamWnd::UpdateEditTeamCallBack() {
    PlayVoice();
    if (m_EditTeam) m_EditTeam->ResetEditTeam();
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
}

void EditTeamWnd::UpdateSupportCallBack() {
    // The mark sits on the window itself, so it is updated even if the support page was never
    // opened.
    UpdatePrompt();
    PlayVoice();
    if (m_SupportEditWnd) m_SupportEditWnd->UpdateSupportCallBack();
}

void EditTeamWnd::UpdateEditTeamInfoCallBack() {
    if (m_EditTeam) m_EditTeam->UpdateEditTeamInfoCallBack();
}

void EditTeamWnd::ReleaseEditTeamCallBack() {
    if (m_EditTeam) m_EditTeam->ReleaseEditTeamCallBack();
}

void EditTeamWnd::AutoEditTeamCallBack(const GameCore::EditTeamSystem::Protocols::M2C_AutoEditTeam& reply) {
    if (m_EditTeam) m_EditTeam->AutoEditTeamCallBack(reply);
}

void EditTeamWnd::OpenEditTeamSelectWnd() {
    if (m_EditTeam && m_EditTeam->TeamDragObj) m_EditTeam->TeamDragObj->OpenEditTeamSelectWnd();
}

void EditTeamWnd::OpenHeroWnd(const EditOpenHeroInfo& info) {
    MainScreen::IntoChangeMask(
        [self = Ref<EditTeamWnd>(this), info] {
            if (!self) {
                // Nothing opens under the loading mask, so it goes.
                MainScreen::OutChangeMask();
                return;
            }
            // Only hidden, not destroyed: the hero window's back action needs this window again,
            // while its battle action ends it through SourceStartBattle.
            self->sceneObject().setActive(false);
            HeroWndInfo open;
            open.StartTabType = HeroWndInfo::TabType::STYLE;
            open.SelectHeroData = info.SelectHero;
            open.EditHeros = info.EditHeros;
            open.BackAction = Kit::Bound(*self, &EditTeamWnd::CloseHeroWnd);
            open.StartBattleAction = Kit::Bound(*self, &EditTeamWnd::SourceStartBattle);
            MainScreen::OpenHeroWnd(open);
        },
        ChangeMask::MaskType::LOADING, true);
}

void EditTeamWnd::CloseHeroWnd() {
    // Shown and reset first, with the mask lifted last, so the player does not see the old team.
    sceneObject().setActive(true);
    if (m_EditTeam) m_EditTeam->ResetEditTeam();
    MainScreen::OutChangeMask();
}

void EditTeamWnd::SourceStartBattle() {
    if (m_EditTeam) PlayerPrefsManager::SetSallyTeam(m_EditTeam->SelectTeam);
    DestoryWnd();
}

void EditTeamWnd::ClickHomeBtn() {
    if (TeamTabDragging()) return;
    // Held before the mask is requested and released after the home window opens, which covers the
    // whole change.
    m_HomeLock.Hold();
    // The home window opens even when this window went before the mask covered the screen.
    MainScreen::IntoChangeMask(
        [self = Ref<EditTeamWnd>(this)] {
            if (self) {
                if (self->m_EditTeam) PlayerPrefsManager::SetSallyTeam(self->m_EditTeam->SelectTeam);
                self->DestoryWnd();
            }
            MainScreen::OpenMainWnd();
            // Checked a second time because DestoryWnd has run since the first check and the Ref
            // may be empty by now.
            if (self) self->m_HomeLock.Release();
        },
        ChangeMask::MaskType::LOADING, true);
}

void EditTeamWnd::DestoryWnd() {
    // Clears the tutorial's pointer only if it is this window's, so that of another instance
    // survives.
    if (GuideWnd* guide = GuideWnd::Instance.get(); guide && guide->EditTeamWnd == this) guide->EditTeamWnd = nullptr;
    CloseVoice();
    // Dropped before the destroy, so no late team or support event reaches a window that is going
    // away.
    m_Events.Clear();
    UIHost::ReleaseAsset(Path);
    UIHost::FreeUnusedAssets();
    destroy(&sceneObject());
}
