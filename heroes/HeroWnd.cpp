/*
 * Shows either the list of heroes or one hero's detail, whose five tab panels are made on first
 * use and then kept. Create loads the window and runs SetData, which picks hero, tab and style,
 * shows them and at last subscribes to the server's replies. A later change of hero goes through
 * ShowHeroAfterMask to WaitHeroLoad, which fills header, tab and pictures behind the change mask.
 * NowHero, IsStyleA and NowTabType are the state the panels are fed from, and a reply refreshes
 * the window before the panel's callback runs. Back-key entries and a lock follow what is on
 * screen, and CloseWnd gives back the loaded assets.
 */
#include "heroes/HeroWnd.h"

#include <algorithm>

#include "app/Assets/AssetLoader.h"
#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "core/Text/Format.h"
#include "core/Utilities/Probability.h"
#include "equipment/SourceMaterialWnd.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "heroes/ExceedInfo.h"
#include "heroes/HeroAddExpWnd.h"
#include "heroes/HeroAttributeWnd.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroProtocolHandle.h"
#include "heroes/HeroSD.h"
#include "heroes/HeroRankupWnd.h"
#include "heroes/HeroSelectList.h"
#include "heroes/HeroStrengthenSkillWnd.h"
#include "heroes/ShowHeroPic.h"
#include "heroes/StyleInfoWnd.h"
#include "equipment/style/HeroStyleWnd.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Kit/PictureButton.h"
#include "ui/UIHost.h"
#include "ui/Widgets/LongPressEvent.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::HeroBookSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::VoiceSetting;

// Must stay above g_Registration, which reads it during static initialisation: within one source
// file such objects are built in the order they are defined.
const std::string HeroWnd::Path = WindowPath::InBundles("GUI/Hero/HeroWnd");

// The functions fill ScreenActions by position, so their order has to follow the order of its
// fields: mask in, mask out, main window, help, alert.
HeroWnd::ScreenActions HeroWnd::ShellScreen() {
    return {
        [](Action action) { MainScreen::IntoChangeMask(std::move(action), ChangeMask::MaskType::LOADING, true); },
        [] { MainScreen::OutChangeMask(); },
        [] { MainScreen::OpenMainWnd(); },
        [](const HelpWndInfo& info) { MainScreen::OpenHelpWnd(info); },
        [](uint32_t text) { AlertWnd::Create(text, 0u); },
    };
}
// Can be replaced as a whole or in part. The callers test each entry before use; with no
// IntoChangeMask the action it would have carried runs at once.
HeroWnd::ScreenActions HeroWnd::Screen = HeroWnd::ShellScreen();
// Can be replaced too. An empty function or a null load makes LoadSprite end without a picture.
HeroWnd::PictureLoad HeroWnd::PictureLoader = [](const std::string& path) {
    return AssetLoader::LoadAsync<Sprite>(path);
};

