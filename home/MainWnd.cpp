/*
 * Builds the home window's object tree and carries the window from creation to removal.
 * BuildMainWnd, registered under the window's path, ties pictures, labels and press handlers to
 * the fields; StartUp fills those fields, waits for the pictures and the AP bar, then subscribes
 * to store and reply events. One of three branches follows: the login gifts, the cross-day request
 * or the slide-in itself, and the first two lead on to OpenShow when the gift window closes or the
 * request fails or times out. The back key is locked from start() on, lent to the login gifts
 * while they are open, and freed in OpenShow's last mask callback.
 */
#include "home/MainWnd.h"

#include <utility>

#include "app/Assets/LoadTextureManager.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Loading/SettingLoadScreen.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Replies.h"
#include "app/Screens/CloudAni.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "app/Stores/IGuideStore.h"
#include "app/Stores/IGuildManager.h"
#include "app/Stores/IJiugonggeStore.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Rendering/Material.h"
#include "engine/UI/WindowBuilder.h"
#include "equipment/BadgeWnd.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "heroes/HeroWnd.h"
#include "home/JiugonggeHandle.h"
#include "home/LoginGiftManager.h"
#include "home/LoginGiftProtocolHandle.h"
#include "home/QuestManager.h"
#include "stages/OpenMapInfo.h"
#include "stages/StageManager.h"
#include "stages/TimeControlManager.h"
#include "team/EditTeamWnd.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using GameCore::ParameterDefine;
using GameCore::FriendSystem::Protocols::M2C_LoadInviteeData;
using GameCore::LoginGiftSystem::Protocols::C2M_CrossDayRefreshLoginGift;
using GameCore::LoginGiftSystem::Protocols::M2C_CrossDayRefreshLoginGift;

// Must stay above g_Registration, which reads it during static initialisation: within one source
// file such objects are initialised from top to bottom.
const std::string MainWnd::Path = WindowPath::InBundles("GUI/Main/MainWnd");
Ref<MainWnd> MainWnd::Instance;
MainWnd::ScreenActions MainWnd::Screen = MainWnd::ShellScreen();

// Returns a fresh set of openers on each call, so code that has replaced Screen can assign this
// result to put the real ones back.
MainWnd::ScreenActions MainWnd::ShellScreen() {
    // Filled by position, so the order follows the fields of ScreenActions.
    return {[](SceneObject* parent, std::function<void()> close) { MainScreen::OpenLoginGift(parent, std::move(close)); },
            [](int64_t pool) { MainScreen::OpenDrawCardWnd(pool); }};
}

