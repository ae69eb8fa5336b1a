/*
 * Opens the president room from its asset bundle, loads hero sprites and voice clips into maps on
 * the window, and shows, switches, fades and releases them. CreateSingleton loads and places the
 * window, then waits for Initialize, which preloads the host hero before building the rooms and
 * choosing a tab. The picture code only reads PreHeroPics and the voice code only reads PreVoices,
 * so the preload routines have to finish first. The adventurer room drives hero, expression and
 * voice changes through bound callbacks. Closing gives back the recorded paths, then destroys the
 * window behind the change mask.
 */
#include "home/PresidentWnd.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Handlers/CharacterProtocolHandle.h"
#include "app/Screens/ChangeMask.h"
#include "app/Screens/MainScreen.h"
#include "app/Screens/WindowCreators.h"
#include "app/Sound/SoundManager.h"
#include "app/Stores/IJiugonggeStore.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "heroes/ShowHeroPic.h"
#include "home/PresidentAdventurer.h"
#include "home/PresidentFileRoom.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using GameCore::CharacterSystem::Protocols::M2C_ChangeDesignation;
using GameCore::HeroSystem::HeroBookSetting;

const std::string PresidentWnd::Path = WindowPath::InBundles("GUI/PresidentRoom/PresidentWnd");
Ref<PresidentWnd> PresidentWnd::Instance;

namespace {

const Color TabTextNormal{0.6117647f, 0.5764706f, 0.5294118f, 1.0f};

// Two digits, matching the sprite names in the hero's set: 2 gives "02", 12 gives "12".
std::string FaceName(int face) { return Velmo::Text::Format("{0:00}", face); }

// Null both when the table is not there and when the id has no row; the callers here test for it
// or pass it to SetHero, which takes null.
const HeroBookSetting* FindBook(uint32_t id) {
    const auto& table = GData::Settings().HeroBook;
    return table ? table->Find(id) : nullptr;
}

SoundManager* Sound() { return GData::Sound.get(); }

}  // namespace

// Instance is tested before and after the load because several creates can be waiting at once, and
// only the first to resume may build a window. It is set before Initialize runs, so a create that
// arrives during the hero preload ends at once.
Routine PresidentWnd::CreateSingleton(SceneObject& parent, Vector3 pos, PresidentWndInfo openInfo) {
    if (Instance) co_return;
    auto request = UIHost::LoadAsync(Path);
    WindowLoader::Waiting waiting(Path);
    co_await request;
    waiting.Arrived();
    if (Instance) {
        // Another create opened it meanwhile; that window gives back its own load's reference.
        UIHost::ReleaseAsset(Path);
        co_return;
    }
    std::shared_ptr<const PresidentWnd> source = WindowLoader::Source<PresidentWnd>(*request, Path);
    if (!source) co_return;
    // Placed and scaled while still inactive, so the window is not shown at the template's
    // position.
    PresidentWnd& wnd = ComponentExtension::Duplicate(*source, &parent, false);
    Instance = &wnd;
    wnd.transform().setLocalPosition(pos);
    wnd.transform().setLocalScale({1.0f, 1.0f, 1.0f});
    wnd.sceneObject().setActive(true);
    Routine init = wnd.Initialize(std::move(openInfo));
    // Started on the window itself, so the setup belongs to the window's routines and not to those
    // of whoever opened it; the caller only waits for its end.
    RoutineHandle running = wnd.startRoutine(std::move(init));
    co_await running;
    // Parts below the room start in the frame after they were shown.
    co_await NextFrame{};
}

