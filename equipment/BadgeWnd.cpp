#include "equipment/BadgeWnd.h"

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/BadgeStrengthenWnd.h"
#include "equipment/CrystalResolveWnd.h"
#include "equipment/CrystalCombineWnd.h"
#include "equipment/ItemProtocolHandle.h"
#include "equipment/SourceMaterialWnd.h"
#include "equipment/style/ListPages.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ParameterDefine.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "app/Screens/MainScreen.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Guide/GuideWnd.h"

using namespace Velmo::Engine;

const std::string BadgeWnd::Path = WindowPath::InBundles("GUI/Badge/BadgeWnd");

namespace {

// Every button pressable but the current one's.
void SetTabs(const std::vector<Ref<Button>>& tabs, int32_t current) {
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->setInteractable(static_cast<int32_t>(i) != current);
}

void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}

template <class Page>
void ShowPage(const Ref<Page>& page, bool on) {
    if (page) page->sceneObject().setActive(on);
}

void BuildTabs(WindowBuilder<BadgeWnd>& b, const std::string& parent, int32_t count,
               std::vector<Ref<Button>> BadgeWnd::*list, void (BadgeWnd::*click)(int32_t)) {
    for (int32_t i = 0; i < count; ++i) {
        Button& tab = b.button(parent + "/" + std::to_string(i), nullptr);
        tab.onClick.bind(b.window(), [i, click](BadgeWnd& w) { (w.*click)(i); });
        b.append(list, tab);
    }
}

void BuildBadgeWnd(SceneObject& root) {
    using W = BadgeWnd;
    WindowBuilder<W> b(root);
    b.object("Panel");
    BuildTabs(b, "Panel/Tabs", 2, &W::Tabs, &W::ClickTabBtn);
    b.object("Panel/Tabs/1/CrystalTabLock", &W::CrystalTabLock).setActive(false);
    b.object("Panel/HelpBtn", &W::HelpBtn);
    b.object("Panel/BadgeParent", &W::BadgeParent);
    BuildTabs(b, "Panel/BadgeParent/BadgeTabs", 2, &W::BadgeTabs, &W::ClickBadgeTab);
    b.object("Panel/CrystalParent", &W::CrystalParent).setActive(false);
    BuildTabs(b, "Panel/CrystalParent/CrystalTabs", 3, &W::CrystalTabs, &W::ClickCrystalTab);
    SceneObject& badgeView = b.object("Templates/BadgeView");
    BuildBadgeView(badgeView);
    b.bind(&W::BadgeViewPrefab, *badgeView.getComponent<BadgeView>());
    SceneObject& strengthen = b.object("Templates/BadgeStrengthenWnd");
    BuildBadgeStrengthenWnd(strengthen);
    b.bind(&W::BadgeStrengthenPrefab, *strengthen.getComponent<BadgeStrengthenWnd>());
    SceneObject& crystalView = b.object("Templates/CrystalView");
    BuildCrystalView(crystalView);
    b.bind(&W::CrystalViewPrefab, *crystalView.getComponent<CrystalView>());
    SceneObject& resolve = b.object("Templates/CrystalResolveWnd");
    BuildCrystalResolveWnd(resolve);
    b.bind(&W::CrystalResolveWndPrefab, *resolve.getComponent<CrystalResolveWnd>());
    SceneObject& combine = b.object("Templates/CrystalCombineWnd");
    BuildCrystalCombineWnd(combine);
    b.bind(&W::CrystalCombineWndPrefab, *combine.getComponent<CrystalCombineWnd>());
    b.object("Templates").setActive(false);
    root.setActive(false);
}

const AssetRegistration g_Registration(BadgeWnd::Path, BuildBadgeWnd);

}  // namespace

Routine BadgeWnd::Create(Velmo::Engine::SceneObject& parent, const GameCore::HeroSystem::HeroBookSetting* heroBook, BadgeWndInfo info) {
    Routine load = WindowLoader::Load<BadgeWnd>(
        Path, &parent,
        [heroBook, info](BadgeWnd& w) {
            w.HeroBook = heroBook;
            w.BadgeWndOpenInfo = info;
        },
        [](BadgeWnd& w) { w.Initialize(); });
    co_await std::move(load);
}

bool BadgeWnd::CrystalIsOpen() {
    const auto* stages = dynamic_cast<const GameCore::StageSystem::StageBase::ICharacterStageManagerBase*>(
        GData::Find(StoreSlot::StageManager));
    const auto stageId = GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(
        GData::Settings(), GameCore::ParameterDefine::Open_Crystal_Combine_Stage_Id);
    return stageId == 0 || (stages && stages->StageIsPass(stageId));
}