namespace {

using W = MainWnd;

// The curtains before the world map; their masks take every touch until the curtain has closed
// over home.
CloudAni::Look HomeCloud(std::string sprite) { return {.clouds = {{"", std::move(sprite)}}}; }

// Template of one carousel dot. The lit picture is a child of the plain one and starts hidden, so
// a fresh copy reads as not selected.
void BuildBannerCheckBox(SceneObject& root) {
    WindowBuilder<CheckBox> b(root);
    b.image("", nullptr, "main_banner_dot");
    b.image("OnPic", &CheckBox::OnPic, "main_banner_dot_on").sceneObject().setActive(false);
}

// The order of the calls matters in two ways: an object made earlier lies under one made later,
// and part() is used on paths that an earlier image() or button() has already made. Moving a line
// can therefore change what covers what, or look up an object too soon.
void BuildMainWnd(SceneObject& root) {
    WindowBuilder<W> b(root);
    // The hero picture lies under everything else.
    b.bind(&W::HeroPicWnd, BuildHeroPicWnd(b.object("HeroPicWnd")));
    // Each panel group slides in from beyond its edge of the screen to where it rests.
    const auto group = [&b](std::string_view path, W::TweenRef W::*tween, Vector3 from) {
        auto& t = b.add<Velmo::UI::TweenPosition>(path, tween);
        t.from = from;
        t.to = Vector3::zero();
        t.duration = 0.3f;
        // Stays off while StartUp is still loading; OpenShow starts all the groups together.
        // Positions are offsets from the resting place, so Banner with (0, 400, 0) travels 400
        // units along y to zero.
        t.setEnabled(false);
    };
    // A red dot or mark the window shows over a button.
    const auto mark = [&b](std::string_view path, W::ObjectRef W::*field, std::string_view sprite) {
        // A mark takes no touches, so a press on it still reaches the button it lies over. It
        // starts hidden until the matching prompt update decides otherwise.
        b.image(path, nullptr, sprite).raycastTarget = false;
        b.part(path, field).setActive(false);
    };

    group("Banner", &W::BannerTweenP, {0.0f, 400.0f, 0.0f});
    // The incoming picture lies under the shown one, which slides away from it.
    b.image("Banner/ChangeBannerPic", &W::ChangeBannerPic).transform().setLocalPosition({W::BannerSlideX, 0, 0});
    b.button("Banner/ShowBannerPic", &W::ClickBanner);
    // The button call gives this object its Image, so both lines must follow it: this one sets the
    // picture shown before a banner arrives, the next binds the same Image for the carousel.
    b.part("Banner/ShowBannerPic").getComponent<Image>()->sprite = WindowBuilder<W>::spriteNamed("main_banner_default");
    b.bind(&W::ShowBannerPic, *b.part("Banner/ShowBannerPic").getComponent<Image>());
    b.object("Banner/CheckBoxParent", &W::CheckBoxParent);
    // The banner button stays when the carousel hides for want of banners.
    b.button("BannerBtn", &W::ClickBannerBtn, nullptr);
    b.image("BannerBtn/BannerPicN", &W::BannerPicN, "main_banner_btn_n");
    b.image("BannerBtn/BannerPicP", &W::BannerPicP, "main_banner_btn_p").sceneObject().setActive(false);
    mark("BannerBtn/BannerPrompt", &W::BannerPrompt, "common_red_dot");

    group("PlayerInfo", &W::PlayerInfoTweenP, {0.0f, 300.0f, 0.0f});
    b.image("PlayerInfo/MainHeroBtn", nullptr, "main_player_icon");
    b.button("PlayerInfo/MainHeroBtn", &W::OpenMainHeroWnd);
    b.label("PlayerInfo/PlayerName", &W::PlayerName);
    b.label("PlayerInfo/PlayerLevel", &W::PlayerLevel);
    b.image("PlayerInfo/ExpBar", &W::ExpBar, "main_exp_bar");
    b.label("PlayerInfo/ExpValue", &W::ExpValue);
    b.image("PlayerInfo/LevelTipBtn", nullptr, "main_level_tip_btn");
    b.button("PlayerInfo/LevelTipBtn", &W::OpenLevelTip);
    SceneObject& bar = b.object("PlayerInfo/FatigueObj");
    BuildFatigueObj(bar);
    // StartUp later waits until this bar reports that it has started, so it is switched on
    // explicitly once built.
    bar.setActive(true);
    b.bind(&W::FatigueObj, *bar.getComponent<::FatigueObj>());
    b.label("PlayerInfo/Coin/Money", &W::Money);
    b.label("PlayerInfo/Coin/Point", &W::Point);
    b.image("PlayerInfo/Coin/BuyPointBtn", nullptr, "common_add_btn");
    b.button("PlayerInfo/Coin/BuyPointBtn", &W::OpenBuyPoint);
    // A picture of its own size, inside which its text and close button lie.
    b.image("PlayerInfo/NextLevelTip", nullptr, "main_level_tip_bg").transform().setSize({360.0f, 140.0f});
    b.part("PlayerInfo/NextLevelTip", &W::NextLevelTip).setActive(false);
    b.label("PlayerInfo/NextLevelTip/NextLevelNeedExp", &W::NextLevelNeedExp);
    b.image("PlayerInfo/NextLevelTip/CloseBtn", nullptr, "common_close_btn");
    b.button("PlayerInfo/NextLevelTip/CloseBtn", &W::CloseLevelTip);

    group("RightTopBtns", &W::RigthTopBtnsTweenP, {0.0f, 300.0f, 0.0f});
    b.image("RightTopBtns/TopBtnBg", nullptr, "main_top_btn_bg").raycastTarget = false;
    b.part("RightTopBtns/TopBtnBg", &W::TopBtnBg);
    b.image("RightTopBtns/SettingBtn", nullptr, "main_setting_btn");
    b.button("RightTopBtns/SettingBtn", &W::ClickSetting);
    b.button("RightTopBtns/LoginGiftObj", &W::ClickLoginGift);
    // Button and both pictures are bound as one object, because StartUp shows or hides the whole
    // entry according to the number of login calendars.
    b.bind(&W::LoginGiftObj, b.part("RightTopBtns/LoginGiftObj"));
    b.image("RightTopBtns/LoginGiftObj/LoginGiftPicN", &W::LoginGiftPicN, "main_login_gift_n");
    b.image("RightTopBtns/LoginGiftObj/LoginGiftPicP", &W::LoginGiftPicP, "main_login_gift_p").sceneObject().setActive(false);
    b.button("RightTopBtns/GiftBoxBtn", &W::ClickGiftBox, nullptr);
    b.image("RightTopBtns/GiftBoxBtn/GiftPicN", &W::GiftPicN, "main_gift_box_n");
    b.image("RightTopBtns/GiftBoxBtn/GiftPicP", &W::GiftPicP, "main_gift_box_p").sceneObject().setActive(false);
    b.image("RightTopBtns/GiftBoxBtn/GiftAmountObj", nullptr, "common_count_badge");
    b.part("RightTopBtns/GiftBoxBtn/GiftAmountObj", &W::GiftAmountObj).setActive(false);
    b.label("RightTopBtns/GiftBoxBtn/GiftAmountObj/GiftAmount", &W::GiftAmount);
    b.image("RightTopBtns/MenuBtn", &W::MenuBtn, "Menu_Btn_n");
    b.button("RightTopBtns/MenuBtn", &W::ClickMenu, nullptr);
    mark("RightTopBtns/MenuBtn/MenuPrompt", &W::MenuPrompt, "common_red_dot");
    // Starts closed to agree with MenuIsOpen, which is false at first; the two must change
    // together.
    b.object("RightTopBtns/HideMenuParent", &W::HideMenuParent).setActive(false);

    group("MainBtns", &W::MainBtnsTweenP, {0.0f, -400.0f, 0.0f});
    b.object("MainBtns/MainBtnArea", &W::MainBtnArea);
    // A feature's button carries the feature's picture.
    const auto feature = [&b](std::string_view path, void (W::*press)(), W::ImageRef W::*image, std::string_view sprite) {
        // The picture is made first and the button is put on the same path, so the image
        // GrayLocked turns grey is the very one being pressed.
        b.image(path, image, sprite);
        b.button(path, press);
    };
    feature("MainBtns/MainBtnArea/SallyBtn", &W::ClickSally, &W::SallyBtn, "main_btn_sally");
    feature("MainBtns/MainBtnArea/EditTemmBtn", &W::ClickEditTeam, &W::EditTemmBtn, "main_btn_editteam");
    mark("MainBtns/MainBtnArea/EditTeamPrompt", &W::EditTeamPrompt, "common_red_dot");
    feature("MainBtns/MainBtnArea/HeroBtn", &W::ClickHeroBtn, &W::HeroBtn, "main_btn_hero");
    mark("MainBtns/MainBtnArea/HeroPrompt", &W::HeroPrompt, "common_red_dot");
    feature("MainBtns/MainBtnArea/DrawCardBtn", &W::ClickDrawCard, &W::DrawCardBtn, "main_btn_drawcard");
    // The features that can be locked have a background image of their own, made before the button
    // so that it lies beneath. GrayLocked receives both, and they go grey together.
    b.image("MainBtns/MainBtnArea/BadgeBtnBg", &W::BadgeBtnBg, "main_btn_bg");
    feature("MainBtns/MainBtnArea/BadgeBtn", &W::ClickBadge, &W::BadgeBtn, "main_btn_badge");
    mark("MainBtns/MainBtnArea/BadgePrompt", &W::BadgePrompt, "common_red_dot");

    group("LeftBtns", &W::LeftBtnsTweenP, {-400.0f, 0.0f, 0.0f});
    feature("LeftBtns/QuestBtn", &W::ClickQuestBtn, &W::QuestBtn, "main_btn_quest");
    mark("LeftBtns/QuestPrompt", &W::QuestPrompt, "common_red_dot");
    b.image("LeftBtns/JiugonggeBtn", nullptr, "main_btn_jiugongge");
    b.button("LeftBtns/JiugonggeBtn", &W::ClickJiugongge, nullptr);
    b.part("LeftBtns/JiugonggeBtn", &W::JiugonggeBtn).setActive(false);
    mark("LeftBtns/JiugonggeBtn/JiugonggePrompt", &W::JiugonggePrompt, "common_red_dot");

    group("RightBtns", &W::RightBtnsTweenP, {400.0f, 0.0f, 0.0f});
    feature("RightBtns/ShopBtn", &W::ClickShop, &W::ShopBtn, "main_btn_shop");
    mark("RightBtns/ShopNew", &W::ShopNew, "main_shop_new");
    feature("RightBtns/WarehouseBtn", &W::ClickWareHouse, &W::WarehouseBtn, "main_btn_warehouse");
    feature("RightBtns/FriendBtn", &W::ClickFriend, &W::FriendBtn, "main_btn_friend");
    b.image("RightBtns/NewFriendObj", nullptr, "common_count_badge").raycastTarget = false;
    b.part("RightBtns/NewFriendObj", &W::NewFriendObj).setActive(false);
    b.label("RightBtns/NewFriendObj/FriendInviteNumber", &W::FriendInviteNumber);
    b.image("RightBtns/GuildBtnBg", &W::GuildBtnBg, "main_btn_bg");
    feature("RightBtns/GuildBtn", &W::ClickGuild, &W::GuildBtn, "main_btn_guild");
    b.add<Animator>("RightBtns/GuildBtn", &W::GuildBtnAnimator).addState({"GuildClick", 0.5f, false, {}});
    mark("RightBtns/GuildTag", &W::GuildTag, "common_red_dot");

    group("RightDownBtns", &W::RightDownBtnsTweenP, {400.0f, 0.0f, 0.0f});
    b.image("RightDownBtns/ExploreBtnBg", &W::ExploreBtnBg, "main_btn_bg");
    feature("RightDownBtns/ExploreBtn", &W::ClickExplore, &W::ExploreBtn, "main_btn_explore");
    mark("RightDownBtns/ExplorePrompt", &W::ExplorePrompt, "common_red_dot");
    b.image("RightDownBtns/PresiderRoomBtnBg", &W::PresiderRoomBtnBg, "main_btn_bg");
    feature("RightDownBtns/PresidentRoomBtn", &W::ClickPresidentRoom, &W::PresidentRoomBtn, "main_btn_president");
    b.image("SwitchHeroBtn", nullptr, "main_switch_hero_btn");
    b.button("SwitchHeroBtn", &W::SwitchHero);
    b.part("SwitchHeroBtn", &W::SwitchHeroBtn).setActive(false);

    // An inactive parent keeps the templates below it out of sight whatever their own active
    // state; what appears on screen are copies placed elsewhere.
    b.object("Templates").setActive(false);
    // Each template carries one animator state whose name differs from the object's:
    // ClickSallyAni, for example, holds main_icon_battle with length 0.8. Code that plays a copy
    // has to name the state, not the object.
    const auto press = [&b](const char* name, W::ObjectRef W::*field, const char* state, float length) {
        b.add<Animator>(std::string("Templates/") + name).addState({state, length, false, {}});
        b.part(std::string("Templates/") + name, field);
    };
    press("ClickEditTemmBtnAni", &W::ClickEditTemmBtnAni, "main_icon_editteam", 0.5f);
    press("ClickSallyAni", &W::ClickSallyAni, "main_icon_battle", 0.8f);
    press("ClickDrawCardBtnAni", &W::ClickDrawCardBtnAni, "main_icon_DrawCard", 0.5f);
    press("ClickWarehouseAni", &W::ClickWarehouseAni, "main_icon_Warehouse", 0.8f);
    press("ClickShopBtnAni", &W::ClickShopBtnAni, "main_icon_shop", 1.1f);
    press("ClickFriendBtnAni", &W::ClickFriendBtnAni, "main_icon_friend", 0.5f);
    press("ClickBadgeBtnAni", &W::ClickBadgeBtnAni, "main_icon_badge", 0.5f);
    press("ClickPresidentRoomAni", &W::ClickPresidentRoomAni, "main_icon_PresidentRoom", 0.5f);
    press("ClickHeroBtnAni", &W::ClickHeroBtnAni, "main_icon_hero", 0.5f);
    press("ClickQuestBtnAni", &W::ClickQuestBtnAni, "main_icon_quest", 0.5f);
    press("ClicExploreAni", &W::ClicExploreAni, "main_icon_explore", 0.5f);
    b.bind(&W::DayCloudPrefab, CloudAni::Build(b.object("Templates/DayCloud"), HomeCloud("main_cloud_day")));
    b.bind(&W::NightCloudPrefab, CloudAni::Build(b.object("Templates/NightCloud"), HomeCloud("main_cloud_night")));
    b.bindTemplate("Templates/CheckBox", BuildBannerCheckBox, &W::CheckBoxPrefab);

    W& wnd = b.window();
    wnd.MainAtlas = Atlases::Named("MainAtlas", {"Menu_Btn_n", "Menu_Btn_p"});
    wnd.BgmAudio = std::make_shared<AudioClip>("MainBgm", 120.0f);
    wnd.ClickBannerSound = std::make_shared<AudioClip>("ClickBanner", 0.3f);
    // The finished tree is left hidden; showing it belongs to the load that Create runs.
    root.setActive(false);
}

// The constructor does the work: it ties the path to the builder during static initialisation,
// before a Create can ask for it.
const AssetRegistration g_Registration(MainWnd::Path, BuildMainWnd);

// Null when the slot is empty or holds another type, since dynamic_cast on a null pointer gives
// null; callers must check.
const StageManager* Stages() { return dynamic_cast<const StageManager*>(GData::Find(StoreSlot::StageManager)); }

// Without a stage store the answer is closed, so the features that depend on it start locked
// rather than open.
bool SystemOpen(ParameterDefine define) {
    const StageManager* stages = Stages();
    return stages && stages->SystemIsOpen(define);
}

}  // namespace