Routine PresidentWnd::Initialize(PresidentWndInfo info) {
    Info = std::move(info);
    // Awaited before anything is drawn: ShowInitialHero further down ends in SetHeroPic, which
    // loads nothing itself and leaves the picture hidden when the sprites are not in PreHeroPics.
    Routine preload = StartPreLoadHero(HostHeroBookId);
    co_await std::move(preload);
    NowType = Info.StartTabType;
    BackAction = Info.BackAction;
    const bool back = static_cast<bool>(BackAction);
    if (BackBtn) BackBtn->setActive(back);
    if (HomeBtn) HomeBtn->setActive(!back);
    // Escape does the same as the one button that is visible: back when the opener gave an action,
    // home otherwise. CloseWnd removes the entry.
    m_Escape.Push(Kit::Bound(*this, [back](PresidentWnd& w) { back ? w.ClickBackBtn() : w.ClickHomeBtn(); }));

    // The adventurer room is built at once, even if its tab is not the first one, and its parent's
    // active state decides whether it shows. The file room is built only when its tab is first
    // opened.
    if (AdventurerPrefab && AdventurerParent) {
        PresidentAdventurer& room = sceneObject().scene()->instantiate(*AdventurerPrefab, AdventurerParent.get());
        room.sceneObject().setActive(true);
        m_PresidentAdventurer = &room;
        room.CreateSingleton(Kit::Bound(*this, &PresidentWnd::ResetHero), Kit::Bound(*this, &PresidentWnd::ResetFace),
                             Kit::Bound(*this, &PresidentWnd::ShowPic), Kit::Bound(*this, &PresidentWnd::PlayerHeroVoice),
                             Kit::Bound(*this, &PresidentWnd::CloseHeroDialog));
    }
    if (ShowHeroPicPrefab && ShowHeroPicParent) {
        // Kept hidden until ShowPic activates it.
        ShowHeroPic& viewer = sceneObject().scene()->instantiate(*ShowHeroPicPrefab, ShowHeroPicParent.get());
        viewer.sceneObject().setActive(false);
        m_ShowHeroPic = &viewer;
    }
    SetTabBtn();
    SetPresidentType();
    ShowInitialHero();
    if (WindowCreators::RunDispersionGuide)
        WindowCreators::RunDispersionGuide(GameCore::GuideSystem::DispersionGroup::President, nullptr);
    if (auto* grid = dynamic_cast<IJiugonggeStore*>(GData::Find(StoreSlot::JiugonggeManager)))
        grid->CheckUpdateQuestProtocol(GameCore::JiugonggeSystem::JiugonggeType::OPEN_PRESIDER_ROOM);
    m_EscapeLock.Release();
    // The title reply arrives here and is passed on to the file room; the subscription lasts until
    // CloseWnd clears it.
    m_Events.Listen(CharacterProtocolHandle::ChangeDesignationAction(), *this, &PresidentWnd::ChangeDesignationCallBack);
}

// ---- tabs -----------------------------------------------------------------------------------

void PresidentWnd::ClickTabBtn(int type) {
    const auto chosen = static_cast<PresidentType>(type);
    // A click on the open tab closes it: with FileRoom open, type 1 leads to HomePage, while type
    // 0 leads to Adventurer.
    NowType = chosen == NowType ? PresidentType::HomePage : chosen;
    SetTabBtn();
    SetPresidentType();
}

// The index in Tabs is compared with the PresidentType value. HomePage is 2 and there are two
// tabs, 0 and 1, so on the home page both are drawn unselected.
void PresidentWnd::SetTabBtn() {
    for (size_t i = 0; i < Tabs.size(); ++i) {
        const bool selected = static_cast<int>(i) == static_cast<int>(NowType);
        if (Tabs[i]) Tabs[i]->sprite = selected ? TopBtnS : TopBtnN;
        if (i < TabTexts.size() && TabTexts[i]) {
            TabTexts[i]->color = selected ? Color::black() : TabTextNormal;
            TabTexts[i]->transform().setLocalPosition({-30.0f, selected ? 4.0f : 13.0f, 0.0f});
        }
    }
    if (HelpBtn) HelpBtn->setActive(NowType != PresidentType::HomePage);
}