void BadgeWnd::Initialize() {
    m_BadgeType = BadgeWndOpenInfo.BadgeType;
    m_TabType = BadgeWndOpenInfo.BadgeWndType;
    m_CrystalType = BadgeWndOpenInfo.CrystalType;
    SetActive(CrystalTabLock, !CrystalIsOpen());
    SetActive(HelpBtn, m_TabType == BadgeWndInfo::TabType::Badge);
    Subscribe();
    SetTab();
    SetTabArea();
    if (GuideWnd::Instance) {
        GuideTarget = this;
        GuideWnd::Instance->NextGuide();
    }
}

void BadgeWnd::SetTab() { SetTabs(Tabs, static_cast<int32_t>(m_TabType)); }

void BadgeWnd::SetTabArea() {
    const bool crystal = m_TabType == BadgeWndInfo::TabType::Crystal;
    SetActive(BadgeParent, !crystal);
    SetActive(CrystalParent, crystal);
    if (crystal) {
        SetCrystalTab();
        SetCrystalArea();
    } else {
        SetBadgeTab();
        SetBadgeArea();
    }
}

void BadgeWnd::SetBadgeTab() { SetTabs(BadgeTabs, static_cast<int32_t>(m_BadgeType)); }

void BadgeWnd::SetCrystalTab() { SetTabs(CrystalTabs, static_cast<int32_t>(m_CrystalType)); }

void BadgeWnd::Subscribe() {
    Unsubscribe();
    Ref<BadgeWnd> self(this);
    m_StrengthenSub = ItemProtocolHandle::StrengthenBadgeResponse().Subscribe([self] {
        if (self && self->m_BadgeStrengthen) self->m_BadgeStrengthen->BadgeStrengthenCallBack();
    });
    m_StrengthenErrorSub = ItemProtocolHandle::StrengthenBadgeErrorAction().Subscribe([self] {
        if (!self || !self->m_BadgeStrengthen) return;
        self->m_BadgeStrengthen->IsSendProtocol = false;
        MainScreen::OutChangeMask();
    });
    SubscribeResolve();
    SubscribeCombine();
}

void BadgeWnd::Unsubscribe() {
    if (m_StrengthenSub) ItemProtocolHandle::StrengthenBadgeResponse().Unsubscribe(m_StrengthenSub);
    if (m_StrengthenErrorSub) ItemProtocolHandle::StrengthenBadgeErrorAction().Unsubscribe(m_StrengthenErrorSub);
    m_StrengthenSub = m_StrengthenErrorSub = 0;
    UnsubscribeResolve();
    UnsubscribeCombine();
}

void BadgeWnd::SubscribeResolve() {
    Ref<BadgeWnd> self(this);
    m_ResolveSub = ItemProtocolHandle::ResolveCrystalResponse().Subscribe(
        [self](const GameCore::ItemSystem::Protocols::M2C_ResolveCrystal& protocol) {
            if (self && self->m_CrystalResolveWnd) self->m_CrystalResolveWnd->ResolveCrystalCallBack(protocol);
        });
    m_ResolveErrorSub = ItemProtocolHandle::ResolvecrystalErrorAction().Subscribe([self] {
        if (self && self->m_CrystalResolveWnd) self->m_CrystalResolveWnd->SendProtocolError();
    });
}

void BadgeWnd::UnsubscribeResolve() {
    if (m_ResolveSub) ItemProtocolHandle::ResolveCrystalResponse().Unsubscribe(m_ResolveSub);
    if (m_ResolveErrorSub) ItemProtocolHandle::ResolvecrystalErrorAction().Unsubscribe(m_ResolveErrorSub);
    m_ResolveSub = m_ResolveErrorSub = 0;
}

// ---- combine page

void BadgeWnd::SubscribeCombine() {
    UnsubscribeCombine();
    Ref<BadgeWnd> self(this);
    m_CombineSub = ItemProtocolHandle::CombinCrystalResponse().Subscribe([self](const StyleItemPtr& crystal) {
        if (self && self->m_CrystalCombineWnd) self->m_CrystalCombineWnd->CombineCrystalCallBack(crystal);
    });
    m_CombineErrorSub = ItemProtocolHandle::CombinCrystalErrorAction().Subscribe([self] {
        if (self && self->m_CrystalCombineWnd) self->m_CrystalCombineWnd->SendProtocolError();
    });
}

void BadgeWnd::UnsubscribeCombine() {
    if (m_CombineSub) ItemProtocolHandle::CombinCrystalResponse().Unsubscribe(m_CombineSub);
    if (m_CombineErrorSub) ItemProtocolHandle::CombinCrystalErrorAction().Unsubscribe(m_CombineErrorSub);
    m_CombineSub = m_CombineErrorSub = 0;
}