// Instance is set in the loader's callback, which is handed the window itself, so nothing has to
// be read back after the wait. A second Create makes Instance point at the newer window.
Routine MainWnd::Create(SceneObject& parent) {
    Routine load = WindowLoader::Load<MainWnd>(Path, &parent, nullptr, [](MainWnd& w) { Instance = &w; });
    co_await std::move(load);
}

// Without a host there is no mask to wait for, so the callback runs at once and the caller's next
// step still happens.
void MainWnd::IntoMask(std::function<void()> covered, bool loading, bool blur) {
    if (UIHost* host = UIHost::Current())
        host->IntoChangeMask(std::move(covered), loading, blur);
    else if (covered)
        covered();
}

// Runs the callback once the mask has gone. Without a host it runs before this method returns, so
// callers must have their state ready before the call.
void MainWnd::OutMask(std::function<void()> gone) {
    UIHost* host = UIHost::Current();
    if (!host) {
        if (gone) gone();
        return;
    }
    // The mask is told to leave first, and the callback is then queued behind its leaving.
    host->OutChangeMask();
    host->AfterChangeMask(std::move(gone));
}

bool MainWnd::PresidentRoomIsOpen() const { return SystemOpen(ParameterDefine::Open_President_Stage_Id); }
bool MainWnd::BadgeIsOpen() const { return SystemOpen(ParameterDefine::Open_Badge_Strengthen_Stage_Id); }
bool MainWnd::GuildIsOpen() const { return SystemOpen(ParameterDefine::Open_Guild_Stage_Id); }
bool MainWnd::ExploreIsOpen() const { return SystemOpen(ParameterDefine::Open_Explore_Stage_Id); }

