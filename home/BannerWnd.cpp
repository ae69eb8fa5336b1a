/*
 * Builds and runs the banner window: a rotating picture with select marks, a list of all banners,
 * a detail view and a hero picture beside them. Create loads the window with its escape handling
 * held, and SetData fills the lists from BannerManager, waits for the hero pictures, then starts
 * the rotation and records the banners as seen. BannerIndex, SlideRunning and LastChangeTime are
 * shared by the rotation, the slide and the clicks, so whatever stops a slide must put all of its
 * state back. A click on the rotating picture leaves the window through Jump; a click in the list
 * stops the rotation until BackToAllBanner starts it again.
 */
#include "home/BannerWnd.h"

#include <algorithm>
#include <utility>

#include "app/Assets/LoadTextureManager.h"
#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "heroes/HeroExtensions.h"
#include "home/BannerManager.h"
#include "stages/OpenMapInfo.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using Connect = GameCore::BannerSystem::Structure::BannerData::BannerConnect;
using Mark = GameCore::BannerSystem::Structure::BannerData::MarkType;

const std::string BannerWnd::Path = WindowPath::InBundles("GUI/Banner/BannerWnd");
BannerWnd::ScreenActions BannerWnd::Screen = BannerWnd::ShellScreen();

// Gives Screen its starting value. ClickBanner goes through Screen for the draw window, so that
// action can be replaced, and an empty one is skipped there.
BannerWnd::ScreenActions BannerWnd::ShellScreen() {
    return {[](int64_t pool) { MainScreen::OpenDrawCardWnd(pool); }};
}