// Resets the screen before showing the chosen tab: both room parents are hidden, speech stops and
// the host hero comes back, whatever hero the adventurer tab had picked.
void PresidentWnd::SetPresidentType() {
    if (AdventurerParent) AdventurerParent->setActive(false);
    if (FileRoomParent) FileRoomParent->setActive(false);
    // Must come before SetHero, which returns early when the hero is unchanged; in that case it is
    // this call that puts the "02" expression back.
    CloseHeroDialog();
    SetHero(HeroInitialBook);
    switch (NowType) {
    case PresidentType::FileRoom:
        if (HeroBody) HeroBody->sceneObject().setActive(true);
        if (FileRoomParent) FileRoomParent->setActive(true);
        // Later visits refresh the existing room through SetData; only the first one creates it.
        if (m_PresidentFileRoom) {
            m_PresidentFileRoom->SetData();
        } else if (FileRoomPrefab && FileRoomParent) {
            PresidentFileRoom& room = sceneObject().scene()->instantiate(*FileRoomPrefab, FileRoomParent.get());
            room.sceneObject().setActive(true);
            m_PresidentFileRoom = &room;
            // True only when the opener asked for the file room as the start tab, not when the
            // player reaches it by a click.
            room.Initialize(Info.StartTabType == PresidentType::FileRoom);
        }
        break;
    case PresidentType::Adventurer:
        if (HeroBody) HeroBody->sceneObject().setActive(true);
        if (AdventurerParent) AdventurerParent->setActive(true);
        if (m_PresidentAdventurer) {
            // Taken after SetHero above, so the book starts from the hero now on screen, and set
            // before the list and its objects are refreshed.
            m_PresidentAdventurer->m_HeroBook = HeroBook;
            m_PresidentAdventurer->SetHeroList();
            m_PresidentAdventurer->SetHeroObjs();
            m_PresidentAdventurer->SelectHero();
        }
        break;
    case PresidentType::HomePage: break;
    }
}

void PresidentWnd::ClickHelpBtn() {
    if (NowType == PresidentType::HomePage) return;
    HelpWndInfo help;
    help.DispersionGroup = GameCore::GuideSystem::DispersionGroup::President;
    // The tab's value doubles as the help page: 0 for the adventurer room, 1 for the file room.
    // The home page has already returned above.
    help.OpenPage = static_cast<int>(NowType);
    help.CanChangePage = false;
    help.OpenLeftArrow = false;
    MainScreen::OpenHelpWnd(help);
}

// ---- picture --------------------------------------------------------------------------------

void PresidentWnd::ShowInitialHero() {
    HeroInitialBook = FindBook(HostHeroBookId);
    SetHero(HeroInitialBook);
}

// Shows a hero whose sprites are already loaded, without a fade. Null hides both images but leaves
// HeroBook as it was; the hero already in HeroBook keeps its current images.
void PresidentWnd::SetHero(const HeroBookSetting* heroBook) {
    m_Face = 2;
    if (!heroBook) {
        if (HeroBody) HeroBody->sceneObject().setActive(false);
        if (HeroFace) HeroFace->sceneObject().setActive(false);
        return;
    }
    if (heroBook == HeroBook) return;
    HeroBook = heroBook;
    SetHeroPic(*heroBook, HeroBody.get(), HeroFace.get(), "02");
}

// Draws body and expression from the preloaded set and hands the adventurer room the list of
// expressions. The body sprite is named after the book id, such as "10001", and the other names
// count as expressions, such as "02".
void PresidentWnd::SetHeroPic(const HeroBookSetting& setting, Image* body, Image* face, const std::string& faceId) {
    // Both images are hidden and shrunk first, so a missing set or a missing sprite leaves that
    // part blank and not showing the previous hero.
    for (Image* image : {body, face}) {
        if (!image) continue;
        image->sceneObject().setActive(false);
        image->transform().setSize({0.0f, 0.0f});
    }
    auto pics = PreHeroPics.find(setting.Id);
    if (pics == PreHeroPics.end()) return;
    const Sprites& sprites = pics->second;
    const std::string bodyName = std::to_string(setting.Id);
    if (auto it = sprites.find(bodyName); it != sprites.end() && body) {
        body->sprite = it->second;
        // The table's BodyX and, for the face, FaceY run against the scene's axes: BodyX 30 and
        // BodyY 10 place the body at (-30, 10), FaceX 5 and FaceY 120 place the face at (5, -120).
        body->transform().setLocalPosition({-setting.BodyX, setting.BodyY, 0.0f});
        // Has to follow the sprite assignment, since the size is taken from the sprite; the loop
        // above left it at zero.
        body->setNativeSize();
        body->sceneObject().setActive(true);
    }
    if (auto it = sprites.find(faceId); it != sprites.end() && face) {
        face->sprite = it->second;
        face->transform().setLocalPosition({setting.FaceX, -setting.FaceY, 0.0f});
        face->setNativeSize();
        face->sceneObject().setActive(true);
    }
    // Taken in the map's order, so the names come sorted as text: "01", "02", "10".
    std::vector<std::string> names;
    for (const auto& [name, sprite] : sprites)
        if (name != bodyName) names.push_back(name);
    if (m_PresidentAdventurer) m_PresidentAdventurer->SetFaceSelect(names);
}