namespace {

// The login-gift store's decision for this start-up, with the tutorial's hold.
LoginGiftManager::StartUpStep LoginGiftStartUpStep() {
    const auto* gifts = dynamic_cast<const LoginGiftManager*>(GData::Find(StoreSlot::LoginGiftManager));
    // No gift store means no gift step, and the start-up goes straight to sliding the panels in.
    if (!gifts) return LoginGiftManager::StartUpStep::None;
    const auto* guide = dynamic_cast<const IGuideStore*>(GData::Find(StoreSlot::GuideManager));
    // A tutorial counts when its window already stands or when the guide store still needs one.
    // The checks short-circuit from left to right, so GuideEnable() is not asked before the main
    // object exists.
    const bool tutorial =
        GuideWnd::Instance || (guide && GData::gameMainObject && GData::GuideEnable() && guide->NeedGuide());
    return gifts->StartUpLoginGiftStep(tutorial);
}

}  // namespace

// Asks the stores afresh on each call, so the answer can change between two calls.
bool MainWnd::NeedOpenLoginGift() const { return LoginGiftStartUpStep() == LoginGiftManager::StartUpStep::OpenWindow; }

void MainWnd::start() {
    // The back key is dead until the panels have slid in.
    m_EscapeLock.Hold();
    startRoutine(StartUp());
}

