/*
 * Builds the window's object tree, registers the builder under Path and drives the window from
 * load to teardown. Create loads a copy, gives it its opening info and runs Initialize, which
 * fetches the pictures, may reopen the source window, applies the tab state and then starts
 * listening. A tab click changes one of three stored choices; the Set...Tab functions then repaint
 * the buttons from it and the Set...Area functions make, show or hide the pages. Server replies
 * are heard here and passed on to pages that exist. CloseWnd drops the listeners and gives the
 * assets back before it destroys the object.
 */
#include "equipment/BadgeWnd.h"

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/BadgeStrengthenWnd.h"
#include "equipment/CrystalResolveWnd.h"
#include "equipment/CrystalCombineWnd.h"
#include "equipment/CrystalWorkshopRules.h"
#include "equipment/ItemManager.h"
#include "equipment/ItemProtocolHandle.h"
#include "equipment/SourceMaterialWnd.h"
#include "equipment/style/ListPages.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "gamecore/ParameterDefine.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "app/Screens/MainScreen.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;

// Has to stay above g_Registration: objects at namespace scope in one file are initialised in
// order of definition, and the registration reads Path. The same string later serves to load the
// window and to release it.
const std::string BadgeWnd::Path = WindowPath::InBundles("GUI/Badge/BadgeWnd");

namespace {

// Every button pressable but the current one's.
void SetTabs(const std::vector<Ref<Button>>& tabs, int32_t current) {
    // The index is the enum value of the tab, so an empty ref is skipped but still takes up its
    // place. With three tabs and current 1, tabs 0 and 2 can be pressed and tab 1 cannot.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->setInteractable(static_cast<int32_t>(i) != current);
}

void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}

template <class Page>
void ShowPage(const Ref<Page>& page, bool on) {
    // Pages are made on first use, so hiding one that was not opened yet arrives here with an
    // empty ref and does nothing.
    if (page) page->sceneObject().setActive(on);
}

// One tab per picture, named for the page it opens.
void BuildTabs(WindowBuilder<BadgeWnd>& b, const std::string& parent, std::initializer_list<const char*> pictures,
               std::vector<Velmo::Engine::Ref<Button>> BadgeWnd::*list, void (BadgeWnd::*click)(int32_t)) {
    // The number names the object, is passed to the click handler and is the position in the list.
    // The handlers cast it to an enum, so the pictures must be listed in the order of the enum's
    // values.
    int32_t i = 0;
    for (const char* picture : pictures) {
        const std::string path = parent + "/" + std::to_string(i);
        b.image(path, nullptr, picture);
        Button& tab = b.button(path, nullptr);
        // Captures i by value: the click comes long after the loop has moved on, and each tab must
        // keep its own number.
        tab.onClick.bind(b.window(), [i, click](BadgeWnd& w) { (w.*click)(i); });
        b.append(list, tab);
        ++i;
    }
}

// A tab whose picture moves with the button's state, and follows its interactable flag.
ButtonImage& PictureSkin(WindowBuilder<BadgeWnd>& b, const std::string& tab, const char* picture) {
    SceneObject& o = b.part(tab);
    ButtonImage& skin = o.addComponent<ButtonImage>();
    // The button is dereferenced unchecked, so BuildTabs must have made this tab before its skin
    // is added.
    WindowBuilder<BadgeWnd>::bind(skin, &ButtonSkin::Btn, *o.getComponent<Button>());
    WindowBuilder<BadgeWnd>::bind(skin, &ButtonImage::Pic, b.image(tab + "/Pic", nullptr, picture));
    return skin;
}