void BadgeWnd::SetCombineArea() {
    if (m_CrystalType != CrystalSubTab::Combine) {
        ShowPage(m_CrystalCombineWnd, false);
        return;
    }
    if (!m_CrystalCombineWnd && CrystalCombineWndPrefab && CrystalParent) {
        CrystalCombineWnd& page = sceneObject().scene()->instantiate(*CrystalCombineWndPrefab, CrystalParent.get());
        page.sceneObject().setName("CrystalCombineWnd");
        page.sceneObject().setActive(true);
        page.Initialize();
        m_CrystalCombineWnd = &page;
    }
    if (!m_CrystalCombineWnd) return;
    ShowPage(m_CrystalCombineWnd, true);
    m_CrystalCombineWnd->SetData();
}

void BadgeWnd::SetBadgeArea() {
    if (m_BadgeType != BadgeSubTab::Strengthen) {
        ShowPage(m_BadgeStrengthen, false);
    } else {
        ShowPage(m_BadgeView, false);
        if (!m_BadgeStrengthen && BadgeStrengthenPrefab && BadgeParent) {
            BadgeStrengthenWnd& page = sceneObject().scene()->instantiate(*BadgeStrengthenPrefab, BadgeParent.get());
            page.sceneObject().setName("BadgeStrengthenWnd");
            Ref<BadgeWnd> self(this);
            page.OpenSourceWndAction = [self](SourceMaterialInfo info) { if (self) self->OpenSourceWnd(info); };
            m_BadgeStrengthen = &page;
        }
        if (!m_BadgeStrengthen) return;
        ShowPage(m_BadgeStrengthen, true);
        m_BadgeStrengthen->SetData();
        return;
    }
    if (!m_BadgeView && BadgeViewPrefab && BadgeParent) {
        BadgeView& page = sceneObject().scene()->instantiate(*BadgeViewPrefab, BadgeParent.get());
        page.sceneObject().setName("BadgeView");
        m_BadgeView = &page;
    }
    if (!m_BadgeView) return;
    ShowPage(m_BadgeView, true);
    m_BadgeView->SetData();
}

void BadgeWnd::SetResolveArea() {
    if (m_CrystalType != CrystalSubTab::Resolve) {
        ShowPage(m_CrystalResolveWnd, false);
        return;
    }
    if (!m_CrystalResolveWnd && CrystalResolveWndPrefab && CrystalParent) {
        CrystalResolveWnd& page = sceneObject().scene()->instantiate(*CrystalResolveWndPrefab, CrystalParent.get());
        page.sceneObject().setName("CrystalResolveWnd");
        page.sceneObject().setActive(true);
        page.Initialize();
        m_CrystalResolveWnd = &page;
    }
    if (!m_CrystalResolveWnd) return;
    ShowPage(m_CrystalResolveWnd, true);
    m_CrystalResolveWnd->SetData();
}

void BadgeWnd::SetCrystalArea() {
    SetResolveArea();
    SetCombineArea();
    if (m_CrystalType != CrystalSubTab::View) {
        ShowPage(m_CrystalView, false);
        return;
    }
    if (!m_CrystalView && CrystalViewPrefab && CrystalParent) {
        CrystalView& page = sceneObject().scene()->instantiate(*CrystalViewPrefab, CrystalParent.get());
        page.sceneObject().setName("CrystalView");
        page.sceneObject().setActive(true);
        page.Initialize();
        m_CrystalView = &page;
    }
    if (!m_CrystalView) return;
    ShowPage(m_CrystalView, true);
    m_CrystalView->SetData();
}

void BadgeWnd::ClickTabBtn(int32_t target) {
    if (target == static_cast<int32_t>(m_TabType) || target < 0 || target > 1) return;
    const auto tab = static_cast<BadgeWndInfo::TabType>(target);
    if (tab == BadgeWndInfo::TabType::Crystal && !CrystalIsOpen()) {
        AlertWnd::Create(CrystalLockedText, 0);
        return;
    }
    m_TabType = tab;
    SetActive(HelpBtn, m_TabType == BadgeWndInfo::TabType::Badge);
    SetTab();
    SetTabArea();
}

void BadgeWnd::ClickBadgeTab(int32_t target) {
    if (target == static_cast<int32_t>(m_BadgeType) || target < 0 || target > 1) return;
    m_BadgeType = static_cast<BadgeSubTab>(target);
    SetBadgeTab();
    SetBadgeArea();
}

void BadgeWnd::ClickCrystalTab(int32_t target) {
    if (target == static_cast<int32_t>(m_CrystalType) || target < 0 || target > 2) return;
    m_CrystalType = static_cast<CrystalSubTab>(target);
    SetCrystalTab();
    SetCrystalArea();
}

void BadgeWnd::OpenSourceWnd(SourceMaterialInfo info) {
    Ref<BadgeWnd> self(this);
    Routine open = SourceMaterialWnd::Create(
        sceneObject(), [self] { if (self && self->m_BadgeStrengthen) self->m_BadgeStrengthen->SetStrengthenInfo(); }, nullptr,
        info);
    startRoutine(std::move(open));
}

void BadgeWnd::onDestroy() {
    Unsubscribe();
    if (GuideTarget == this) GuideTarget = nullptr;
}