// An open feature gets a null material, which clears an earlier grey one, so the method may be
// called again after an unlock. Each locked image receives its own material, and an unbound
// reference is skipped.
void MainWnd::GrayLocked(const ImageRef& button, const ImageRef& background, bool open) const {
    for (const ImageRef& image : {button, background}) {
        if (!image) continue;
        image->material = open ? nullptr : std::make_shared<Material>(GrayShader);
    }
}

Routine MainWnd::StartUp() {
    // The alert is not waited for: the rest of the start-up goes on beneath it, and the tables are
    // loaded again when the player answers.
    if (GData::Character().ReloadXML())
        AlertWnd::Create(ReloadText, ReloadBtnText, Kit::Bound(*this, &MainWnd::ReloadXml),
                         Kit::Bound(*this, &MainWnd::ReloadXml));
    GrayLocked(PresidentRoomBtn, PresiderRoomBtnBg, PresidentRoomIsOpen());
    GrayLocked(GuildBtn, GuildBtnBg, GuildIsOpen());
    GrayLocked(BadgeBtn, BadgeBtnBg, BadgeIsOpen());
    GrayLocked(ExploreBtn, ExploreBtnBg, ExploreIsOpen());
    const auto* guild = dynamic_cast<const IGuildManager*>(GData::Find(StoreSlot::GuildManager));
    // For guild members each start of the home window asks the nine-grid store to check its
    // ENTER_GUILD quests; players without a guild are passed over.
    if (guild && guild->HasGuild()) {
        if (auto* grid = dynamic_cast<IJiugonggeStore*>(GData::Find(StoreSlot::JiugonggeManager)))
            grid->CheckUpdateQuestProtocol(GameCore::JiugonggeSystem::JiugonggeType::ENTER_GUILD);
    }
    const auto* controls = dynamic_cast<const TimeControlManager*>(GData::Find(StoreSlot::TimeControlManager));
    // Zero when the store is absent, which hides the login-gift entry and shrinks the strip behind
    // the buttons from 350 to 250 wide. One calendar or several give the same wide strip.
    const size_t calendars = controls ? controls->GetLoginDatas().size() : 0;
    if (LoginGiftObj) LoginGiftObj->setActive(calendars > 0);
    if (TopBtnBg) TopBtnBg->transform().setSize(calendars >= 1 ? TopStripWide : TopStripNarrow);
    if (MainBtnArea) {
        Vector3 at = MainBtnArea->transform().localPosition();
        // HaveHomeBar must be set before this point to count here. The button area then rests at y
        // 42 instead of -8, while its x keeps the value from the layout.
        at.y = HaveHomeBar ? HomeBarY : NoHomeBarY;
        at.z = 0.0f;
        MainBtnArea->transform().setLocalPosition(at);
    }
    // Nothing in this routine suspends before the hero picture is drawn, so the updates from here
    // to SetMenuPart run in one go, without a frame passing between them.
    UpdatePlayerInfo();
    InitializeBanner();
    PlayBGM();
    UpdateSwitchHeroBtn();
    UpdateGiftBoxPrompt();
    UpdateFriendPrompt();
    UpdateExplorePrompt();
    UpdateQuestPrompt();
    UpdateEditTeamPrompt();
    UpdateBadgePrompt();
    UpdateHeroPrompt();
    UpdateShopPrompt();
    UpdateGuildPrompt();
    UpdateJiugonggeBtn();
    SetMenuPart();
    if (HeroPicWnd) {
        // The hero has to be set before the picture is drawn, and the drawing is awaited so that
        // the mask does not lift over an empty picture.
        HeroPicWnd->SetHero();
        Routine draw = HeroPicWnd->UpdateHeroPic();
        co_await std::move(draw);
    }

    // True while remote pictures are loading or the AP bar has not started. A missing manager or
    // bar counts as ready, so it cannot hold up the loop, which asks again each frame.
    const auto waiting = [this] {
        const LoadTextureManager* pictures = GData::LoadTexture();
        return (pictures && pictures->IsLoading()) || (FatigueObj && !FatigueObj->Started());
    };
    while (waiting()) co_await NextFrame{};

    // The back-key entry and the subscriptions come after the waits, so these handlers do not run
    // on a window still being filled. The entry has no effect yet, because the lock taken in
    // start() is still held.
    m_Escape.Push(Kit::Bound(*this, &MainWnd::Escape));
    m_Events.Listen(CoinManager::UpdateCoinAction(), *this, &MainWnd::UpdateCoin);
    m_Events.Listen(LoginGiftProtocolHandle::CrossDayRefreshLoginGiftAction, *this, &MainWnd::CrossDayRefreshBack);
    if (auto* guilds = dynamic_cast<IGuildManager*>(GData::Find(StoreSlot::GuildManager))) {
        m_Events.Listen(guilds->LoadGuildCrusade, *this, &MainWnd::LoadCrusadeCallBack);
        m_Events.Listen(guilds->LoadGuildCrusadeFailed, *this, &MainWnd::SendLoadCrusadeTimeout);
        m_Events.Listen(guilds->LoadCrusadeOpen, *this, &MainWnd::UpdateGuildPrompt);
    }
    m_Events.Listen(Replies<M2C_LoadInviteeData>::Handled,
                    [this](const M2C_LoadInviteeData&) { LoadInviteeDataCallBack(); });
    m_Events.Listen(JiugonggeHandle::UpdateJiugongge, *this, &MainWnd::UpdateJiugonggeBtn);
    // Has to follow the subscriptions, since the cross-day reply comes back through one of them.
    // The step is also decided after the waits, from what the gift store says now.
    switch (LoginGiftStartUpStep()) {
    case LoginGiftManager::StartUpStep::OpenWindow: OpenLoginGiftFirst(); break;
    case LoginGiftManager::StartUpStep::CrossDayRefresh: SendCrossDayRefresh(); break;
    case LoginGiftManager::StartUpStep::None: startRoutine(OpenShow()); break;
    }
}