// Swaps only the expression of the current hero. The face is hidden first, so a name that is not
// in the set leaves the body without a face sprite until the next valid one. m_Face is not
// touched; ResetFace records it.
void PresidentWnd::SetFace(const std::string& face) {
    if (!HeroBook || !HeroFace) return;
    HeroFace->sceneObject().setActive(false);
    auto pics = PreHeroPics.find(HeroBook->Id);
    if (pics == PreHeroPics.end()) return;
    auto it = pics->second.find(face);
    if (it == pics->second.end()) return;
    HeroFace->sprite = it->second;
    HeroFace->transform().setLocalPosition({HeroBook->FaceX, -HeroBook->FaceY, 0.0f});
    HeroFace->setNativeSize();
    HeroFace->sceneObject().setActive(true);
}

void PresidentWnd::ResetFace(int face) {
    if (!HeroBook) return;
    m_Face = face;
    SetFace(FaceName(face));
}

void PresidentWnd::ShowPic() {
    if (!HeroBook || !m_ShowHeroPic) return;
    m_ShowHeroPic->sceneObject().setActive(true);
    // A hidden image may still hold its last sprite, so the active state decides: the viewer gets
    // null for a part that is not on screen.
    auto shown = [](Image* image) {
        return image && image->sceneObject().activeSelf() ? image->sprite : std::shared_ptr<Sprite>();
    };
    m_ShowHeroPic->SetData(HeroBook, shown(HeroBody.get()), shown(HeroFace.get()));
}

// Fills PreHeroPics for one hero, and does not load again once the set is there. An unknown id
// ends before a path is recorded.
Routine PresidentWnd::StartPreLoadHero(uint32_t heroBookID) {
    if (!FindBook(heroBookID)) co_return;
    // The path is noted before the load starts, because HeroPicPaths is the list CloseWnd works
    // through when it gives the assets back.
    std::string& path = HeroPicPaths[heroBookID];
    if (path.empty()) path = GData::AssetBundlePath + "HeroPic/" + std::to_string(heroBookID);
    if (PreHeroPics.contains(heroBookID) || !PicLoader) co_return;
    const std::string load = path;
    SpritesLoad request = PicLoader(load);
    if (!request) co_return;
    co_await request;
    Sprites sprites;
    for (auto& sprite : request->GetAllAssets())
        if (sprite) sprites[sprite->name()] = sprite;
    // An empty result is not stored, so the hero counts as not loaded and SetHeroPic keeps the
    // picture hidden.
    if (!sprites.empty()) PreHeroPics[heroBookID] = std::move(sprites);
}