namespace {

// One constant for both the state added to the animator and the play call in ClickHero, since the
// two names must match.
constexpr const char* TouchState = "touch 0";

// Indexed by the value of TabType in OpenPanel, so the order is fixed: 0 attributes, 1 style, 2
// skill, 3 experience, 4 rank-up. The numbered objects under Tabs and TabPics follow the same
// order.
constexpr const char* PanelNames[HeroWnd::TabCount] = {"HeroAttributeWnd", "HeroStyleWnd", "HeroStrengthenSkillWnd",
                                                       "HeroAddExpWnd", "HeroRankupWnd"};

// Lays out the window once and binds each part to its field. What depends on the hero, such as
// marks, stars and locks, starts hidden and is switched on by SetData and the update methods.
void BuildHeroWnd(SceneObject& root) {
    WindowBuilder<HeroWnd> b(root);
    HeroWnd& w = b.window();
    w.RankAtlas = Atlases::Named("HeroRankAtlas", Atlases::RankWords());
    w.ElementAtlas = Atlases::Named("HeroElementAtlas", Atlases::ElementWords());
    // The style icons take a tap and a press.
    w.StyleAtlas = Atlases::Named("HeroStyleAtlas", Atlases::StyleWords(), {80.0f, 80.0f});
    w.ClickStyleSound = std::make_shared<AudioClip>("ClickStyle", 0.2f);
    b.object("Panel");
    // The window's backdrop, behind the list and the detail.
    b.image("Panel/Background", nullptr, "hero_bg");
    b.fill("Panel/Background");
    b.object("Panel/SelectAdventurerPart", &HeroWnd::SelectAdventurerPart);
    SceneObject& detail = b.object("Panel/AdventurerDataPart", &HeroWnd::AdventurerDataPart);
    const std::string d = "Panel/AdventurerDataPart/";
    b.object(d + "BaseBackground", &HeroWnd::BaseBackground);
    // The tween is left off here so that it does not run by itself; OpenPanel hands it to the
    // style panel, which gets it with each SetData.
    b.add<Velmo::UI::TweenPosition>(d + "BaseBackground", &HeroWnd::BaseBackgroundTweenP).setEnabled(false);
    b.object(d + "HeroObj", &HeroWnd::HeroObj);
    b.add<Animator>(d + "HeroObj", &HeroWnd::HeroAnimator)
        .addState({.name = TouchState, .length = 0.5f, .loop = false, .events = {}});
    // Drawn until the hero's own picture has loaded.
    b.image(d + "HeroObj/HeroPic", &HeroWnd::HeroPic, "hero_pic_placeholder");
    b.image(d + "HeroObj/HeroFace", &HeroWnd::HeroFace);
    b.button(d + "HeroObj/HeroPic", &HeroWnd::ClickHero);
    SceneObject& sd = b.object(d + "HeroObj/HeroSD");
    HeroSD& figure = sd.addComponent<HeroSD>();
    b.bind(&HeroWnd::m_HeroSD, figure);
    b.bind(figure, &HeroSD::m_HeroSDPic, sd.addComponent<Image>());
    b.label(d + "Info/HeroName", &HeroWnd::HeroName);
    b.label(d + "Info/HeroLevel", &HeroWnd::HeroLevel);
    // Off for the same reason; the experience panel receives it together with the level label.
    b.add<Velmo::UI::TweenScale>(d + "Info/HeroLevel", &HeroWnd::LevelupTweenScale).setEnabled(false);
    b.image(d + "Info/Rank", &HeroWnd::Rank);
    b.image(d + "Info/ElementPic", &HeroWnd::ElementPic);
    b.image(d + "Info/Exceed", nullptr, "hero_exceed_bg");
    b.button(d + "Info/Exceed", &HeroWnd::OpenExceedInfo);
    for (int i = 0; i < 5; ++i) {
        // Appended from 0 to 4, because UpdateHeroInfo lights the stars whose index is below the
        // hero's ExceedTimes.
        SceneObject& star = b.image(d + "Info/Exceed/" + std::to_string(i), nullptr, "hero_exceed_star").sceneObject();
        star.setActive(false);
        b.append(&HeroWnd::ExceedPics, star);
    }
    b.object(d + "StyleParent", &HeroWnd::StyleParent);
    // The two icons side by side in the top right, each at its sprite's size.
    b.image(d + "StyleParent/StyleA", &HeroWnd::StyleA).transform().setLocalPosition({440.0f, 200.0f, 0.0f});
    b.image(d + "StyleParent/StyleB", &HeroWnd::StyleB).transform().setLocalPosition({540.0f, 200.0f, 0.0f});
    for (int i = 0; i < 2; ++i) {
        SceneObject& mark =
            b.image(d + "StyleParent/SelectStylePic/" + std::to_string(i), nullptr, "hero_style_select").sceneObject();
        // Mark 0 belongs to style A and mark 1 to style B; the code that switches them relies on
        // this order.
        mark.setActive(i == 0);
        b.append(&HeroWnd::SelectStylePic, mark);
    }
    b.object(d + "ArrowArea", &HeroWnd::ArrowArea);
    Kit::PictureButton(b, d + "ArrowArea/NextBtn", &HeroWnd::NextHero, "common_arrow_right");
    Kit::PictureButton(b, d + "ArrowArea/PreviousBtn", &HeroWnd::PreviousHero, "common_arrow_left");
    Kit::PictureButton(b, d + "ShowHeroBtn", &HeroWnd::ShowHero, "hero_show_pic_btn");
    // The path is that of the button just built, so the field gets the button's own object and
    // SelectEquip can hide it.
    b.bind(&HeroWnd::ShowHeroBtn, b.object(d + "ShowHeroBtn"));
    Kit::PictureButton(b, d + "BackBtn", &HeroWnd::ClickBackBtn, "common_btn_back");
    b.bind(&HeroWnd::BackBtn, b.object(d + "BackBtn"));
    Kit::PictureButton(b, d + "HomeBtn", &HeroWnd::ClickHomeBtn, "common_btn_home");
    Kit::PictureButton(b, d + "HelpBtn", &HeroWnd::OpenHelpWnd, "common_btn_help");
    for (int32_t tab = 0; tab < static_cast<int32_t>(HeroWnd::TabCount); ++tab) {
        b.image(d + "Tabs/" + std::to_string(tab), nullptr, "hero_tab_" + std::to_string(tab));
        Button& button = b.button(d + "Tabs/" + std::to_string(tab), nullptr);
        // The tab number is captured by value, because the click comes long after the loop has
        // ended. Appending in the same order makes Tabs[i] the button of tab i, which
        // SetTabButtons depends on.
        button.onClick.bind(b.window(), [tab](HeroWnd& w) { w.ClickTabBtn(tab); });
        b.append(&HeroWnd::Tabs, button);
    }
    // Picture buttons exist for tabs 1 to 4; the attribute tab, number 0, is reached through the
    // tab strip alone.
    const std::pair<int, AssetRef<Button> HeroWnd::*> pictures[] = {{1, &HeroWnd::EquipBtnImage},
                                                                    {2, &HeroWnd::SkillBtnImage},
                                                                    {3, &HeroWnd::LevelBtnImage},
                                                                    {4, &HeroWnd::RankupBtnImage}};
    for (const auto& [tab, field] : pictures) {
        b.image(d + "TabPics/" + std::to_string(tab), nullptr, "hero_tab_pic_" + std::to_string(tab));
        Button& button = b.button(d + "TabPics/" + std::to_string(tab), nullptr, field);
        button.onClick.bind(b.window(), [tab](HeroWnd& w) { w.ClickTabBtn(tab); });
    }
    const std::pair<const char*, AssetRef<SceneObject> HeroWnd::*> dots[] = {{"Tabs/1/EquipMark", &HeroWnd::EquipMark},
                                                                             {"Tabs/2/SkillMark", &HeroWnd::SkillMark},
                                                                             {"Tabs/3/LevelMark", &HeroWnd::LevelMark},
                                                                             {"Tabs/4/RankupMark", &HeroWnd::RankupMark}};
    for (const auto& [path, field] : dots) {
        SceneObject& dot = b.image(d + path, nullptr, "common_red_dot").sceneObject();
        b.bind(field, dot);
        // UpdatePrompt decides later which dots show.
        dot.setActive(false);
    }
    b.image(d + "Tabs/2/SkillLevelUpLock", nullptr, "common_lock");
    // The second call with the same path binds the lock's object to its field; SetData shows it
    // while the tab's stage has not been passed.
    b.object(d + "Tabs/2/SkillLevelUpLock", &HeroWnd::SkillLevelUpLock).setActive(false);
    b.image(d + "Tabs/4/HeroRankUpLock", nullptr, "common_lock");
    b.object(d + "Tabs/4/HeroRankUpLock", &HeroWnd::HeroRankUpLock).setActive(false);
    b.object(d + "ExceedInfoPart", &HeroWnd::ExceedInfoPart);
    b.object("Panel/ShowHeroPicPart", &HeroWnd::ShowHeroPicPart);
    // The sources window is loaded into it after it shows.
    SceneObject& sources = b.holder("Panel/SourceWndParent");
    b.bind(&HeroWnd::SourceWndParent, sources);
    sources.setActive(false);
    // WaitHeroLoad shows the detail, so a window opened on the list does not flash an empty hero.
    detail.setActive(false);
    b.bindTemplate("HeroSelectList", BuildHeroSelectList, &HeroWnd::HeroSelectListPrefab);
    // The hidden parent keeps the templates below it off the screen; the copies made from them get
    // visible parents and are activated there.
    b.object("Templates").setActive(false);
    b.bindTemplate("Templates/HeroAttributeWnd", BuildHeroAttributeWnd, &HeroWnd::HeroAttributeWndPrefab);
    b.bindTemplate("Templates/HeroStrengthenSkillWnd", BuildHeroStrengthenSkillWnd,
                   &HeroWnd::HeroStrengthenSkillWndPrefab);
    b.bindTemplate("Templates/HeroAddExpWnd", BuildHeroAddExpWnd, &HeroWnd::HeroAddExpWndPrefab);
    b.bindTemplate("Templates/HeroRankupWnd", BuildHeroRankupWnd, &HeroWnd::HeroRankupWndPrefab);
    // Its layout leaves its root shown; so does the template.
    b.bindTemplate("Templates/HeroStyleWnd", BuildHeroStyleWnd, &HeroWnd::HeroStyleWndPrefab).sceneObject().setActive(true);
    b.bindTemplate("Templates/ExceedInfo", BuildExceedInfo, &HeroWnd::ExceedInfoPrefab);
    b.bindTemplate("Templates/ShowHeroPic", BuildShowHeroPic, &HeroWnd::ShowHeroPicPrefab);
    b.bindTemplate("Templates/StyleInfoWnd", BuildStyleInfoWnd, &HeroWnd::StyleInfoWndPrefab);
    root.setActive(false);
}

// Building this object at start-up ties the path to its builder, so the layout can be found when
// Create asks for the path.
const AssetRegistration g_Registration(HeroWnd::Path, BuildHeroWnd);

// Gives null for a missing hero, a table that is not there or an unknown id, and so also serves
// the callers as the test whether a hero can be shown.
const HeroSetting* HeroRow(const HeroWnd::HeroPtr& hero) {
    const auto& table = GData::Settings().Hero;
    return hero && table ? table->Find(hero->HeroId) : nullptr;
}

// Goes from the hero's row to the book row through SubGroupID, so heroes of one sub-group share a
// book row, and with it the pictures, which are cached by the book's id.
const HeroBookSetting* BookRow(const HeroWnd::HeroPtr& hero) {
    const HeroSetting* row = HeroRow(hero);
    const auto& table = GData::Settings().HeroBook;
    return row && table ? table->Find(row->SubGroupID) : nullptr;
}

// The parameter holds the id of the stage that opens the system. With 0 there is no condition and
// it is open; with 12, say, it opens once stage 12 has been passed.
bool SystemIsOpen(GameCore::ParameterDefine define) {
    const auto stage = GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(GData::Settings(), define);
    if (stage == 0) return true;
    const auto* stages = dynamic_cast<const GameCore::StageSystem::StageBase::CharacterStageManagerBase*>(
        GData::Find(StoreSlot::StageManager));
    // Without a stage manager the cast yields null and the system counts as closed.
    return stages && stages->StageIsPass(stage);
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

Routine HeroWnd::Create(SceneObject& parent, HeroWndInfo info) {
    Ref<HeroWnd> wnd;
    // The callback writes into a local of this coroutine. That holds because the coroutine stays
    // suspended, with its locals alive, until the load has ended.
    Routine load = WindowLoader::Load<HeroWnd>(Path, &parent, nullptr, [&wnd](HeroWnd& w) { wnd = &w; });
    co_await std::move(load);
    // A load that brought no window ends the opening quietly.
    if (!wnd) co_return;
    // The opening runs on the window, so it stops with it; the opener waits for its end.
    RoutineHandle opening = wnd->startRoutine(wnd->SetData(std::move(info)));
    co_await opening;
}

bool HeroWnd::HeroRankUpIsOpen() { return SystemIsOpen(GameCore::ParameterDefine::Open_Hero_Rank_Up_Stage_Id); }
bool HeroWnd::SkillLevelUpIsOpen() { return SystemIsOpen(GameCore::ParameterDefine::Open_Skill_Level_Up_Stage_Id); }

// Runs as a routine with waits in it: the hero's pictures first, then perhaps the sources window.
// Replies are subscribed to after both, so code that must react to a reply during the opening
// cannot count on them.
Routine HeroWnd::SetData(HeroWndInfo info) {
    HeroWndOpenInfo = std::move(info);
    // The opener hands over a pointer to const while the window keeps a mutable one. The cast
    // shares the same object and makes no copy.
    NowHero =
        std::const_pointer_cast<GameCore::HeroSystem::Protocols::Structure::HeroData>(HeroWndOpenInfo.SelectHeroData);
    NowTabType = HeroWndOpenInfo.StartTabType;
    SetActive(HeroRankUpLock, !HeroRankUpIsOpen());
    SetActive(SkillLevelUpLock, !SkillLevelUpIsOpen());
    // Turns empty when the window is destroyed. It has to be tested after each wait, before a
    // member is touched.
    Ref<HeroWnd> self(this);
    const std::pair<const char*, bool> presses[] = {{"StyleA", true}, {"StyleB", false}};
    for (const auto& [name, isA] : presses) {
        Image* icon = isA ? StyleA.get() : StyleB.get();
        if (!icon) continue;
        auto* press = icon->sceneObject().getComponent<LongPressEvent>();
        // An existing press component is used again, so the icon does not end up with two that
        // both answer a tap.
        if (!press) press = &icon->sceneObject().addComponent<LongPressEvent>();
        const bool styleA = isA;
        press->ClickAction = Kit::Bound(*this, [styleA](HeroWnd& w) { w.ClickStyle(styleA); });
        press->LongPressAction = Kit::Bound(*this, [styleA](HeroWnd& w) { w.LongPressStyle(styleA); });
    }
    SetTabButtons();
    // A source entry brings the window back to where the sources were opened: its hero, its style,
    // and the skill or rank-up tab. If the store no longer has that hero, the hero and tab given
    // by the opener stay.
    if (const auto& source = HeroWndOpenInfo.SourceInfo)
        if (auto hero = GData::Get<HeroManager>().GetHero(source->HeroUID)) {
            NowHero = hero;
            if (source->SourceOpenType == SourceMaterialInfo::SourceType::HERO_SKILL) NowTabType = TabType::SKILL;
            if (source->SourceOpenType == SourceMaterialInfo::SourceType::HERO_RANKUP) NowTabType = TabType::RANKUP;
            IsStyleA = source->IsStyleA;
        }
    // Has to come before the list can open: OpenSelectWnd moves the guide on, and by then the
    // guide must know this window.
    CheckGuide();
    if (NowHero) {
        // While a hero is shown the back key does what the back button does. OpenSelectWnd puts
        // the way home in this same entry when the list comes up.
        m_Escape.Push(Kit::Bound(*this, &HeroWnd::ClickBackBtn));
        RefreshHeroList();
        Routine show = WaitHeroLoad();
        co_await std::move(show);
    } else {
        OpenSelectWnd();
    }
    if (!self) co_return;
    if (HeroWndOpenInfo.SourceInfo && HeroWndOpenInfo.CanOpenSourceWnd) {
        // Copied before the reset below, which would destroy the value that the entry holds.
        const SourceMaterialInfo source = *HeroWndOpenInfo.SourceInfo;
        // Used up here, so a later visit to the skill tab does not jump to the old skill again.
        HeroWndOpenInfo.SourceInfo.reset();
        if (HasItemSource(source) && SourceWndParent) {
            // Just raises the mask, with nothing to run behind it, because the sources window is
            // opened and awaited directly below.
            if (Screen.IntoChangeMask) Screen.IntoChangeMask([] {});
            SourceWndParent->setActive(true);
            Routine open = SourceMaterialWnd::Create(*SourceWndParent, Kit::Bound(*this, &HeroWnd::CloseSourceWnd),
                                                     Kit::Bound(*this, &HeroWnd::SourceStartBattle), source);
            co_await std::move(open);
            if (!self) co_return;
            // Pushed once the sources window is there, after the entries made by showing the hero,
            // so that the back key closes the sources first.
            m_SourceEscape.Push(Kit::Bound(*this, &HeroWnd::CloseSourceWnd));
        }
    }
    ListenToReplies();
}

void HeroWnd::ListenToReplies() {
    // Dropping the old subscriptions first keeps a second call from answering each reply twice.
    // The handlers capture a bare this, so they must be gone before the window is.
    m_Events.Clear();

    using H = HeroProtocolHandle;
    // The window is brought up to date first; the panel's callback then finds the new hero, marks
    // and header. The other replies keep the same order.
    m_Events.Listen(H::HeroStrengthenSkillAction, [this](uint32_t skillGroup) {
        RefreshAfterReply(true, true, true);
        if (SkillWnd) SkillWnd->SkillLevelUpCallback(skillGroup);
    });
    m_Events.Listen(H::HeroAddExpAction, [this] {
        RefreshAfterReply(true, true, true);
        if (AddExpWnd) AddExpWnd->HeroAddExpCallback();
    });
    m_Events.Listen(H::HeroRankupAction, [this] {
        RefreshAfterReply(true, true, true);
        if (RankupWnd) RankupWnd->HeroRankupCallback();
    });
    // The favour reply names its hero itself. The store's object with that id is taken, not the
    // one in the reply, so there is no need to read it again in RefreshAfterReply; the marks are
    // left as they are.
    m_Events.Listen(H::AddFavorabilityAction, [this](const GameCore::HeroSystem::Protocols::M2C_AddFavorability& reply) {
        if (reply.UpdateHero)
            if (auto hero = GData::Get<HeroManager>().GetHero(reply.UpdateHero->UniqueId)) NowHero = hero;
        RefreshAfterReply(false, false, true);
        if (AttributeWnd) AttributeWnd->AddFavorabilityBack(reply);
    });
    using StyleCallBack = void (HeroStyleWnd::*)();
    // Pairs each equipment reply with the style panel's method for it, so one handler serves all
    // five. A further reply of this kind needs just another row.
    const std::pair<H::Event<>*, StyleCallBack> equipReplies[] = {
        {&H::HeroChangeBadgeAction, &HeroStyleWnd::ChangeBadgeCallBack},
        {&H::HeroUnloadBadgeAction, &HeroStyleWnd::UnloadBadgeCallBack},
        {&H::HeroUpdateCrystalAction, &HeroStyleWnd::UpdateCrystalCallBack},
        {&H::HeroUnloadAllEquipAction, &HeroStyleWnd::HeroUnloadAllEquipCallBack},
        {&H::HeroAutoEquipAction, &HeroStyleWnd::HeroAutoEquipCallBack}};
    // These replies redraw the marks but not the header. The method pointer is copied into the
    // handler, as the table is local and gone when a reply comes.
    for (const auto& [event, callBack] : equipReplies)
        m_Events.Listen(*event, [this, callBack = callBack] {
            RefreshAfterReply(false, true, false);
            if (StyleWnd) (StyleWnd.get()->*callBack)();
        });
}

// With reread, NowHero is replaced by the store's present object of the same id, or kept if the
// store has none. The list is rebuilt in each case, because its entries hold hero pointers as
// well.
void HeroWnd::RefreshAfterReply(bool reread, bool marks, bool header) {
    if (reread && NowHero)
        if (auto hero = GData::Get<HeroManager>().GetHero(NowHero->UniqueId)) NowHero = hero;
    if (marks) UpdatePrompt();
    RefreshHeroList();
    if (header) UpdateHeroInfo();
}

// Builds the sequence that the arrows walk through. With EditHeros it is exactly those heroes in
// the given order, less the ones missing from the store; otherwise it follows the filter and order
// stored by the hero list.
void HeroWnd::RefreshHeroList() {
    AllHeros.clear();
    if (!HeroWndOpenInfo.EditHeros.empty()) {
        const HeroManager& store = GData::Get<HeroManager>();
        for (const auto& edit : HeroWndOpenInfo.EditHeros)
            if (edit)
                if (auto hero = store.GetHero(edit->UniqueId)) AllHeros.emplace_back(hero, true);
        return;
    }
    // With nothing stored, a default selection is used.
    HeroSelectInfo info = HeroSelectList::LoadStored().value_or(HeroSelectInfo{});
    const auto special = std::find(info.StyleSelect.begin(), info.StyleSelect.end(),
                                   static_cast<int32_t>(GameCore::BattleSystem::StyleType::SPECIAL));
    // Taken out of the local copy alone; the stored selection keeps it.
    if (special != info.StyleSelect.end()) info.StyleSelect.erase(special);
    AllHeros = HeroSelectList::Order(info, false);
}

// Shows NowHero in the detail. Header, tab and pictures are filled anew just when the book row
// differs from the one shown last; coming back to the same one merely switches the detail on and
// lifts the mask.
Routine HeroWnd::WaitHeroLoad() {
    const HeroBookSetting* book = BookRow(NowHero);
    if (!book) {
        EndHeroLoad();
        co_return;
    }
    // Counts the showings under way. If a second starts before the first has ended the count is 2;
    // the first end brings it to 1 and the lock stays, the second brings it to 0 and frees the
    // back key.
    ++m_HeroLoads;
    m_ShowingLock.Hold();
    bool refresh = false;
    if (!HeroBook || HeroBook->Id != book->Id) {
        // The voice belongs to the hero being left, so it is stopped before the book row changes.
        StopVoice();
        HeroBook = book;
        refresh = true;
    }
    SetActive(SelectAdventurerPart, false);
    SetActive(AdventurerDataPart, true);
    if (refresh) {
        // Texts, marks and tab are filled before the wait for the pictures, so they are in place
        // when the mask lifts.
        UpdateHeroInfo();
        UpdatePrompt();
        SetTabArea();
        Ref<HeroWnd> self(this);
        Routine pictures = LoadHeroPicAsync(book, "01");
        co_await std::move(pictures);
        // The window has gone during the load, and its counter and lock with it, so nothing is
        // left to tidy up.
        if (!self) co_return;
        HeroClickVoices = GData::Get<HeroManager>().GetHeroClickVoices(NowHero, HeroBook, GData::ServerTime());
    }
    // Reached after the pictures, which keeps the mask up while they load. It is also reached when
    // nothing was refreshed, since ShowHeroAfterMask raises the mask for that case too.
    if (Screen.OutChangeMask) Screen.OutChangeMask();
    // With EditHeros there is no list to go back to, and the back key keeps the entry that closes
    // the window.
    if (HeroWndOpenInfo.EditHeros.empty()) PushWayToList();
    EndHeroLoad();
}

void HeroWnd::EndHeroLoad() {
    // The test keeps the count from going below zero when a showing ends before it was counted, as
    // one without a book row does.
    if (m_HeroLoads > 0) --m_HeroLoads;
    if (m_HeroLoads == 0) m_ShowingLock.Release();
}

void HeroWnd::onDisable() {
    // A hidden window's routines stop, so no showing will end to let the back key go.
    if (sceneObject().activeInHierarchy()) return;
    // Drops all the counted showings at once. Left standing, the count would keep the lock held
    // after the next showing had ended.
    m_HeroLoads = 0;
    m_ShowingLock.Release();
}

// Adds one more entry for each showing, all leading to the list; OpenSelectWnd clears the pile
// when the window has no BackAction.
void HeroWnd::PushWayToList() { m_WaysToList.emplace_back().Push(Kit::Bound(*this, &HeroWnd::OpenSelectWnd)); }

// The lock is taken before the mask starts to close, so the back key cannot act between the tap
// and the showing. EndHeroLoad lets it go at the end of the routine started here.
void HeroWnd::ShowHeroAfterMask() {
    // Has to come before the lock and the mask: WaitHeroLoad returns early without a book row and
    // would leave the mask up.
    if (!BookRow(NowHero)) return;
    m_ShowingLock.Hold();
    auto show = Kit::Bound(*this, [](HeroWnd& w) { w.startRoutine(w.WaitHeroLoad()); });
    if (Screen.IntoChangeMask)
        Screen.IntoChangeMask(show);
    else
        show();
}

// Steps forward through AllHeros and wraps round: with three heroes, index 2 leads to index 0. The
// chosen style is kept, unlike when another hero is picked from the list.
void HeroWnd::NextHero() {
    if (!NowHero) return;
    // Compared by id and not by pointer, because a reply can have replaced NowHero with a
    // different object for the same hero.
    const auto it = std::find_if(AllHeros.begin(), AllHeros.end(),
                                 [&](const HeroInfo& e) { return e.Hero && e.Hero->UniqueId == NowHero->UniqueId; });
    // A hero that the stored filter leaves out has no place in the sequence, so the arrows do
    // nothing.
    if (it == AllHeros.end()) return;
    const auto next = std::next(it) == AllHeros.end() ? AllHeros.begin() : std::next(it);
    if (!next->Hero) return;
    NowHero = next->Hero;
    // The open experience panel hears of the change before the showing starts, because OpenPanel
    // does not send its pending items when the tab stays the same.
    if (AddExpWnd && AddExpWnd->sceneObject().activeSelf()) AddExpWnd->ArrowChangeHero(NowHero);
    ShowHeroAfterMask();
}

void HeroWnd::PreviousHero() {
    if (!NowHero) return;
    const auto it = std::find_if(AllHeros.begin(), AllHeros.end(),
                                 [&](const HeroInfo& e) { return e.Hero && e.Hero->UniqueId == NowHero->UniqueId; });
    if (it == AllHeros.end()) return;
    // The first entry wraps to the last. The test has to come first, as stepping back from begin()
    // is undefined.
    const auto previous = it == AllHeros.begin() ? std::prev(AllHeros.end()) : std::prev(it);
    if (!previous->Hero) return;
    NowHero = previous->Hero;
    if (AddExpWnd && AddExpWnd->sceneObject().activeSelf()) AddExpWnd->ArrowChangeHero(NowHero);
    ShowHeroAfterMask();
}

// Brings up the list in place of the detail. It serves as the opening view when no hero was given,
// as the back button's target and as the action of the entries that lead to the list.
void HeroWnd::OpenSelectWnd() {
    // Opened without a way back, the list starts the window's entries afresh.
    if (!HeroWndOpenInfo.BackAction) {
        m_WaysToList.clear();
        m_ViewerEscape.Remove();
        m_SourceEscape.Remove();
    }
    // On the list the back key leads out of the window, no longer to the list.
    m_Escape.Push(Kit::Bound(*this, &HeroWnd::ClickHomeBtn));
    StopVoice();
    // The experience panel gets to send what it holds before the detail disappears.
    SendPendingExp();
    SetActive(SelectAdventurerPart, true);
    SetActive(AdventurerDataPart, false);
    // The list is made on the first visit and kept, with its actions bound once. SetData below
    // fills it again on each visit.
    if (!SelectList && HeroSelectListPrefab && SelectAdventurerPart) {
        Scene* scene = sceneObject().scene();
        HeroSelectList& list = scene->instantiate(*HeroSelectListPrefab, SelectAdventurerPart.get());
        list.sceneObject().setName("HeroSelectList");
        list.sceneObject().setActive(true);
        list.SelectHeroAction = Kit::Bound(*this, &HeroWnd::SelectHeroBack);
        list.ClickHomeAction = Kit::Bound(*this, &HeroWnd::ClickHomeBtn);
        list.SetHomeBtn(static_cast<bool>(HeroWndOpenInfo.BackAction));
        SelectList = &list;
    }
    if (SelectList) SelectList->SetData();
    if (GuideWnd::Instance) GuideWnd::Instance->NextGuide();
}

// Picking another hero starts it on style A; picking the one already shown keeps the style.
void HeroWnd::SelectHeroBack(const HeroPtr& hero) {
    if (!hero) return;
    if (!NowHero || NowHero->UniqueId != hero->UniqueId) IsStyleA = true;
    NowHero = hero;
    // The filter may have been changed while the list was open, so the arrows' sequence is read
    // again before the hero is shown.
    RefreshHeroList();
    ShowHeroAfterMask();
}

// Goes to the list, unless the window was opened for a fixed set of heroes; then it hands back to
// the opener and closes.
void HeroWnd::ClickBackBtn() {
    if (HeroWndOpenInfo.EditHeros.empty()) {
        OpenSelectWnd();
        return;
    }
    // Both functions are made ready before back() runs, so no member has to be read after the
    // opener has done its part.
    auto back = HeroWndOpenInfo.BackAction;
    auto close = Kit::Bound(*this, &HeroWnd::CloseWnd);
    if (back) back();
    close();
}

void HeroWnd::ClickHomeBtn() {
    // Removed at once, so that a second press of the back key while the mask closes does not start
    // leaving again.
    m_Escape.Remove();
    auto back = HeroWndOpenInfo.BackAction;
    // Here the window closes first and the opener, or else the main window, comes after. The
    // lambda therefore carries its own copy of BackAction and touches no member once close() has
    // run.
    auto leave = [close = std::function<void()>(Kit::Bound(*this, &HeroWnd::CloseWnd)), back] {
        close();
        if (back)
            back();
        else if (Screen.OpenMainWnd)
            Screen.OpenMainWnd();
    };
    if (Screen.IntoChangeMask)
        Screen.IntoChangeMask(leave);
    else
        leave();
}

// The one way out for the window's assets: each path in LoadPaths is given back, then the window's
// own bundle, and the freeing of unused assets waits until the caches are emptied and the object
// is destroyed.
void HeroWnd::CloseWnd() {
    // Set first, so that a picture load ending between here and the window's end is not kept in
    // LoadPaths after that map has been worked through.
    m_Closed = true;
    for (const auto& [path, _] : LoadPaths) UIHost::ReleaseAsset(path);
    UIHost::ReleaseAsset(Path);
    if (ShowHeroPicWnd) ShowHeroPicWnd->ReleaseResource();
    LoadPaths.clear();
    LoadHeroPics.clear();
    LoadHeroSDs.clear();
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}

// ---- header, pictures, voices, marks ----------------------------------------------------------

void HeroWnd::UpdateHeroInfo() {
    const HeroSetting* row = HeroRow(NowHero);
    // With either row missing the whole header keeps its former contents, so it does not mix two
    // heroes.
    if (!row || !BookRow(NowHero)) return;
    const auto& settings = GData::Settings();
    if (HeroLevel)
        HeroLevel->setText(GameCore::GameSettingContextExtensions::Format(
            settings, 5294, "FFFFFF", NowHero->Level,
            GameCore::HeroSystem::GameSettingContextExtensions::GetMaxLevel(*row, settings)));
    if (HeroName) HeroName->setText(Velmo::StrOrEmpty(row->Name));
    HeroExtensions::SetRankPic(row->Rank, Rank.get(), RankAtlas, "{0}");
    HeroExtensions::SetElement(row->Element, ElementPic.get(), ElementAtlas, "{0}");
    // Without a battle record the style icons stay as they were.
    if (auto record = HeroBattleValues::Record(NowHero)) {
        HeroExtensions::SetStylePic(record->StyleA(), StyleA.get(), StyleAtlas, "{0}");
        HeroExtensions::SetStylePic(record->StyleB(), StyleB.get(), StyleAtlas, "{0}");
    }
    // True on both sides or false on both sides shows a mark. For style A, index 0 gives true ==
    // true and shows, index 1 gives false == true and hides; for style B it is the other way
    // round.
    for (size_t i = 0; i < SelectStylePic.size(); ++i) SetActive(SelectStylePic[i], (i == 0) == IsStyleA);
    // With ExceedTimes 3, stars 0, 1 and 2 light up and 3 and 4 go dark. With 0 none is lit, and a
    // number above five lights all five.
    for (size_t i = 0; i < ExceedPics.size(); ++i)
        SetActive(ExceedPics[i], static_cast<int32_t>(i) < NowHero->ExceedTimes);
}

void HeroWnd::UpdatePrompt() {
    // Everything goes off first, so a player who has switched the prompts off, or a hero without a
    // row, ends with no dot.
    for (auto* mark : {&LevelMark, &RankupMark, &SkillMark, &EquipMark}) SetActive(*mark, false);
    if (!PlayerPrefsManager::OpenPrompt() || !HeroRow(NowHero)) return;
    const HeroManager::PromptMarks marks = GData::Get<HeroManager>().HeroPrompts(NowHero);
    SetActive(LevelMark, marks.Level);
    SetActive(RankupMark, marks.Rankup);
    SetActive(SkillMark, marks.Skill);
    SetActive(EquipMark, marks.Equip);
}

// Puts one picture under the key, or leaves the map without that key when the path is empty or the
// load fails; callers therefore look keys up before use. The map is held by reference and must
// live in a caller that waits for this routine.
Routine HeroWnd::LoadSprite(std::string path, std::map<std::string, SpritePtr>& into, std::string key) {
    if (path.empty() || !PictureLoader) co_return;
    auto load = PictureLoader(path);
    if (!load) co_return;
    // The load holds its bundle's reference whether or not the picture comes. One that ends between
    // the close, which gives back what the window keeps, and the window's going is not kept.
    WindowLoader::Waiting waiting(path);
    while (!load->isDone()) co_await NextFrame{};
    waiting.Arrived();
    auto sprite = WindowLoader::Take(load->GetAsset(), path, !m_Closed);
    if (!sprite) co_return;
    // Noted under its path so that CloseWnd can give the reference back.
    WindowLoader::Keep(LoadPaths, path, path);
    into[key] = std::move(sprite);
}

// Loads what one book row needs, or takes it from the caches, and places it. The body is stored
// under the book's id as text, a face under its face id with "01" as the base face, and the small
// figure's frames in a cache of their own.
Routine HeroWnd::LoadHeroPicAsync(const HeroBookSetting* heroBook, std::string faceId) {
    if (!heroBook) co_return;
    const uint32_t id = heroBook->Id;
    const std::string key = std::to_string(id);
    Ref<HeroWnd> self(this);
    auto voices = GData::Get<HeroManager>().GetHeroClickVoices(NowHero, heroBook, GData::ServerTime());
    // The set is stored when all its loads have ended, so a routine cut short leaves no
    // half-filled entry. A picture that failed is simply missing from it and is not tried again
    // while the window lives.
    if (!LoadHeroPics.contains(id)) {
        std::map<std::string, SpritePtr> pics;
        Routine body = LoadSprite(HeroExtensions::GetBodyPath(*heroBook), pics, key);
        co_await std::move(body);
        if (!self) co_return;
        Routine face = LoadSprite(HeroExtensions::GetFacePath(*heroBook, "01"), pics, "01");
        co_await std::move(face);
        if (!self) co_return;
        for (const VoiceSetting* voice : voices) {
            if (!voice) continue;
            const std::string path = HeroExtensions::FacePath(*voice);
            const std::string faceKey = Velmo::StrOrEmpty(voice->Parameter1);
            // Voices that share a face load it once, and one that uses the base face finds "01"
            // already there.
            if (path.empty() || pics.contains(faceKey)) continue;
            Routine load = LoadSprite(path, pics, faceKey);
            co_await std::move(load);
            if (!self) co_return;
        }
        LoadHeroPics[id] = std::move(pics);
    }
    HeroSprites = LoadHeroPics[id];
    if (HeroPic) {
        const auto it = HeroSprites.find(key);
        // Hidden rather than left with the former hero's body when this one's did not load.
        HeroPic->sceneObject().setActive(it != HeroSprites.end());
        if (it != HeroSprites.end()) {
            HeroPic->sprite = it->second;
            HeroPic->setNativeSize();
            // The book's offsets take opposite signs for body and face. BodyX 30 and BodyY 12 put
            // the body at (-30, 12), while FaceX 30 and FaceY 12 put the face at (30, -12).
            HeroPic->transform().setLocalPosition({-heroBook->BodyX, heroBook->BodyY, 0.0f});
        }
    }
    if (HeroFace) {
        SpritePtr face;
        if (!faceId.empty()) {
            auto it = HeroSprites.find(faceId);
            // A face that is not in the set falls back to the base face; an empty face id skips
            // the search and hides the face.
            if (it == HeroSprites.end()) it = HeroSprites.find("01");
            if (it != HeroSprites.end()) face = it->second;
        }
        HeroFace->sceneObject().setActive(static_cast<bool>(face));
        if (face) {
            HeroFace->sprite = face;
            HeroFace->setNativeSize();
            HeroFace->transform().setLocalPosition({heroBook->FaceX, -heroBook->FaceY, 0.0f});
        }
    }
    if (auto it = LoadHeroSDs.find(id); it != LoadHeroSDs.end()) {
        SDSprites = it->second;
    } else {
        std::map<std::string, SpritePtr> frames;
        std::vector<SpritePtr> ordered;
        // Asks for eight frames in the order wa-1, wb-1, wa-2 and so on to wb-4. A frame that does
        // not load is left out, so the list can be shorter. For book id 12 the first path ends in
        // HeroSD/12/wa-1.png.
        for (int i = 1; i <= 4; ++i) {
            for (const char* action : {"wa", "wb"}) {
                const std::string name = Velmo::Text::Format("{0}-{1}", action, i);
                Routine load = LoadSprite(Velmo::Text::Format("{0}HeroSD/{1}/{2}.png", GData::AssetBundlePath, id, name),
                                          frames, name);
                co_await std::move(load);
                if (!self) co_return;
                if (auto frame = frames.find(name); frame != frames.end()) ordered.push_back(frame->second);
            }
        }
        // Copied before the next line moves the frames into the cache; the other way round the
        // figure would get an empty list.
        SDSprites = ordered;
        LoadHeroSDs[id] = std::move(ordered);
    }
    if (!m_HeroSD) co_return;
    m_HeroSD->SetSprites(SDSprites);
    // Without a frame the figure never becomes ready; the hero is shown all the same.
    if (SDSprites.empty()) co_return;
    while (self && m_HeroSD && !m_HeroSD->IsLoad()) co_await NextFrame{};
    // The figure must be ready before an action is set on it, hence the wait above.
    if (self) StyleAnimation();
}

// The action names are the prefixes of the frame names loaded above: wa for style A, wb for style
// B.
void HeroWnd::StyleAnimation() {
    if (m_HeroSD) m_HeroSD->SetSprite(IsStyleA ? "wa" : "wb", 0, -1, 8.0f);
}

// A tap is ignored while a voice plays, when the hero has no voices, and for one book row excluded
// by its id.
void HeroWnd::ClickHero() {
    if (HeroClickVoices.empty() || IsPlayVoice || (HeroBook && HeroBook->Id == 10098)) return;
    if (HeroAnimator) HeroAnimator->play(TouchState);
    const int count = static_cast<int>(HeroClickVoices.size());
    // Both bounds are inclusive: with three voices the index runs from 0 to 2. The empty case was
    // turned away above, so the upper bound is at least 0.
    const VoiceSetting* voice =
        HeroClickVoices[static_cast<size_t>(Velmo::Utilities::Probability::GetRandomInt(0, count - 1))];
    // StopVoice clears IsPlayVoice without ending the routine, so an old one can still be waiting
    // here. It would reset the face and the flag in the middle of the new voice.
    if (m_VoiceRoutine.isRunning()) stopRoutine(m_VoiceRoutine);
    m_VoiceRoutine = startRoutine(VoiceRoutine(voice));
    // Stays true after the voice has run out, until PlayVoiceEnd has put the face back in its
    // place.
    m_VoiceStarted = true;
}

// Shows the voice's face for as long as the clip lasts, then returns to the base face.
Routine HeroWnd::VoiceRoutine(const VoiceSetting* voice) {
    if (IsPlayVoice || !voice) co_return;
    IsPlayVoice = true;
    if (HeroFace) {
        const auto it = HeroSprites.find(Velmo::StrOrEmpty(voice->Parameter1));
        // The face is hidden if the one the voice names was not loaded.
        HeroFace->sceneObject().setActive(it != HeroSprites.end());
        if (it != HeroSprites.end()) HeroFace->sprite = it->second;
    }
    const std::string file = Velmo::StrOrEmpty(voice->FileName);
    ::SoundManager* sound = GData::Sound.get();
    if (!file.empty() && sound) sound->PlayVoice(file, GData::AssetBundlePath + ::SoundManager::VOICE_PATH, false);
    Ref<HeroWnd> self(this);
    while (sound && GData::Sound && sound->VoiceLoading()) co_await NextFrame{};
    // Read after loading has ended, when the clip is there to be measured. GData::Sound is tested
    // again because the manager can go away during the wait; five seconds stand in without it.
    const float length = sound && GData::Sound ? sound->VoiceClipLength() : 5.0f;
    co_await WaitForSeconds{length};
    if (!self) co_return;
    // This routine changed just the sprite, not size or position, so the face need not be placed
    // again.
    ShowBaseFace(false);
    IsPlayVoice = false;
}

// Goes back to face "01", or hides the face when that did not load. With place it also restores
// the size and the position from the book row.
void HeroWnd::ShowBaseFace(bool place) {
    if (!HeroFace) return;
    const auto it = HeroSprites.find("01");
    HeroFace->sceneObject().setActive(it != HeroSprites.end());
    if (it == HeroSprites.end()) return;
    HeroFace->sprite = it->second;
    if (place && HeroBook) {
        HeroFace->setNativeSize();
        HeroFace->transform().setLocalPosition({HeroBook->FaceX, -HeroBook->FaceY, 0.0f});
    }
}

// Ends the sound and the flag but leaves the routine waiting; PlayVoiceEnd is the one that stops
// the routine too.
void HeroWnd::StopVoice() {
    if (!IsPlayVoice) return;
    if (::SoundManager* sound = GData::Sound.get()) sound->CloseVoice();
    IsPlayVoice = false;
}

// Bound to the panels' close actions and also called by SelectEquip, so it often runs with no
// voice to end; m_VoiceStarted makes those calls do nothing.
void HeroWnd::PlayVoiceEnd() {
    if (!m_VoiceStarted) return;
    m_VoiceStarted = false;
    // Stopped before the face is reset, so the routine cannot change it again afterwards.
    if (m_VoiceRoutine.isRunning()) stopRoutine(m_VoiceRoutine);
    StopVoice();
    ShowBaseFace(true);
}

// ---- tabs, style, help --------------------------------------------------------------------------

void HeroWnd::SetTabButtons() {
    // The open tab's button is the one that takes no taps, in the strip and among the pictures
    // alike.
    const auto open = static_cast<size_t>(NowTabType);
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->setInteractable(i != open);
    const std::pair<Button*, TabType> pictures[] = {{SkillBtnImage.get(), TabType::SKILL},
                                                    {EquipBtnImage.get(), TabType::STYLE},
                                                    {LevelBtnImage.get(), TabType::ADDEXP},
                                                    {RankupBtnImage.get(), TabType::RANKUP}};
    for (const auto& [button, tab] : pictures)
        if (button) button->setInteractable(tab != NowTabType);
}

void HeroWnd::ClickTabBtn(int32_t target) {
    if (target == static_cast<int32_t>(NowTabType)) return;
    // A locked tab gives its notice and leaves tab, buttons and panel unchanged.
    if (target == static_cast<int32_t>(TabType::SKILL) && !SkillLevelUpIsOpen()) {
        if (Screen.Alert) Screen.Alert(5111);
        return;
    }
    if (target == static_cast<int32_t>(TabType::RANKUP) && !HeroRankUpIsOpen()) {
        if (Screen.Alert) Screen.Alert(5110);
        return;
    }
    NowTabType = static_cast<TabType>(target);
    SetTabButtons();
    SetTabArea();
}

void HeroWnd::SetTabArea() {
    const auto tab = static_cast<int32_t>(NowTabType);
    // NowTabType can come straight from the opener, so it is checked before it serves as an index
    // into Panels and PanelNames.
    if (tab < 0 || tab >= static_cast<int32_t>(TabCount)) return;
    // The other tabs bring back the hero, the arrows and the back button, which the style panel
    // may have hidden through SelectEquip.
    if (NowTabType != TabType::STYLE) SelectEquip(true);
    OpenPanel(NowTabType);
}

void HeroWnd::SendPendingExp() {
    if (AddExpWnd && AddExpWnd->sceneObject().activeSelf()) AddExpWnd->SendAddHeroExp();
}

// Hides the panels, makes the wanted one on its first visit, shows it and feeds it the current
// hero. A panel that already exists is just fed again, which is how a change of hero reaches the
// open tab.
void HeroWnd::OpenPanel(TabType tab) {
    // Must come before the panels are hidden: SendPendingExp acts on the experience panel only
    // while that is active.
    if (tab != TabType::ADDEXP) SendPendingExp();
    for (auto& panel : Panels) SetActive(panel, false);
    if (HeroObj) {
        HeroObj->setActive(true);
        // Set on each opening, so the figure returns to its place wherever it was moved meanwhile.
        HeroObj->transform().setLocalPosition({-378.0f, -120.0f, 0.0f});
    }
    SetActive(StyleParent, tab == TabType::ATTRIBUTE || tab == TabType::STYLE || tab == TabType::SKILL);
    // A reference to the slot itself, so the assignments below store the new panel for the next
    // visit.
    Ref<SceneObject>& panel = Panels[static_cast<size_t>(tab)];
    if (!panel) {
        const bool style = tab == TabType::STYLE;
        // The style panel hangs on the background that carries the position tween, and so moves
        // along with it; the others hang on the detail.
        SceneObject* parent = style && BaseBackground ? BaseBackground.get() : AdventurerDataPart.get();
        if (!parent) return;
        Scene* scene = sceneObject().scene();
        const char* name = PanelNames[static_cast<size_t>(tab)];
        if (tab == TabType::ATTRIBUTE && HeroAttributeWndPrefab) {
            HeroAttributeWnd& wnd = scene->instantiate(*HeroAttributeWndPrefab, parent);
            AttributeWnd = &wnd;
            panel = &wnd.sceneObject();
        } else if (tab == TabType::SKILL && HeroStrengthenSkillWndPrefab) {
            HeroStrengthenSkillWnd& wnd = scene->instantiate(*HeroStrengthenSkillWndPrefab, parent);
            wnd.CloseDailogAction = Kit::Bound(*this, &HeroWnd::PlayVoiceEnd);
            wnd.OpenSourceWndAction = Kit::Bound(*this, &HeroWnd::OpenSourceWnd);
            SkillWnd = &wnd;
            panel = &wnd.sceneObject();
        } else if (tab == TabType::ADDEXP && HeroAddExpWndPrefab) {
            HeroAddExpWnd& wnd = scene->instantiate(*HeroAddExpWndPrefab, parent);
            wnd.CloseDialogAction = Kit::Bound(*this, &HeroWnd::PlayVoiceEnd);
            wnd.CloseLevelMarkAction = Kit::Bound(*this, &HeroWnd::CloseAddExpPrompt);
            AddExpWnd = &wnd;
            panel = &wnd.sceneObject();
        } else if (tab == TabType::RANKUP && HeroRankupWndPrefab) {
            HeroRankupWnd& wnd = scene->instantiate(*HeroRankupWndPrefab, parent);
            wnd.CloseDialogAction = Kit::Bound(*this, &HeroWnd::PlayVoiceEnd);
            wnd.OpenSourceWndAction = Kit::Bound(*this, &HeroWnd::OpenSourceWnd);
            RankupWnd = &wnd;
            panel = &wnd.sceneObject();
        } else if (style && HeroStyleWndPrefab) {
            HeroStyleWnd& wnd = scene->instantiate(*HeroStyleWndPrefab, parent);
            wnd.SelectEquipAction = Kit::Bound(*this, &HeroWnd::SelectEquip);
            wnd.CloseDialogAction = Kit::Bound(*this, &HeroWnd::PlayVoiceEnd);
            StyleWnd = &wnd;
            panel = &wnd.sceneObject();
        } else {
            // Without a template an empty object takes the slot. The typed pointer stays null, so
            // the SetData calls below pass it over.
            panel = &scene->createObject(name, parent);
        }
        panel->setName(name);
        if (style) panel->transform().setLocalPosition({-217.0f, 26.0f, 0.0f});
    }
    panel->setActive(true);
    if (tab == TabType::ATTRIBUTE && AttributeWnd) AttributeWnd->SetData(NowHero, IsStyleA, HeroWndOpenInfo.EditHeros);
    if (tab == TabType::SKILL && SkillWnd) {
        SkillWnd->SetData(NowHero, IsStyleA, HeroWndOpenInfo.CanOpenSourceWnd);
        // Comes after SetData, so the selection is made among this hero's skills and not undone by
        // the refill.
        if (const auto& source = HeroWndOpenInfo.SourceInfo) SkillWnd->SelectSkill(source->SkillXID);
    }
    if (tab == TabType::STYLE && StyleWnd)
        StyleWnd->SetData(NowHero, IsStyleA, BaseBackgroundTweenP.get(), AdventurerDataPart.get());
    if (tab == TabType::ADDEXP && AddExpWnd) AddExpWnd->SetData(NowHero, HeroLevel.get(), LevelupTweenScale.get());
    if (tab == TabType::RANKUP && RankupWnd)
        RankupWnd->SetData(NowHero, HeroLevel.get(), HeroWndOpenInfo.CanOpenSourceWnd);
}

// With open false an equipment slot is being worked on: hero, arrows, picture button and back
// button give way to it. IsSelectEquip remembers the opposite of the argument.
void HeroWnd::SelectEquip(bool open) {
    IsSelectEquip = !open;
    for (auto* part : {&HeroObj, &ArrowArea, &ShowHeroBtn, &BackBtn}) SetActive(*part, open);
    PlayVoiceEnd();
}

// The click sounds even on the style already chosen. Just the open panel is told of a change; the
// others receive IsStyleA with their next SetData.
void HeroWnd::ClickStyle(bool isStyleA) {
    if (ClickStyleSound && GData::Sound) GData::Sound->PlaySound(ClickStyleSound, false, 1.0f);
    if (isStyleA == IsStyleA) return;
    IsStyleA = isStyleA;
    StyleAnimation();
    for (size_t i = 0; i < SelectStylePic.size(); ++i) SetActive(SelectStylePic[i], (i == 0) == IsStyleA);
    if (NowTabType == TabType::ATTRIBUTE && AttributeWnd) AttributeWnd->ClickStyle(IsStyleA);
    if (NowTabType == TabType::SKILL && SkillWnd) SkillWnd->ClickStyle(IsStyleA);
    if (NowTabType == TabType::STYLE && StyleWnd) StyleWnd->ClickStyle(IsStyleA);
}

void HeroWnd::LongPressStyle(bool isStyleA) {
    const HeroSetting* row = HeroRow(NowHero);
    const auto& styles = GData::Settings().BattleStyle;
    if (!row || !styles || !StyleInfoWndPrefab) return;
    const auto* style = styles->Find(isStyleA ? row->StyleA : row->StyleB);
    SceneObject* canvas = UIHost::AlertParent();
    if (!style || !canvas) return;
    // A new popup for each press, placed under the alert parent; the window keeps no pointer to
    // it.
    StyleInfoWnd& popup = sceneObject().scene()->instantiate(*StyleInfoWndPrefab, canvas);
    popup.sceneObject().setActive(true);
    popup.SetData(style);
}

void HeroWnd::OpenExceedInfo() {
    if (!HeroRow(NowHero)) return;
    StopVoice();
    // Made on the first opening and kept for later ones.
    if (!ExceedInfoWnd && ExceedInfoPrefab && ExceedInfoPart)
        ExceedInfoWnd = &sceneObject().scene()->instantiate(*ExceedInfoPrefab, ExceedInfoPart.get());
    if (!ExceedInfoWnd) return;
    // While equipment is selected the box stands 470 units further left, at -429 and not at 41.
    const Vector3 position = IsSelectEquip ? Vector3{-429.0f, 198.0f, 0.0f} : Vector3{41.0f, 198.0f, 0.0f};
    ExceedInfoWnd->SetData(NowHero, NowHero->ExceedTimes, position);
}

void HeroWnd::ShowHero() {
    if (!BookRow(NowHero)) return;
    if (!ShowHeroPicWnd && ShowHeroPicPrefab && ShowHeroPicPart)
        ShowHeroPicWnd = &sceneObject().scene()->instantiate(*ShowHeroPicPrefab, ShowHeroPicPart.get());
    if (!ShowHeroPicWnd) return;
    ShowHeroPicWnd->sceneObject().setActive(true);
    // A picture that is hidden at the moment is passed as null, so a sprite left over from another
    // hero does not reach the viewer.
    ShowHeroPicWnd->SetData(BookRow(NowHero), HeroPic && HeroPic->sceneObject().activeSelf() ? HeroPic->sprite : nullptr,
                            HeroFace && HeroFace->sceneObject().activeSelf() ? HeroFace->sprite : nullptr);
    m_ViewerEscape.Push(Kit::Bound(*this, &HeroWnd::CloseViewer));
}

// Switches the viewer off without destroying it, then puts an entry for the list on top again
// unless the heroes were fixed by the opener.
void HeroWnd::CloseViewer() {
    if (ShowHeroPicWnd) ShowHeroPicWnd->sceneObject().setActive(false);
    m_ViewerEscape.Remove();
    if (HeroWndOpenInfo.EditHeros.empty()) PushWayToList();
}

// The dot goes out at once, without asking the store; the next UpdatePrompt decides afresh.
void HeroWnd::CloseAddExpPrompt() { SetActive(LevelMark, false); }

void HeroWnd::CheckGuide() {
    if (GuideWnd* guide = GuideWnd::Instance.get()) guide->HeroWnd = this;
}

void HeroWnd::GuideSelectHero() {
    if (SelectList) SelectList->GuideSelectFirstHero();
}

// The guide's equipment steps are passed on to the style panel. Until that tab has been opened
// once StyleWnd is empty and they do nothing.
void HeroWnd::GuideEquipBadge() {
    if (StyleWnd) StyleWnd->GuideEquipBadge();
}
void HeroWnd::GuideSelectBadge() {
    if (StyleWnd) StyleWnd->GuideSelectBadge();
}
void HeroWnd::GuideClickChangeBadgeBtn() {
    if (StyleWnd) StyleWnd->GuideClickChangeBadgeBtn();
}
void HeroWnd::GuideCloseEquipGetSkillWnd() {
    if (StyleWnd) StyleWnd->GuideCloseEquipGetSkillWnd();
}
void HeroWnd::GuideClickCrystal() {
    if (StyleWnd) StyleWnd->GuideClickCrystal();
}
void HeroWnd::GuideSelectCrystal() {
    if (StyleWnd) StyleWnd->GuideSelectCrystal();
}
void HeroWnd::GuideClickCrystalBtn() {
    if (StyleWnd) StyleWnd->GuideClickCrystalBtn();
}

// Does what a tap on the tutorial's item would do, provided that the experience panel exists, the
// item manager has the item and its settings row is found.
void HeroWnd::GuideSelectAddEXPItem() {
    constexpr uint32_t TutorialItemId = 501;
    const auto* items = dynamic_cast<const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase*>(
        GData::Find(StoreSlot::ItemManager));
    const auto& rows = GData::Settings().Item;
    if (!AddExpWnd || !items || !items->GetItem(TutorialItemId) || !rows) return;
    if (const auto* row = rows->Find(TutorialItemId)) AddExpWnd->ClickCostItemObj(row);
}

// Tells whether the source table has a row for the item; an entry without an item counts as having
// none.
bool HeroWnd::HasItemSource(const SourceMaterialInfo& info) const {
    const auto& sources = GData::Settings().ItemSource;
    return info.ItemXml && sources && sources->Find(info.ItemXml->Id);
}

// Opens the place a material comes from, on top of the current tab. The holder is switched on
// first, because the window is made inside it once the mask has closed.
void HeroWnd::OpenSourceWnd(const SourceMaterialInfo& info) {
    if (!HeroWndOpenInfo.CanOpenSourceWnd || !HasItemSource(info) || !SourceWndParent) return;
    SourceWndParent->setActive(true);
    // The lambda keeps its own copy of info, as the caller's reference may be gone when the mask
    // runs it.
    auto open = Kit::Bound(*this, [info](HeroWnd& w) { w.StartSourceWnd(info); });
    if (Screen.IntoChangeMask)
        Screen.IntoChangeMask(open);
    else
        open();
    m_SourceEscape.Push(Kit::Bound(*this, &HeroWnd::CloseSourceWnd));
}

void HeroWnd::StartSourceWnd(SourceMaterialInfo info) {
    if (!SourceWndParent) return;
    Routine open = SourceMaterialWnd::Create(*SourceWndParent, Kit::Bound(*this, &HeroWnd::CloseSourceWnd),
                                             Kit::Bound(*this, &HeroWnd::SourceStartBattle), std::move(info));
    // Started on this window, so the loading stops if the window goes.
    startRoutine(std::move(open));
}

void HeroWnd::CloseSourceWnd() {
    // The back key closes it as its own back button does: the window goes, not only its parent.
    if (SourceWndParent) {
        for (SourceMaterialWnd* wnd : SourceWndParent->getComponentsInChildren<SourceMaterialWnd>(true))
            destroy(&wnd->sceneObject());
        SourceWndParent->setActive(false);
    }
    // Both material panels are refreshed if they exist, whichever is open, and then the marks, so
    // that amounts and dots agree with what is owned now.
    if (SkillWnd) SkillWnd->SkillAreaUpdateItem();
    if (RankupWnd) RankupWnd->UpdateMaterial();
    UpdatePrompt();
    m_SourceEscape.Remove();
}

void HeroWnd::SourceStartBattle() {
    // Called before the window closes, because the action is stored in the window's own opening
    // info.
    if (HeroWndOpenInfo.StartBattleAction) HeroWndOpenInfo.StartBattleAction();
    CloseWnd();
}

void HeroWnd::OpenHelpWnd() {
    // The help page for each tab. Skill and experience are swapped against the tab order: tab 2
    // opens page 3 and tab 3 opens page 2.
    static constexpr int Pages[TabCount] = {0, 1, 3, 2, 4};
    const auto tab = static_cast<int32_t>(NowTabType);
    HelpWndInfo info;
    info.DispersionGroup = GameCore::GuideSystem::DispersionGroup::Hero;
    // A tab value out of range opens page 0 rather than reading past the table.
    info.OpenPage = tab >= 0 && tab < static_cast<int32_t>(TabCount) ? Pages[tab] : 0;
    // The help stays on this one page: no turning, no arrow, no page number.
    info.CanChangePage = false;
    info.OpenLeftArrow = false;
    info.ShowPage = false;
    if (Screen.OpenHelpWnd) Screen.OpenHelpWnd(info);
}