// Reached from the start-up or from a successful cross-day reply, before the panels have slid in;
// they wait for CloseLoginGift, which is passed along as the close callback.
void MainWnd::OpenLoginGiftFirst() {
    OutMask(Kit::Bound(*this, [](MainWnd& w) {
        // The login gifts hold the back key themselves until they stand.
        w.m_EscapeLock.Release();
        if (Screen.OpenLoginGift) Screen.OpenLoginGift(&w.sceneObject(), Kit::Bound(w, &MainWnd::CloseLoginGift));
    }));
}

void MainWnd::SendCrossDayRefresh() {
    OutMask(Kit::Bound(*this, [](MainWnd& w) {
        // The lock is already held since start(), and OpenShow releases it once, so this path
        // depends on a repeated Hold needing no second Release.
        w.m_EscapeLock.Hold();
        // Set before sending, so that even an immediate reply or time-out finds it and is
        // accepted.
        w.m_WaitCrossDay = true;
        w.m_CrossDay.Send<M2C_CrossDayRefreshLoginGift>(
            std::make_shared<C2M_CrossDayRefreshLoginGift>(),
            {.WhenCovered = true, .OnTimeout = Kit::Bound(w, &MainWnd::SendCrossDayRefreshTimeOut)});
    }));
}

// OpenLoginGiftFirst gave up the back key, so it is locked again here for the length of the
// slide-in; OpenShow frees it.
void MainWnd::CloseLoginGift() {
    m_EscapeLock.Hold();
    startRoutine(OpenShow());
}