// Loads the hero's clips one after another, keyed by file name, so two rows that name the same
// file share one clip. A row without a file, path or request is passed over and the rest still
// load.
Routine PresidentWnd::StartPreLoadVoice(uint32_t heroBookID) {
    if (!FindBook(heroBookID)) co_return;
    auto* heroes = dynamic_cast<HeroManager*>(GData::Find(StoreSlot::HeroManager));
    auto rows = heroes ? heroes->GetShowHeroVoices(heroBookID) : std::nullopt;
    if (!rows || !VoiceLoader) co_return;
    for (const VoiceSetting* row : *rows) {
        const std::string file = row ? Velmo::StrOrEmpty(row->FileName) : std::string();
        if (file.empty()) continue;
        std::string& path = VoicePaths[file];
        if (path.empty()) path = HeroExtensions::VoicePath(*row);
        if (path.empty() || PreVoices.contains(file)) continue;
        const std::string load = path;
        ClipLoad request = VoiceLoader(load);
        if (!request) continue;
        co_await request;
        if (auto clip = request->GetAsset()) PreVoices[file] = std::move(clip);
    }
}

// An unknown id returns before the lock is taken, so Escape is not left held. Stopping the running
// routine makes the latest choice win when heroes are picked in quick succession.
void PresidentWnd::ResetHero(uint32_t heroBookId) {
    const HeroBookSetting* row = FindBook(heroBookId);
    if (!row) return;
    // Held until the new picture stands, taking over from whoever asked for it.
    m_EscapeLock.Hold();
    stopRoutine(m_PicRoutine);
    m_PicRoutine = startRoutine(HeroImageAnimation(row));
}

void PresidentWnd::SetImagesAlpha(float alpha) {
    for (Image* image : {HeroBody.get(), HeroFace.get()})
        if (image) image->color.a = alpha;
}

// Loads sprites and voices first and touches the picture only afterwards, so the mask and the lock
// stay until both are in memory; then it swaps the hero and fades it in.
Routine PresidentWnd::HeroImageAnimation(const HeroBookSetting* row) {
    Routine pics = StartPreLoadHero(row->Id);
    co_await std::move(pics);
    Routine voices = StartPreLoadVoice(row->Id);
    co_await std::move(voices);
    MainScreen::OutChangeMask();
    m_EscapeLock.Release();
    m_Face = 2;
    HeroBook = row;
    // Made transparent before the images are activated, otherwise the new hero would flash at full
    // strength ahead of the fade.
    SetImagesAlpha(0.0f);
    for (Image* image : {HeroBody.get(), HeroFace.get()})
        if (image) image->sceneObject().setActive(true);
    SetHeroPic(*row, HeroBody.get(), HeroFace.get(), "02");
    const double start = sceneObject().scene()->time().time;
    while (true) {
        const float elapsed = static_cast<float>(sceneObject().scene()->time().time - start);
        if (elapsed >= FadeInTime) break;
        // The factor 2 is one over FadeInTime (0.5 s): after 0.25 s alpha is 0.5. Change the two
        // together, or the fade ends with a jump to the 1.0 set after the loop.
        SetImagesAlpha(elapsed * 2.0f);
        co_await NextFrame{};
    }
    SetImagesAlpha(1.0f);
}

// Fades from 1 to 0 over FadeOutTime: after 0.15 of 0.3 s alpha is 0.5. It leaves HeroBook and the
// sprites alone.
Routine PresidentWnd::CloseHeroImage() {
    // Runs on another host: it holds the images, never the window.
    Ref<Image> body = HeroBody, face = HeroFace;
    Ref<SceneObject> room = &sceneObject();
    auto apply = [&](float alpha) {
        if (body) body->color.a = alpha;
        if (face) face->color.a = alpha;
    };
    apply(1.0f);
    const double start = room->scene()->time().time;
    // The room can be destroyed while the caller's host keeps this running, so it is tested each
    // frame before its clock is read.
    while (room) {
        const float elapsed = static_cast<float>(room->scene()->time().time - start);
        if (elapsed >= FadeOutTime) break;
        apply(1.0f - elapsed / FadeOutTime);
        co_await NextFrame{};
    }
    apply(0.0f);
}

// ---- voices ---------------------------------------------------------------------------------

void PresidentWnd::HideDialog() {
    if (DialogHeroName) DialogHeroName->setText("");
    if (HeroDialogText) HeroDialogText->setText("");
    if (HeroDialogPart) HeroDialogPart->setActive(false);
}