namespace {

using W = BannerWnd;

void BuildBannerWnd(SceneObject& root) {
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    // The entrances end where the window places the hero picture and the main area once filled.
    const auto entrance = [&b](std::string_view path, AssetRef<Velmo::UI::TweenPosition> W::*field, Vector3 from,
                               Vector3 to) {
        auto& tween = b.add<Velmo::UI::TweenPosition>(path, field);
        tween.from = from;
        tween.to = to;
        tween.duration = 0.3f;
        tween.setEnabled(false);
    };
    entrance("HeroPic", &W::HeroPicTweenP, {-1100.0f, -66.0f, 0.0f}, {-470.0f, -66.0f, 0.0f});
    // Body and face stay hidden until LoadSprite has given them a sprite, a size and a place.
    b.image("HeroPic/HeroBody", &W::HeroBody).sceneObject().setActive(false);
    b.image("HeroPic/HeroFace", &W::HeroFace).sceneObject().setActive(false);
    entrance("MainArea", &W::MainAreaTweenP, {900.0f, -42.0f, 0.0f}, {162.0f, -42.0f, 0.0f});
    b.object("MainArea/AllBannerArea", &W::AllBannerArea);
    // The incoming banner lies under the shown one, which slides away from it.
    b.image("MainArea/AllBannerArea/Banner/ChangeBannerPic", &W::ChangeBannerPic)
        .transform()
        .setLocalPosition({W::SlideEndX, 0, 0});
    // The banner shown until the first one has loaded.
    b.image("MainArea/AllBannerArea/Banner/ShowBannerPic", &W::ShowBannerPic, "main_banner_default");
    b.button("MainArea/AllBannerArea/Banner/ShowBannerPic", &W::ClickBanner);
    b.object("MainArea/AllBannerArea/CheckBoxParent", &W::CheckBoxParent);
    b.object("MainArea/AllBannerArea/List/Content", &W::BannerObjTrans);
    b.object("MainArea/BannerContextArea", &W::BannerContextArea).setActive(false);
    b.label("MainArea/BannerContextArea/BannerTime", &W::BannerTime);
    b.label("MainArea/BannerContextArea/BannerTitle", &W::BannerTitle);
    b.label("MainArea/BannerContextArea/BannerContext", &W::BannerContext);
    b.image("MainArea/BannerContextArea/BackBtn", nullptr, "common_back_btn");
    b.button("MainArea/BannerContextArea/BackBtn", &W::BackToAllBanner);
    b.image("CloseBtn", nullptr, "common_close_btn");
    b.button("CloseBtn", &W::CloseWnd);
    // The templates sit under an inactive parent, so they are not drawn themselves; only their
    // copies, placed under other parents, are.
    b.object("Templates").setActive(false);
    b.bindTemplate("Templates/BannerObj", &BannerObj::Build, &W::BannerObjPrefab);
    b.bindTemplate("Templates/BannerCheckBox", &BannerCheckBox::Build, &W::BannerCheckBoxPrefab);
    root.setActive(false);
}

// Path is defined earlier in this file and is therefore initialised before this object reads it;
// keep that order.
const AssetRegistration g_Registration(BannerWnd::Path, BuildBannerWnd);

void Show(const Ref<Image>& image, bool shown) {
    if (image) image->sceneObject().setActive(shown);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

void SetPicture(const Ref<Image>& image, const BannerWnd::BannerPtr& banner) {
    LoadTextureManager* pictures = GData::LoadTexture();
    if (!image || !pictures || !banner) return;
    (void)pictures->SetImage(image.get(),
                             std::string(LoadTextureManager::BANNER_PATH) + Velmo::StrOrEmpty(banner->BannerPic));
}

}  // namespace

void BannerObj::Build(SceneObject& root) {
    WindowBuilder<BannerObj> b(root);
    b.image("", &BannerObj::Bg, "banner_normal_bg");
    b.button("", &BannerObj::ClickObj);
    b.label("Title", &BannerObj::Title);
    b.label("TimeText", &BannerObj::TimeText);
    b.image("Mark", &BannerObj::Mark, "banner_mark").sceneObject().setActive(false);
    b.image("NewPic", &BannerObj::NewPic, "banner_new").sceneObject().setActive(false);
    b.image("HotPic", &BannerObj::HotPic, "banner_hot").sceneObject().setActive(false);
    // Kept aside at build time so that SetData can swap it in for a pinned banner.
    b.window().ImportantBg = std::make_shared<Sprite>("banner_important_bg");
}

void BannerObj::SetData(std::shared_ptr<const GameCore::BannerSystem::Structure::BannerData> banner,
                        std::function<void(BannerObj*)> action) {
    BannerData = std::move(banner);
    ClickAction = std::move(action);
    // The banner and the action are stored even when the banner is null; the cell's look then
    // stays as it was, and ClickBannerObj ignores a click on it.
    if (!BannerData) return;
    SetText(TimeText, Velmo::Text::Format("{0:yyyy/MM/dd}", BannerData->StartDate));
    SetText(Title, Velmo::StrOrEmpty(BannerData->Title));
    // MarkPic holds a single value, so at most one of the three marks is shown, and a value other
    // than these shows none.
    Show(Mark, BannerData->MarkPic == Mark::Exclamation);
    Show(NewPic, BannerData->MarkPic == Mark::New);
    Show(HotPic, BannerData->MarkPic == Mark::Hot);
    // The background is only changed towards the important one and not back, which fits
    // SetBannerObj making new cells for each fill.
    if (BannerData->IsToppint && Bg) Bg->sprite = ImportantBg;
}

void BannerObj::ClickObj() {
    if (ClickAction) ClickAction(this);
}

void ActivityObj::Build(SceneObject& root) {
    WindowBuilder<ActivityObj> b(root);
    b.button("", &ActivityObj::ClickObj);
    b.image("BannerPic", &ActivityObj::m_BannerPic);
    b.label("ActivityTitle", &ActivityObj::m_ActivityTitle);
}

// The group number serves three ends: it is the id of the title text, the picture's file name
// (group 12 shows "12.png") and the argument handed to the click action.
void ActivityObj::SetData(std::function<void(uint32_t)> action, uint32_t group) {
    m_ClickAction = std::move(action);
    m_BannerGroup = group;
    SetText(m_ActivityTitle, GameCore::GameSettingContextExtensions::GetString(GData::Settings(), group));
    if (LoadTextureManager* pictures = GData::LoadTexture(); pictures && m_BannerPic)
        (void)pictures->SetImage(m_BannerPic.get(),
                                 std::string(LoadTextureManager::BANNER_PATH) + std::to_string(group) + ".png");
}

void ActivityObj::ClickObj() {
    if (m_ClickAction) m_ClickAction(m_BannerGroup);
}

void BannerCheckBox::Build(SceneObject& root) {
    WindowBuilder<BannerCheckBox> b(root);
    b.image("", nullptr, "banner_mark_bg");
    b.image("SelectPic", &BannerCheckBox::SelectPic, "banner_mark_select").sceneObject().setActive(false);
}

void BannerCheckBox::SetSelect(bool open) { Show(SelectPic, open); }

Routine BannerWnd::Create(SceneObject& parent, std::function<void()> closeAction, std::function<void()> resetBannerInfo,
                          std::function<void()> transformPageAction,
                          const GameCore::HeroSystem::HeroBookSetting* herobook) {
    // Filled by the last callback below. It lives in this coroutine's frame, so the reference the
    // callback holds stays valid across the wait, and it is still null if no window was made.
    Ref<BannerWnd> made;
    Routine load = WindowLoader::Load<BannerWnd>(
        Path, &parent,
        [closeAction = std::move(closeAction), resetBannerInfo = std::move(resetBannerInfo),
         transformPageAction = std::move(transformPageAction)](BannerWnd& w) mutable {
            w.CloseAction = std::move(closeAction);
            w.ResetBannerInfoAction = std::move(resetBannerInfo);
            w.TransformPageAction = std::move(transformPageAction);
            // Dead until the window is filled.
            w.m_EscapeLock.Hold();
        },
        [&made](BannerWnd& w) { made = &w; });
    co_await std::move(load);
    if (!made) co_return;
    Routine fill = made->SetData(herobook);
    co_await std::move(fill);
}

// Without a scene the clock reads 0.
float BannerWnd::Now() const { return scene() ? static_cast<float>(scene()->time().time) : 0.0f; }

Routine BannerWnd::SetData(const GameCore::HeroSystem::HeroBookSetting* herobook) {
    HeroBook = herobook;
    AllBanners.clear();
    BannerDatas.clear();
    // Without a store both lists stay empty, and the window still opens, with the default picture
    // and no cells.
    if (const auto* store = dynamic_cast<const BannerManager*>(GData::Find(StoreSlot::BannerManager)))
        for (const auto& banner : store->GetBanners()) {
            AllBanners.push_back(banner);
            // The list shows every banner, the rotation just those with a picture: of five banners
            // with two lacking one, five get a cell and three get a mark.
            if (!Velmo::StrOrEmpty(banner->BannerPic).empty()) BannerDatas.push_back(banner);
        }
    InitializeBanner();
    SetBannerObj();
    // A caller may pass no hero. The default one then stands in, both for the pictures and for the
    // hero an Explore banner opens with; it can still be null if the settings lack it.
    if (!HeroBook && GData::Settings().HeroBook) HeroBook = GData::Settings().HeroBook->Find(DefaultHeroBook);
    // The window can be destroyed while the pictures load. The Ref tells, and after the wait no
    // member may be touched before it has been checked.
    Ref<BannerWnd> self(this);
    Routine hero = LoadHeroPic(HeroBook);
    co_await std::move(hero);
    if (!self) co_return;
    // These are the end points of the entrances in BuildBannerWnd; change both together.
    if (HeroPicTweenP) HeroPicTweenP->transform().setLocalPosition({-470.0f, -66.0f, 0.0f});
    if (MainAreaTweenP) MainAreaTweenP->transform().setLocalPosition({162.0f, -42.0f, 0.0f});
    startRoutine(LoopBannerShow());
    SetBannerInfo();
    m_Escape.Push(Kit::Bound(*this, &BannerWnd::CloseWnd));
    // Released last, once the lists are filled and the close handler is pushed, so escape can't
    // act on a half-filled window.
    m_EscapeLock.Release();
}

void BannerWnd::InitializeBanner() {
    BannerIndex = 0;
    // With nothing to rotate, the default picture stays and no marks are made.
    if (BannerDatas.empty()) return;
    if (BannerCheckBoxPrefab && CheckBoxParent)
        for (size_t i = 0; i < BannerDatas.size(); ++i) {
            BannerCheckBox& mark = ComponentExtension::Duplicate(*BannerCheckBoxPrefab, CheckBoxParent.get(), false);
            mark.sceneObject().setActive(true);
            // Marks are added in the order of BannerDatas, so mark i belongs to banner i;
            // SetCheckBox relies on this.
            BannerCheckBoxs.emplace_back(&mark);
        }
    SetBanner();
    SetCheckBox();
    LastChangeTime = Now();
}

void BannerWnd::SetBanner() {
    if (BannerIndex >= 0 && static_cast<size_t>(BannerIndex) < BannerDatas.size())
        SetPicture(ShowBannerPic, BannerDatas[static_cast<size_t>(BannerIndex)]);
}

void BannerWnd::SetCheckBox() {
    // An index without a mark leaves the marks as they are, instead of clearing them all.
    if (BannerIndex < 0 || static_cast<size_t>(BannerIndex) >= BannerCheckBoxs.size()) return;
    for (size_t i = 0; i < BannerCheckBoxs.size(); ++i)
        if (BannerCheckBoxs[i]) BannerCheckBoxs[i]->SetSelect(i == static_cast<size_t>(BannerIndex));
}

Routine BannerWnd::LoopBannerShow() {
    // A single banner has nothing to change to, so the rotation ends at once.
    if (BannerDatas.size() < 2) co_return;
    while (true) {
        while (Now() - LastChangeTime < ChangeSecs || SlideRunning) co_await NextFrame{};
        // The index may step past the end here; ChangeBanner wraps it. The wait above counts from
        // LastChangeTime, which is set when a slide ends, so a banner rests for the full
        // ChangeSecs between slides.
        ++BannerIndex;
        SlideRunning = true;
        Routine slide = ChangeBanner();
        co_await std::move(slide);
    }
}

// Slides the shown picture away to uncover the next one, using two images. The incoming banner is
// placed under the shown one first; once the slide is over, the shown image takes over the new
// banner and both return to their resting places, ready for the next change.
Routine BannerWnd::ChangeBanner() {
    const auto finish = [this] {
        LastChangeTime = Now();
        SlideRunning = false;
    };
    if (BannerDatas.size() < 2) {
        // SlideRunning must be cleared on this way out too, or LoopBannerShow would wait for the
        // slide for good.
        finish();
        co_return;
    }
    const auto count = static_cast<int32_t>(BannerDatas.size());
    // Wraps at both ends: with three banners, 3 becomes 0 and -1 becomes 2.
    if (BannerIndex >= count) BannerIndex = 0;
    if (BannerIndex < 0) BannerIndex = count - 1;
    SetPicture(ChangeBannerPic, BannerDatas[static_cast<size_t>(BannerIndex)]);
    if (ChangeBannerPic) ChangeBannerPic->transform().setLocalPosition(Vector3::zero());
    const float start = Now();
    // MoveSpeed is used as a duration in seconds, not a speed: t runs from 0 towards 1 over it, so
    // half-way through, the picture stands at half of SlideToX.
    while (Now() - start < MoveSpeed) {
        const float t = (Now() - start) / MoveSpeed;
        if (ShowBannerPic) ShowBannerPic->transform().setLocalPosition({SlideToX * t, 0.0f, 0.0f});
        co_await NextFrame{};
    }
    if (ShowBannerPic) ShowBannerPic->transform().setLocalPosition({SlideEndX, 0.0f, 0.0f});
    // The shown image changes its banner while it is off to the side, then returns on top before
    // the incoming one is moved out. Nothing is awaited from here to the end, so the exchange
    // happens in one step.
    SetBanner();
    SetCheckBox();
    if (ShowBannerPic) ShowBannerPic->transform().setLocalPosition(Vector3::zero());
    if (ChangeBannerPic) ChangeBannerPic->transform().setLocalPosition({SlideEndX, 0.0f, 0.0f});
    finish();
}

void BannerWnd::SetBannerObj() {
    if (!BannerObjTrans) return;
    for (size_t i = 0; i < BannerObjTrans->childCount(); ++i) destroy(&BannerObjTrans->child(i));
    BannerObjs.clear();
    BannerObjTrans->transform().setLocalPosition(Vector3::zero());
    const auto n = static_cast<float>(AllBanners.size());
    // Up to four banners keep the minimum height, and each one beyond adds a cell: three give
    // ListMinHeight, six give ListMinHeight plus two CellHeight.
    BannerObjTrans->transform().setSize({ListWidth, (std::max(n, 4.0f) - 4.0f) * CellHeight + ListMinHeight});
    if (!BannerObjPrefab) return;
    for (size_t i = 0; i < AllBanners.size(); ++i) {
        // Cells are placed by hand from the top down: the first at FirstCellY, the third two
        // CellHeight lower.
        BannerObj& cell =
            ComponentExtension::Duplicate(*BannerObjPrefab, BannerObjTrans.get(),
                                          Vector3{0.0f, FirstCellY - CellHeight * static_cast<float>(i), 0.0f}, false);
        cell.sceneObject().setActive(true);
        cell.SetData(AllBanners[i], Kit::Bound(*this, &BannerWnd::ClickBannerObj));
        BannerObjs.emplace_back(&cell);
    }
}

void BannerWnd::ClickBannerObj(BannerObj* obj) {
    if (!obj || !obj->BannerData) return;
    // Stops the rotation while the detail view is open; BackToAllBanner starts it anew.
    stopAllRoutines();
    // A slide stopped half-way is put back, so the rotation resumes from a whole banner.
    SlideRunning = false;
    if (ShowBannerPic) ShowBannerPic->transform().setLocalPosition(Vector3::zero());
    if (ChangeBannerPic) ChangeBannerPic->transform().setLocalPosition({SlideEndX, 0.0f, 0.0f});
    // LoopBannerShow raises the index before ChangeBanner wraps it, so it is brought back into
    // range here.
    if (BannerIndex >= static_cast<int32_t>(BannerDatas.size())) BannerIndex = 0;
    if (AllBannerArea) AllBannerArea->setActive(false);
    if (BannerContextArea) BannerContextArea->setActive(true);
    SetText(BannerTime, Velmo::Text::Format("{0:yy/MM/dd}", obj->BannerData->StartDate));
    SetText(BannerTitle, Velmo::StrOrEmpty(obj->BannerData->Title));
    SetText(BannerContext, Velmo::StrOrEmpty(obj->BannerData->Content));
}

void BannerWnd::BackToAllBanner() {
    if (AllBannerArea) AllBannerArea->setActive(true);
    if (BannerContextArea) BannerContextArea->setActive(false);
    // A slide cut short by ClickBannerObj has already moved BannerIndex to the incoming banner
    // while the shown image still held the old one. Picture and marks are brought in line with the
    // index here.
    SetBanner();
    SetCheckBox();
    // Restarts the wait, so time spent in the detail view doesn't trigger a change at once.
    LastChangeTime = Now();
    startRoutine(LoopBannerShow());
}

// Closes the window and opens another screen, under the host's change mask if there is a host and
// directly if not. Escape is held from the click on, so it can't close the window while the mask
// comes in.
void BannerWnd::Jump(std::function<void()> open) {
    m_EscapeLock.Hold();
    auto covered = Kit::Bound(*this, [open = std::move(open)](BannerWnd& w) {
        // Copied out first, because CloseWnd destroys the window that owns it. The order is close,
        // hand over, then open the new screen.
        const auto handOver = w.TransformPageAction;
        w.CloseWnd();
        if (handOver) handOver();
        open();
    });
    if (UIHost* host = UIHost::Current())
        host->IntoChangeMask(std::move(covered), true, true);
    else
        covered();
}

void BannerWnd::ClickBanner() {
    if (IsClickClose || BannerIndex < 0 || static_cast<size_t>(BannerIndex) >= BannerDatas.size()) return;
    const BannerData& banner = *BannerDatas[static_cast<size_t>(BannerIndex)];
    // Taken by value, as is HeroBook below, because the action runs after the window has been
    // closed.
    const uint32_t parameter = banner.Parameter;
    switch (banner.BannerType) {
    case Connect::Drawcard:
        Jump([parameter] {
            if (Screen.OpenDrawCardWnd) Screen.OpenDrawCardWnd(parameter);
        });
        break;
    case Connect::Stage:
        Jump([parameter] { MainScreen::OpenMapWnd(OpenMapInfo(OpenMapInfo::OpenType::OpenStage, parameter)); });
        break;
    case Connect::Explore: Jump([book = HeroBook] { MainScreen::OpenExplore(book); }); break;
    // Other banner types have no target, so a click on them does nothing.
    default: break;
    }
}

// Adds the rotation's banners to the device's seen record; banners without a picture are not in
// BannerDatas and so are not recorded. Ids already there keep their place: a record of 4, 7 with
// banners 7 and 9 shown becomes 4, 7, 9.
void BannerWnd::SetBannerInfo() {
    BannerPrompt prompt = BannerPrompt::Load();
    for (const BannerPtr& banner : BannerDatas)
        if (!prompt.Contains(banner->UniqueId)) prompt.PromptInfo.push_back(banner->UniqueId);
    prompt.Save();
    // Called after the save, so a callback that reads the record finds the new ids in it.
    if (ResetBannerInfoAction) ResetBannerInfoAction();
}

// Loads one sprite and shows it in the image at the given place. Image and path are taken by
// value, as the coroutine goes on after the caller's arguments may be gone.
Routine BannerWnd::LoadSprite(Ref<Image> image, std::string path, Vector3 at) {
    if (!image || path.empty()) co_return;
    auto request = UIHost::LoadAsync(path);
    co_await request;
    auto sprite = WindowLoader::Take<Sprite>(*request, path, static_cast<bool>(image));
    if (!sprite) co_return;
    LoadHeroPics[path] = sprite;
    // Noted so that ReleaseResource can release it when the window closes.
    LoadPaths.push_back(path);
    image->sprite = sprite;
    // The native size comes from the sprite, so the sprite must be set first; the image is made
    // visible last, already sized and placed.
    image->setNativeSize();
    image->transform().setLocalPosition(at);
    image->sceneObject().setActive(true);
}

Routine BannerWnd::LoadHeroPic(const GameCore::HeroSystem::HeroBookSetting* heroBook) {
    Show(HeroBody, false);
    Show(HeroFace, false);
    if (!heroBook) co_return;
    Ref<BannerWnd> self(this);
    // The settings' offsets change sign on opposite axes: BodyX 100 and BodyY 20 place the body at
    // (-100, 20), while FaceX 30 and FaceY 40 place the face at (30, -40).
    Routine body =
        LoadSprite(HeroBody, HeroExtensions::GetBodyPath(heroBook->Id), {-heroBook->BodyX, heroBook->BodyY, 0});
    co_await std::move(body);
    if (!self) co_return;
    Routine face =
        LoadSprite(HeroFace, HeroExtensions::GetFacePath(heroBook->Id, "01"), {heroBook->FaceX, -heroBook->FaceY, 0});
    co_await std::move(face);
}

void BannerWnd::CloseWnd() {
    if (IsClickClose) return;
    // Set before CloseAction runs, so a callback that closes the window again returns at once and
    // nothing is released twice. It also makes ClickBanner ignore further clicks.
    IsClickClose = true;
    if (CloseAction) CloseAction();
    ReleaseResource();
    destroy(&sceneObject());
}

// Releases the window's own asset and one entry for each sprite LoadSprite took. The sprite
// pointers held here are dropped before the unused assets are freed, so they don't keep the
// sprites in use.
void BannerWnd::ReleaseResource() {
    UIHost::ReleaseAsset(Path);
    for (const std::string& path : LoadPaths) UIHost::ReleaseAsset(path);
    LoadHeroPics.clear();
    LoadPaths.clear();
    UIHost::FreeUnusedAssets();
}

// Takes back the close handler SetData pushed, also when the window is destroyed by something
// other than CloseWnd.
void BannerWnd::onDestroy() { m_Escape.Remove(); }