// The event can also fire when this window has not asked, and the flag filters that out. Whichever
// of reply and time-out comes first clears it, so OpenShow starts once: after a time-out, a late
// success is ignored and does not open the gifts over a running home window.
void MainWnd::CrossDayRefreshBack(const M2C_CrossDayRefreshLoginGift& protocol) {
    if (!m_WaitCrossDay) return;
    m_WaitCrossDay = false;
    // Any result other than success leads on to the home window without a message.
    if (protocol.Result == M2C_CrossDayRefreshLoginGift::ResultType::Success)
        OpenLoginGiftFirst();
    else
        startRoutine(OpenShow());
}

// The counterpart of CrossDayRefreshBack: it does nothing if the reply has already been taken.
void MainWnd::SendCrossDayRefreshTimeOut() {
    if (!m_WaitCrossDay) return;
    m_WaitCrossDay = false;
    startRoutine(OpenShow());
}

// The common last step of the start-up branches. It expects the back key to be locked and the
// panels not yet played.
Routine MainWnd::OpenShow() {
    for (const TweenRef& tween : {BannerTweenP, MainBtnsTweenP, PlayerInfoTweenP, LeftBtnsTweenP, RightBtnsTweenP,
                                  RightDownBtnsTweenP, RigthTopBtnsTweenP})
        if (tween) tween->ResetToPlay(true);
    // The slides take 0.3 s and this wait 0.6 s, so the panels have been at rest for about 0.3 s
    // before the carousel, the tutorial or a voice begins.
    co_await WaitForSeconds{OpenShowSecs};
    // Started as a routine of its own instead of being awaited, because the carousel goes on while
    // the steps below must still run.
    startRoutine(LoopBannerShow());
    CheckBanner();
    // A tutorial comes before both voices and leaves their flags untouched, so the greeting is
    // kept for a later opening without one.
    if (GuideWnd* guide = GuideWnd::Instance.get()) {
        guide->MainWnd = this;
        NextGuide();
    } else if (GData::IsFirsLogin) {
        if (HeroPicWnd) HeroPicWnd->PlayGreetVoice();
        // The guild store's support-AP request: it expects no reply.
        Kit::Request::Post(std::make_shared<GameCore::Guilds::Protocols::C2M_GetGuildSupportAP>());
        // The greeting stands in for the return voice too: both flags are cleared, so the next
        // opening does not play a return line left over from this one.
        GData::MainWndNeedPlayVoice = false;
        GData::IsFirsLogin = false;
    } else if (GData::MainWndNeedPlayVoice) {
        if (HeroPicWnd) HeroPicWnd->PlayBackToMainWndVoice();
        GData::MainWndNeedPlayVoice = false;
    }
    // After the login gifts or a cross-day request the mask was already sent away, but the call is
    // still needed: its callback is what frees the back key.
    OutMask(Kit::Bound(*this, [](MainWnd& w) { w.m_EscapeLock.Release(); }));
}