void PresidentWnd::PlayerHeroVoice(HeroVoiceObj* voiceObj) {
    // Tested before the stop, so an object without voice rows does not cut off the line being
    // spoken.
    if (!voiceObj || voiceObj->m_VoiceXmls().empty()) return;
    stopRoutine(m_VoiceRoutine);
    m_VoiceRoutine = startRoutine(VoiceLines(voiceObj->m_VoiceXmls()));
}

// Speaks the rows in order, each with its own expression, then goes back to "02". The rows are
// taken by value because the routine outlives the call that started it.
Routine PresidentWnd::VoiceLines(std::vector<const VoiceSetting*> rows) {
    if (rows.empty()) co_return;
    HideDialog();
    for (const VoiceSetting* row : rows) {
        if (!row) continue;
        SetFace(Velmo::StrOrEmpty(row->Parameter1));
        const std::string file = Velmo::StrOrEmpty(row->FileName);
        auto clip = PreVoices.find(file);
        SoundManager* sound = Sound();
        // A clip that was not preloaded is not played, but its row has already changed the
        // expression.
        if (!file.empty() && clip != PreVoices.end() && sound) sound->PlayVoice(clip->second, false, true, 1.0f);
        while (Sound() && Sound()->VoiceLoading()) co_await NextFrame{};
        // Read only after the loading wait above. With a 2 s clip and VoiceGap at 0.5 s, the next
        // row starts 2.5 s later.
        const float length = Sound() ? Sound()->VoiceClipLength() : 0.0f;
        co_await WaitForSeconds{length};
        co_await WaitForSeconds{VoiceGap};
    }
    SetFace("02");
    HideDialog();
}

void PresidentWnd::CloseHeroDialog() {
    // Stopped first, so the routine cannot go on to its next row after the voice is closed. A
    // stopped routine does not reach its own ending, hence the face and dialog are reset here as
    // well.
    stopRoutine(m_VoiceRoutine);
    if (SoundManager* sound = Sound()) sound->CloseVoice();
    SetFace("02");
    HideDialog();
}

// ---- titles ---------------------------------------------------------------------------------

void PresidentWnd::ChangeDesignationCallBack(const M2C_ChangeDesignation& protocol) {
    // Null until the file room tab has been opened once; a reply before that has nothing to
    // update.
    if (m_PresidentFileRoom) m_PresidentFileRoom->ChangeDesignationCallBack(protocol);
}

// ---- closing --------------------------------------------------------------------------------

void PresidentWnd::ClickBackBtn() { Close(true); }
void PresidentWnd::ClickHomeBtn() { Close(false); }

// Assets are released at once, but the window object stays until the mask calls back. Escape is
// held for that time, so it cannot start a second close.
void PresidentWnd::Close(bool back) {
    m_EscapeLock.Hold();
    CloseWnd();
    // Copied into the callback by value, so it can still be called after the window that owned it
    // has been given to destroy.
    std::function<void()> backAction = back ? BackAction : nullptr;
    MainScreen::IntoChangeMask(Kit::Bound(*this,
                                          [back, backAction](PresidentWnd& w) {
                                              w.m_EscapeLock.Release();
                                              destroy(&w.sceneObject());
                                              if (back && backAction)
                                                  backAction();
                                              else if (!back)
                                                  MainScreen::OpenMainWnd();
                                          }),
                               ChangeMask::MaskType::LOADING, true);
}

// Gives back the window's bundle and the hero and voice paths recorded while it was open, then
// empties the maps. The releases must come before the clears, since the path maps are the only
// record of what to return.
void PresidentWnd::CloseWnd() {
    stopRoutine(m_VoiceRoutine);
    if (SoundManager* sound = Sound()) sound->CloseVoice();
    UIHost::ReleaseAsset(Path);
    for (const auto& [id, path] : HeroPicPaths)
        if (!path.empty()) UIHost::ReleaseAsset(path);
    for (const auto& [file, path] : VoicePaths)
        if (!path.empty()) UIHost::ReleaseAsset(path);
    if (m_ShowHeroPic) m_ShowHeroPic->ReleaseResource();
    HeroPicPaths.clear();
    VoicePaths.clear();
    PreHeroPics.clear();
    PreVoices.clear();
    m_Events.Clear();
    m_Escape.Remove();
}