void BuildBadgeWnd(SceneObject& root) {
    using W = BadgeWnd;
    WindowBuilder<W> b(root);
    b.object("Panel");
    // Both hero pictures start hidden; LoadHeroPic shows each one once its sprite, size and
    // position are set.
    b.image("Panel/HeroBody", &W::HeroBody, "").sceneObject().setActive(false);
    b.image("Panel/HeroFace", &W::HeroFace, "").sceneObject().setActive(false);
    BuildTabs(b, "Panel/Tabs", {"badge_tab_badge", "badge_tab_crystal"}, &W::Tabs, &W::ClickTabBtn);
    // Child 1 is the Crystal tab, matching TabType::Crystal = 1. Reordering the tabs means
    // changing the paths of the skin, lock and mark along with it.
    b.bind(&W::CrystalBtnImage, PictureSkin(b, "Panel/Tabs/1", "badge_tab_crystal_pic"));
    b.image("Panel/Tabs/1/CrystalTabLock", nullptr, "common_lock");
    b.object("Panel/Tabs/1/CrystalTabLock", &W::CrystalTabLock).setActive(false);
    b.image("Panel/Tabs/1/CrystalMark", nullptr, "common_red_dot");
    b.object("Panel/Tabs/1/CrystalMark", &W::CrystalMark).setActive(false);
    b.image("Panel/HelpBtn", nullptr, "common_help_btn");
    b.button("Panel/HelpBtn", &W::ClickHelpBtn);
    b.object("Panel/HelpBtn", &W::HelpBtn);
    b.image("Panel/HomeBtn", nullptr, "common_home_btn");
    b.button("Panel/HomeBtn", &W::ClickHomeBtn);
    b.object("Panel/BadgeParent", &W::BadgeParent);
    BuildTabs(b, "Panel/BadgeParent/BadgeTabs", {"badge_tab_view", "badge_tab_strengthen"}, &W::BadgeTabs,
              &W::ClickBadgeTab);
    b.object("Panel/CrystalParent", &W::CrystalParent).setActive(false);
    BuildTabs(b, "Panel/CrystalParent/CrystalTabs", {"crystal_tab_view", "crystal_tab_combine", "crystal_tab_resolve"},
              &W::CrystalTabs, &W::ClickCrystalTab);
    // Child 1 here is the combine tab, as CrystalSubTab::Combine is 1.
    b.bind(&W::CombineBtnImage, PictureSkin(b, "Panel/CrystalParent/CrystalTabs/1", "crystal_tab_combine_pic"));
    b.image("Panel/CrystalParent/CrystalTabs/1/CombineMark", nullptr, "common_red_dot");
    b.object("Panel/CrystalParent/CrystalTabs/1/CombineMark", &W::CombineMark).setActive(false);
    // The sources window is loaded into it after it shows.
    SceneObject& sources = b.holder("SourceWndParent");
    b.bind(&W::SourceWndParent, sources);
    sources.setActive(false);
    // The templates' parent hides them; each page shows as its copy is placed.
    b.bindTemplate("Templates/BadgeView", BuildBadgeView, &W::BadgeViewPrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/BadgeStrengthenWnd", BuildBadgeStrengthenWnd, &W::BadgeStrengthenPrefab)
        .sceneObject()
        .setActive(true);
    b.bindTemplate("Templates/CrystalView", BuildCrystalView, &W::CrystalViewPrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/CrystalResolveWnd", BuildCrystalResolveWnd, &W::CrystalResolveWndPrefab)
        .sceneObject()
        .setActive(true);
    b.bindTemplate("Templates/CrystalCombineWnd", BuildCrystalCombineWnd, &W::CrystalCombineWndPrefab)
        .sceneObject()
        .setActive(true);
    b.object("Templates").setActive(false);
    root.setActive(false);
}

// Built during static initialisation; nothing else in this file refers to BuildBadgeWnd, so
// without this object Path would have no builder.
const AssetRegistration g_Registration(BadgeWnd::Path, BuildBadgeWnd);

}  // namespace

Routine BadgeWnd::Create(Velmo::Engine::SceneObject& parent, const GameCore::HeroSystem::HeroBookSetting* heroBook,
                         BadgeWndInfo info) {
    // Lives in the coroutine's frame, so the loader's callback can fill it by reference across the
    // wait. It stays empty when the load brings no window, and the routine then ends quietly.
    Ref<BadgeWnd> created;
    Routine load = WindowLoader::Load<BadgeWnd>(
        Path, &parent,
        [heroBook, info](BadgeWnd& w) {
            // Stored by the first callback, since Initialize reads both the hero row and the
            // opening info.
            w.HeroBook = heroBook;
            w.BadgeWndOpenInfo = info;
        },
        [&created](BadgeWnd& w) { created = &w; });
    co_await std::move(load);
    if (!created) co_return;
    Routine init = created->Initialize();
    co_await std::move(init);
}

bool BadgeWnd::CrystalIsOpen() {
    const auto* stages = dynamic_cast<const GameCore::StageSystem::StageBase::ICharacterStageManagerBase*>(
        GData::Find(StoreSlot::StageManager));
    const auto stageId = GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(
        GData::Settings(), GameCore::ParameterDefine::Open_Crystal_Combine_Stage_Id);
    // Stage id 0 opens the tab even without a stage manager. With any other id, a missing manager
    // counts as not passed: the dynamic_cast of a null pointer is null, and the tab stays locked.
    return stageId == 0 || (stages && stages->StageIsPass(stageId));
}

namespace {

bool HasItemSource(const SourceMaterialInfo& info) {
    const auto& sources = GData::Settings().ItemSource;
    // Checked from left to right, so neither the item row nor the table is used before it is known
    // to exist.
    return info.ItemXml && sources && sources->Find(info.ItemXml->Id);
}

// A null callBack raises the mask with nothing to run behind it; Initialize uses it that way while
// it awaits the source window itself.
void LoadingMask(MainScreen::Action callBack) {
    MainScreen::IntoChangeMask(std::move(callBack), ChangeMask::MaskType::LOADING, true);
}

}  // namespace

Routine BadgeWnd::Initialize() {
    // Copied because tab clicks change the members, while the opening info stays as it was handed
    // over.
    m_BadgeType = BadgeWndOpenInfo.BadgeType;
    m_TabType = BadgeWndOpenInfo.BadgeWndType;
    m_CrystalType = BadgeWndOpenInfo.CrystalType;
    // Can still end up null when the table or the default row is missing; LoadHeroPic accepts that
    // and leaves the pictures hidden.
    if (!HeroBook && GData::Settings().HeroBook) HeroBook = GData::Settings().HeroBook->Find(DefaultHeroBook);
    // The window may be destroyed during a wait, so self is tested after each co_await before a
    // member is touched again.
    Ref<BadgeWnd> self(this);
    Routine pictures = LoadHeroPic(HeroBook);
    co_await std::move(pictures);
    if (!self) co_return;
    SetActive(CrystalTabLock, !CrystalIsOpen());
    bool sourceOpened = false;
    if (BadgeWndOpenInfo.SourceInfo && HasItemSource(*BadgeWndOpenInfo.SourceInfo) && SourceWndParent) {
        LoadingMask(nullptr);
        SourceWndParent->setActive(true);
        Routine open = SourceMaterialWnd::Create(*SourceWndParent, Kit::Bound(*this, &BadgeWnd::CloseSourceWnd),
                                                 Kit::Bound(*this, &BadgeWnd::CloseWnd), *BadgeWndOpenInfo.SourceInfo);
        co_await std::move(open);
        if (!self) co_return;
        sourceOpened = true;
    }
    SetActive(HelpBtn, m_TabType == BadgeWndInfo::TabType::Badge);
    UpdatePrompt();
    SetTab();
    SetTabArea();
    // Comes after SetTabArea, so that the opening page is already set up when the guide moves on.
    if (GuideWnd* guide = GuideWnd::Instance.get()) {
        guide->BadgeWnd = this;
        guide->NextGuide();
    }
    ListenPrompt();
    ListenReplies();
    m_HomeEscape.Push(Kit::Bound(*this, &BadgeWnd::ClickHomeBtn));
    // Pushed after the home entry, the same order as when OpenSourceWnd opens the source window
    // later on.
    if (sourceOpened) m_SourceEscape.Push(Kit::Bound(*this, &BadgeWnd::BackFromSourceWnd));
    // Cleared only now because SetBadgeArea, reached through SetTabArea, reads it to find the
    // badge to select. If it stayed set, each later visit to the strengthen page would put the
    // selection back to that badge.
    BadgeWndOpenInfo.SourceInfo.reset();
}

Routine BadgeWnd::LoadHeroPic(const GameCore::HeroSystem::HeroBookSetting* heroBook) {
    // Hidden first, so a hero without a row or with a missing file shows no picture rather than
    // the previous hero's.
    for (const Ref<Image>& picture : {HeroBody, HeroFace})
        if (picture) picture->sceneObject().setActive(false);
    if (!heroBook) co_return;
    // The id and offsets are copied before the first wait, so the row is not read again after a
    // suspension.
    const std::string id = std::to_string(heroBook->Id);
    const float bodyX = heroBook->BodyX, bodyY = heroBook->BodyY, faceX = heroBook->FaceX, faceY = heroBook->FaceY;
    const Ref<BadgeWnd> self(this);
    struct Picture {
        std::string Path, Key;
        Velmo::Engine::AssetRef<Image> BadgeWnd::*Field;
        Vector3 Position;
    };
    // The signs differ: the body negates X, the face negates Y. Offsets of 30 and 40 give (-30,
    // 40, 0) for a body and (30, -40, 0) for a face. For hero 10099 the files are
    // HeroPic/10099/10099.png and HeroPic/10099/01.png.
    const Picture pictures[] = {
        {GData::AssetBundlePath + "HeroPic/" + id + "/" + id + ".png", id, &BadgeWnd::HeroBody, {-bodyX, bodyY, 0.0f}},
        {GData::AssetBundlePath + "HeroPic/" + id + "/01.png", "01", &BadgeWnd::HeroFace, {faceX, -faceY, 0.0f}},
    };
    for (const Picture& picture : pictures) {
        auto request = UIHost::LoadAsync(picture.Path);
        WindowLoader::Waiting waiting(picture.Path);
        co_await request;
        waiting.Arrived();
        // Called before the self test and told whether the window is still there, so a picture
        // that arrives for a destroyed window passes through the loader as well.
        auto sprite = WindowLoader::Take<Sprite>(*request, picture.Path, static_cast<bool>(self));
        if (!self) co_return;
        // One missing picture does not stop the other: without a body the face is still loaded.
        if (!sprite) continue;
        // A picture loaded again took a second reference; the close gives back one per path.
        WindowLoader::Keep(LoadPaths, picture.Path, picture.Path);
        LoadHeroPics[picture.Key] = sprite;
        if (Image* image = (this->*picture.Field).get()) {
            image->sprite = sprite;
            // Has to follow the sprite, since the native size is taken from it. Showing the object
            // comes last, so it does not appear at an old size or place.
            image->setNativeSize();
            image->transform().setLocalPosition(picture.Position);
            image->sceneObject().setActive(true);
        }
    }
}

void BadgeWnd::SetTab() {
    SetTabs(Tabs, static_cast<int32_t>(m_TabType));
    // The skin is set beside the button and by the same rule as in SetTabs: not interactable while
    // its own tab is the current one.
    if (CrystalBtnImage) CrystalBtnImage->SetInteractable(m_TabType != BadgeWndInfo::TabType::Crystal);
}

// Switches the containers and refreshes just the chosen side. Pages of the other side keep their
// own active flag and disappear with their container.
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

void BadgeWnd::SetCrystalTab() {
    SetTabs(CrystalTabs, static_cast<int32_t>(m_CrystalType));
    if (CombineBtnImage) CombineBtnImage->SetInteractable(m_CrystalType != CrystalSubTab::Combine);
}

// Both marks share one answer. The cheap conditions come first, so the items are not scanned while
// hints are off or the Crystal tab is locked, and the scan stops at the first hit. Without an item
// manager the marks go off.
void BadgeWnd::UpdatePrompt() {
    bool on = false;
    if (PlayerPrefsManager::OpenPrompt() && CrystalIsOpen())
        if (const auto* items = dynamic_cast<const ItemManager*>(GData::Find(StoreSlot::ItemManager)))
            for (const auto& item : items->Datas())
                if (CrystalWorkshop::HintWithoutChoice(item, *items)) {
                    on = true;
                    break;
                }
    SetActive(CrystalMark, on);
    SetActive(CombineMark, on);
}

// The listeners here and in ListenReplies capture this directly, so m_Events must be cleared
// before the window goes; CloseWnd and onDestroy both do it.
void BadgeWnd::ListenPrompt() {
    // Before the pages' own listeners, so that a page sees the hint already refreshed.
    m_Events.Listen(ItemProtocolHandle::CombinCrystalResponse(),
                    [this](const CrystalWorkshop::ItemPtr&) { UpdatePrompt(); });
    m_Events.Listen(ItemProtocolHandle::ResolveCrystalResponse(),
                    [this](const GameCore::ItemSystem::Protocols::M2C_ResolveCrystal&) { UpdatePrompt(); });
}

// The pages' requests end with their replies; a page hears here what its reply brought.
void BadgeWnd::ListenReplies() {
    // A page exists once its tab was first chosen, so a reply that finds no page is dropped.
    m_Events.Listen(ItemProtocolHandle::StrengthenBadgeResponse(), [this] {
        if (m_BadgeStrengthen) m_BadgeStrengthen->BadgeStrengthenCallBack();
    });
    m_Events.Listen(ItemProtocolHandle::ResolveCrystalResponse(),
                    [this](const GameCore::ItemSystem::Protocols::M2C_ResolveCrystal& protocol) {
                        if (m_CrystalResolveWnd) m_CrystalResolveWnd->ResolveCrystalCallBack(protocol);
                    });
    m_Events.Listen(ItemProtocolHandle::CombinCrystalResponse(), [this](const StyleItemPtr& crystal) {
        if (m_CrystalCombineWnd) m_CrystalCombineWnd->CombineCrystalCallBack(crystal);
    });
    m_Events.Listen(ItemProtocolHandle::CombinCrystalErrorAction(), [this] {
        if (m_CrystalCombineWnd) m_CrystalCombineWnd->CombineFailed();
    });
}

// ---- combine page

void BadgeWnd::SetCombineArea() {
    if (m_CrystalType != CrystalSubTab::Combine) {
        ShowPage(m_CrystalCombineWnd, false);
        return;
    }
    if (!m_CrystalCombineWnd && CrystalCombineWndPrefab && CrystalParent) {
        CrystalCombineWnd& page = sceneObject().scene()->instantiate(*CrystalCombineWndPrefab, CrystalParent.get());
        page.sceneObject().setName("CrystalCombineWnd");
        page.sceneObject().setActive(true);
        // Initialize runs once, when the copy is made; SetData below runs on every call that shows
        // the page. Work put in the wrong one is either repeated or goes stale.
        page.Initialize();
        m_CrystalCombineWnd = &page;
    }
    if (!m_CrystalCombineWnd) return;
    ShowPage(m_CrystalCombineWnd, true);
    m_CrystalCombineWnd->SetData();
}

void BadgeWnd::SetBadgeArea() {
    // This branch hides the strengthen page and falls through to the list page at the end; the
    // other branch shows the strengthen page and returns by itself.
    if (m_BadgeType != BadgeSubTab::Strengthen) {
        ShowPage(m_BadgeStrengthen, false);
    } else {
        ShowPage(m_BadgeView, false);
        if (!m_BadgeStrengthen && BadgeStrengthenPrefab && BadgeParent) {
            BadgeStrengthenWnd& page = sceneObject().scene()->instantiate(*BadgeStrengthenPrefab, BadgeParent.get());
            page.sceneObject().setName("BadgeStrengthenWnd");
            page.OpenSourceWndAction = Kit::Bound(*this, &BadgeWnd::OpenSourceWnd);
            m_BadgeStrengthen = &page;
        }
        if (!m_BadgeStrengthen) return;
        // Coming back from a battle, the badge is looked up by its unique id and has to be in
        // NowBadge before SetData runs. If the player no longer holds it, NowBadge is left as it
        // was.
        if (const auto& source = BadgeWndOpenInfo.SourceInfo;
            source && source->SourceOpenType == SourceMaterialInfo::SourceType::STRENGTHEN_BADGE)
            if (auto* items = dynamic_cast<ItemManager*>(GData::Find(StoreSlot::ItemManager)))
                if (auto badge = items->GetItem(source->BadgeUID)) m_BadgeStrengthen->NowBadge = badge;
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
    // Both calls run for every sub-tab, as each hides its page when it is not the chosen one. For
    // Combine, the resolve page is hidden, the combine page shown, and the list page hidden below.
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
    // Drops a repeat of the current tab and any number outside the enum, so the cast below yields
    // a real tab.
    if (target == static_cast<int32_t>(m_TabType) || target < 0 || target > 1) return;
    const auto tab = static_cast<BadgeWndInfo::TabType>(target);
    // Refused before m_TabType changes, so a locked click shows the message and leaves the window
    // as it was.
    if (tab == BadgeWndInfo::TabType::Crystal && !CrystalIsOpen()) {
        AlertWnd::Create(CrystalLockedText, 0);
        return;
    }
    // Stored first, because the help button, SetTab and SetTabArea below all read it.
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
    // Three sub-tabs here, so 2 is still valid, unlike in ClickBadgeTab.
    if (target == static_cast<int32_t>(m_CrystalType) || target < 0 || target > 2) return;
    m_CrystalType = static_cast<CrystalSubTab>(target);
    SetCrystalTab();
    SetCrystalArea();
}

void BadgeWnd::ClickHelpBtn() {
    if (m_TabType != BadgeWndInfo::TabType::Badge) return;
    HelpWndInfo info;
    info.DispersionGroup = GameCore::GuideSystem::DispersionGroup::Badge;
    info.OpenPage = 0;
    info.CanChangePage = false;
    info.OpenLeftArrow = false;
    info.ShowPage = false;
    MainScreen::OpenHelpWnd(info);
}

void BadgeWnd::ClickHomeBtn() {
    // A second tap or back key while the mask comes would open home twice.
    if (m_Leaving) return;
    m_Leaving = true;
    // Held until the close step inside leave releases it, just before the window is destroyed.
    m_LeaveLock.Hold();
    // Home opens even when this window went meanwhile; its lock went with it.
    auto leave = [close = Kit::Bound(*this, [](BadgeWnd& w) {
                      w.m_LeaveLock.Release();
                      w.CloseWnd();
                  })]() mutable {
        close();
        MainScreen::OpenMainWnd();
    };
    // Without a router no mask comes to run it, and the back key would stay locked.
    if (MainScreen::Instance())
        LoadingMask(leave);
    else
        leave();
}

// Listeners go first, so that no reply reaches a window being taken down. The escape entries are
// left to onDestroy.
void BadgeWnd::CloseWnd() {
    m_Events.Clear();
    ReleaseResource();
    destroy(&sceneObject());
}

void BadgeWnd::ReleaseResource() {
    UIHost::ReleaseAsset(Path);
    // One release per distinct path, which matches the single reference LoadHeroPic keeps for
    // each.
    for (const auto& [path, _] : LoadPaths) UIHost::ReleaseAsset(path);
    // Emptied before FreeUnusedAssets, so that these maps no longer hold the sprites when it runs.
    LoadHeroPics.clear();
    LoadPaths.clear();
    UIHost::FreeUnusedAssets();
}

void BadgeWnd::OpenSourceWnd(SourceMaterialInfo info) {
    // A pushed escape entry doubles as the sign that the source window is open or on its way, so a
    // second tap is ignored.
    if (!HasItemSource(info) || !SourceWndParent || m_SourceEscape.Pushed()) return;
    SourceWndParent->setActive(true);
    // SetBadgeArea tests for this type when the window is opened again; with another one the badge
    // would not be selected.
    info.SourceOpenType = SourceMaterialInfo::SourceType::STRENGTHEN_BADGE;
    // The badge leads the strengthen page back to it after a battle from the source window.
    if (info.BadgeUID.IsEmpty() && m_BadgeStrengthen && m_BadgeStrengthen->NowBadge)
        info.BadgeUID = m_BadgeStrengthen->NowBadge->UniqueId;
    // The action takes its own copy of info, as it runs later, behind the mask, when this call has
    // long returned.
    LoadingMask(Kit::Bound(*this, [info](BadgeWnd& w) {
        if (!w.SourceWndParent) return;
        Routine open = SourceMaterialWnd::Create(*w.SourceWndParent, Kit::Bound(w, &BadgeWnd::CloseSourceWnd),
                                                 Kit::Bound(w, &BadgeWnd::CloseWnd), info);
        w.startRoutine(std::move(open));
    }));
    // Pushed at once rather than after the load, so the test at the top already holds while the
    // mask is coming.
    m_SourceEscape.Push(Kit::Bound(*this, &BadgeWnd::BackFromSourceWnd));
}

void BadgeWnd::CloseSourceWnd() {
    SetActive(SourceWndParent, false);
    // Refreshed because the costs were worked out before the source window was opened.
    if (m_BadgeStrengthen) m_BadgeStrengthen->SetStrengthenInfo();
    // Also lets OpenSourceWnd work again, since it refuses while this entry is pushed.
    m_SourceEscape.Remove();
}

void BadgeWnd::BackFromSourceWnd() {
    SourceMaterialWnd* wnd = SourceWndParent ? SourceWndParent->getComponentInChildren<SourceMaterialWnd>(true) : nullptr;
    // The window may not be there yet when the back key is pressed during the load; the holder is
    // then closed directly, which also removes the entry.
    if (wnd)
        wnd->ClickBackBtn();
    else
        CloseSourceWnd();
}

// Covers a window destroyed without CloseWnd too. After CloseWnd the listeners are cleared a
// second time, and the source entry is removed whether or not it was pushed.
void BadgeWnd::onDestroy() {
    m_Events.Clear();
    m_SourceEscape.Remove();
    m_HomeEscape.Remove();
}