void MainWnd::ReloadXml() {
    // The alert's button and its closing both ask: the game data is loaded once.
    if (m_Reloading) return;
    // Stays set until SettingLoadEnd, so further calls during the load return at once. The old
    // tables are cleared before the loading screen starts to fill them again.
    m_Reloading = true;
    GData::Settings().Clear();
    startRoutine(SettingLoadScreen::CreateThenWaitDestroy(GData::MainCanvas, Kit::Bound(*this, &MainWnd::SettingLoadEnd)));
}

void MainWnd::SettingLoadEnd() {
    m_Reloading = false;
    // Without this the next start of the home window would show the reload alert again.
    GData::Character().SetReloadXML(false);
    // Both kinds of groups hold ids of the tables just loaded.
    if (auto* guides = dynamic_cast<IGuideStore*>(GData::Find(StoreSlot::GuideManager)))
        guides->SetGroup(GData::Settings());
    if (auto* quests = dynamic_cast<QuestManager*>(GData::Find(StoreSlot::QuestManager))) quests->SetGroupDatas();
}

// Runs when the back key reaches this window's entry. Declining needs no handler, so null is
// passed for it.
void MainWnd::Escape() {
    AlertYesNoWnd::Create(
        QuitText,
        [] {
            if (UIHost* host = UIHost::Current()) host->QuitApplication();
        },
        nullptr, 0.0f);
}

void MainWnd::PlayBGM() {
    if (GData::Sound && BgmAudio) GData::Sound->PlayBgm(BgmAudio, true);
}

// Also called from OpenShow, and does nothing when no tutorial stands.
void MainWnd::NextGuide() {
    GuideWnd* guide = GuideWnd::Instance.get();
    if (!guide) return;
    // The bubble belongs to the step being left.
    if (HeroPicWnd) HeroPicWnd->PlayGuideDialog(guide->GuideId());
    // Comes last because it moves the guide on; the bubble above must read GuideId() while it
    // still names the old step.
    guide->NextGuide();
}

// Touches the hero picture alone; the panels and buttons keep their state. HideWnd is its exact
// opposite.
void MainWnd::ShowWnd() {
    if (HeroPicWnd) HeroPicWnd->ShowHeroPic();
}

void MainWnd::HideWnd() {
    if (HeroPicWnd) HeroPicWnd->HideHeroPic();
}

// The hero picture gives up its resources first, while its object still exists. The window itself
// goes at the end of the frame, so the caller must not use it further even though it can still be
// reached until then.
void MainWnd::Delete() {
    if (HeroPicWnd) HeroPicWnd->ReleaseResource();
    UIHost::ReleaseAsset(Path);
    destroy(&sceneObject());
    UIHost::FreeUnusedAssets();
}

// Runs however the window is destroyed, not just through Delete. The stores and static events
// outlive the window, so its entry and subscriptions must go, or they would call into a dead
// object.
void MainWnd::onDestroy() {
    m_Escape.Remove();
    // Cuts off a greeting or return line still being spoken, which would otherwise carry on over
    // the next screen.
    if (GData::Sound) GData::Sound->CloseVoice();
    m_Events.Clear();
}