// Clears Instance only if it still points here, so the end of another PresidentWnd object cannot
// make the open window look closed.
void PresidentWnd::onDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

// ---- asset ----------------------------------------------------------------------------------

void BuildPresidentWnd(SceneObject& root) {
    using W = PresidentWnd;
    WindowBuilder<W> b(root);
    b.image("HeroPart/HeroBody", &W::HeroBody).sceneObject().setActive(false);
    b.image("HeroPart/HeroFace", &W::HeroFace).sceneObject().setActive(false);
    // The dialog and both room parents start hidden; HideDialog and SetPresidentType control them
    // from then on.
    b.object("HeroPart/HeroDialogPart", &W::HeroDialogPart).setActive(false);
    b.label("HeroPart/HeroDialogPart/DialogHeroName", &W::DialogHeroName);
    b.label("HeroPart/HeroDialogPart/HeroDialogText", &W::HeroDialogText);
    b.object("AdventurerParent", &W::AdventurerParent).setActive(false);
    b.object("FileRoomParent", &W::FileRoomParent).setActive(false);
    b.object("ShowHeroPicParent", &W::ShowHeroPicParent);
    // The three arrays run in step and in PresidentType order. SetTabBtn compares the position in
    // Tabs with the enum value, so reordering them would highlight the wrong tab.
    const char* tabs[] = {"TopBtns/AdventurerTab", "TopBtns/FileRoomTab"};
    void (W::*clicks[])() = {&W::ClickAdventurerTab, &W::ClickFileRoomTab};
    const uint32_t captions[] = {W::AdventurerTabText, W::FileRoomTabText};
    for (int i = 0; i < 2; ++i) {
        b.image(tabs[i], nullptr, "president_tab_n");
        b.button(tabs[i], clicks[i]);
        // The Image fetched here is the one b.image put on the part just above, so that call must
        // stay first.
        b.append(&W::Tabs, *b.part(tabs[i]).getComponent<Image>());
        const std::string caption = std::string(tabs[i]) + "/Text";
        b.append(&W::TabTexts, Kit::Text(b, caption, captions[i]));
    }
    b.image("TopBtns/HomeBtn", nullptr, "common_home_btn");
    b.button("TopBtns/HomeBtn", &W::ClickHomeBtn);
    b.part("TopBtns/HomeBtn", &W::HomeBtn);
    b.image("TopBtns/BackBtn", nullptr, "common_back_btn");
    b.button("TopBtns/BackBtn", &W::ClickBackBtn);
    // Back starts hidden and home visible; Initialize switches them when the opener supplies a
    // back action.
    b.part("TopBtns/BackBtn", &W::BackBtn).setActive(false);
    b.image("TopBtns/HelpBtn", nullptr, "common_help_btn");
    b.button("TopBtns/HelpBtn", &W::ClickHelpBtn);
    b.part("TopBtns/HelpBtn", &W::HelpBtn).setActive(false);
    b.window().TopBtnN = WindowBuilder<W>::spriteNamed("president_tab_n");
    b.window().TopBtnS = WindowBuilder<W>::spriteNamed("president_tab_s");
    b.bindTemplate("Templates/PresidentAdventurer", BuildPresidentAdventurer, &W::AdventurerPrefab);
    b.bindTemplate("Templates/PresidentFileRoom", BuildPresidentFileRoom, &W::FileRoomPrefab);
    b.bindTemplate("Templates/ShowHeroPic", BuildShowHeroPic, &W::ShowHeroPicPrefab);
    // The template stays inactive, so a copy does not show until CreateSingleton has positioned it
    // and switches it on.
    root.setActive(false);
}

namespace {
// Registers the layout during static initialisation. It has to stay below the definition of Path
// in the same source, because objects there are initialised in order of definition and an earlier
// registration would read Path before it is built.
const AssetRegistration g_Registration(PresidentWnd::Path, BuildPresidentWnd);
}  // namespace
