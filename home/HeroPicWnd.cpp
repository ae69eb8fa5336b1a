/*
 * Shows one hero on a home screen, as a body and face picture or as a skeletal model, and lets it
 * speak. SetHero picks the hero and stores its book id, and UpdateHeroPic then loads and swaps in
 * whichever look that book row calls for. The voice methods choose a line and hand it to
 * VoiceRoutine, which plays the clip together with a face picture or skeleton animations and
 * restores the resting look afterwards. SpineHero being null is what selects the picture path.
 * Loaded assets are kept by path and reused until ReleaseResource gives them back.
 */
#include "home/HeroPicWnd.h"

#include <algorithm>
#include <utility>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Sound/SoundManager.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/Button.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/EditTeamSystem/EditTeamBase/CharacterEditTeamManagerBase.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/Protocols/GameSettingContextExtensionsToProtocol.h"
#include "gamecore/HeroSystem/SpineFaceSetting.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::HeroBookSetting;
using GameCore::HeroSystem::SpineFaceType;
using GameCore::HeroSystem::VoiceSetting;
using GameCore::HeroSystem::Protocols::GameSettingContextExtensionsToProtocol;

namespace {

// The skeletal heroes' resting animation, which every skeletal hero has.
constexpr const char* RestAnimation = "em2";
// BuildHeroPicWnd registers the animator state under this name and ClickHero plays it, so both
// must use the same one.
constexpr const char* TouchState = "touch 0";

// Null when the slot is empty or holds another type of store, so callers test it first.
HeroManager* Heroes() { return dynamic_cast<HeroManager*>(GData::Find(StoreSlot::HeroManager)); }

const HeroBookSetting* BookOf(const HeroPicWnd::HeroPtr& hero) {
    return hero ? GameSettingContextExtensionsToProtocol::GetHeroBookSetting(*hero, GData::Settings()) : nullptr;
}

}  // namespace

// Looks the row up afresh from the stored id. Null for id 0, for a missing table and for an id
// without a row, which callers treat as no hero to show.
const HeroBookSetting* HeroPicWnd::HeroBook() const {
    const auto& books = GData::Settings().HeroBook;
    return m_BookId != 0 && books ? books->Find(m_BookId) : nullptr;
}

// Picks in order: the guide's hero while a guide is open, the next hero of the team rotation
// unless a permanent main hero is set, then the main hero as fallback. It changes the selection
// only; the pictures follow when UpdateHeroPic runs.
void HeroPicWnd::SetHero() {
    HeroManager* heroes = Heroes();
    if (!heroes) return;
    HeroPtr candidate;
    if (GuideWnd::Instance) {
        candidate = heroes->GetHero(GuideHeroId);
    } else if (!PlayerPrefsManager::PermanentMainHero()) {
        // The rotation list is built only while it is empty, so later calls step through the same
        // entries rather than reading the team again.
        if (RandomHeros.empty()) {
            const auto* teams = dynamic_cast<const GameCore::EditTeamSystem::EditTeamBase::CharacterEditTeamManagerBase*>(
                GData::Find(StoreSlot::EditTeamManager));
            const auto team = teams ? teams->GetEditTeam(0) : nullptr;
            if (team) {
                for (const EditPtr& entry : team->EditDatas.Items()) {
                    // Empty team slots carry a default Guid and are passed over.
                    if (!entry || entry->HeroUid == Velmo::Guid()) continue;
                    const HeroPtr hero = heroes->GetHero(entry->HeroUid);
                    const HeroBookSetting* book = BookOf(hero);
                    // A hero without a book row could not be drawn, and the silent one never
                    // greets, so neither joins the rotation.
                    if (!book || book->Id == SilentBookId) continue;
                    RandomHeros.push_back(entry);
                }
                // Rotation follows team position; entries with an equal Pos keep the order they
                // had in the team.
                std::stable_sort(RandomHeros.begin(), RandomHeros.end(),
                                 [](const EditPtr& a, const EditPtr& b) { return a->Pos < b->Pos; });
            }
        }
        if (!RandomHeros.empty()) {
            const auto count = static_cast<int32_t>(RandomHeros.size());
            // -1 means no hero was picked yet, so the start is random; afterwards the index moves
            // on by one and wraps. With 3 heroes and index 2, the next is (2 + 1) % 3 = 0.
            if (RandomHeroIndex == -1)
                RandomHeroIndex = Velmo::Utilities::Probability::GetRandomInt(0, count - 1);
            else
                RandomHeroIndex = (RandomHeroIndex + 1) % count;
            candidate = heroes->GetHero(RandomHeros[static_cast<size_t>(RandomHeroIndex)]->HeroUid);
        }
    }
    // Reached without a candidate when the guide's hero is not found, the main hero is permanent,
    // the rotation is empty or its hero is gone.
    if (!candidate) candidate = heroes->GetMainHero();
    const HeroBookSetting* book = BookOf(candidate);
    if (!book) return;
    // Another hero with the same book looks the same, so the current selection stays, Hero
    // included.
    if (HeroBook() && book->Id == m_BookId) return;
    Hero = candidate;
    m_BookId = book->Id;
}

// Swaps the display to the selected hero and ends once its assets are in place. Without a book row
// nothing is touched.
Routine HeroPicWnd::UpdateHeroPic() {
    const HeroBookSetting* book = HeroBook();
    if (!book) co_return;
    // The voice must stop before the loads below are stopped: StopHeroVoice can itself start a
    // default-face load, which StopLoadFace then cancels.
    StopHeroVoice();
    if (HeroDialogText) HeroDialogText->setText({});
    if (HeroName) {
        HeroName->setText(book->HeroName.value_or(""));
        // Measured after the new name is set. A name narrower than ShortNameWidth gets the fixed
        // minimum frame; a longer one gets its own width plus NameRoom.
        const float width = HeroName->preferredWidth();
        if (NameFrame)
            NameFrame->transform().setSize(
                {width < ShortNameWidth ? NameFrameMinWidth : width + NameRoom, NameFrameHeight});
    }
    // A load left running for the previous hero could finish late and put its picture over the new
    // one.
    StopLoadBody();
    StopLoadFace();
    StopLoadSpine();
    if (book->HaveSpine()) {
        m_LoadSpine = startRoutine(LoadSpine());
        // Waits on a copy, because LoadSpine resets m_LoadSpine as it finishes.
        RoutineHandle spine = m_LoadSpine;
        co_await spine;
        co_return;
    }
    // Body and face load side by side; the waits below only hold back the final switch until both
    // are done.
    m_LoadBody = startRoutine(LoadBody());
    StartLoadFace(DefaultFace);
    RoutineHandle body = m_LoadBody;
    co_await body;
    // Taken after the body has arrived, so if a voice line replaced the face load meanwhile, the
    // newer load is the one waited for.
    RoutineHandle face = m_LoadFace;
    co_await face;
    // The old skeleton goes only now, so it stays on view while the pictures load. PicPart has to
    // be switched on again because LoadSpine turns it off.
    ClearSpine();
    if (PicPart) PicPart->setActive(true);
    // Read again after the waits, since SetHero may have changed the book id in between.
    if (const HeroBookSetting* shown = HeroBook())
        HeroExtensions::SetHeroPicPosition(*shown, HeroBody.get(), HeroFace.get());
}

// Fills sprite from the cache or by loading it. The caller's variable is written after a wait, so
// it must outlive this routine; LoadBody and LoadFace await it with the variable in their own
// frame. A failed load is not cached, so the next call tries again.
Routine HeroPicWnd::LoadSprite(std::string path, std::shared_ptr<Sprite>& sprite) {
    if (const auto it = LoadSprites.find(path); it != LoadSprites.end()) {
        sprite = it->second;
        co_return;
    }
    std::shared_ptr<AssetRequest> request = UIHost::LoadAsync(path);
    WindowLoader::Waiting waiting(path);
    co_await request;
    waiting.Arrived();
    sprite = WindowLoader::Take<Sprite>(*request, path);
    if (sprite) WindowLoader::Keep(LoadSprites, path, sprite);
}

// Works as LoadSprite does, with the voice cache; clip stays null when the asset can't be had, and
// VoiceRoutine then goes on without sound.
Routine HeroPicWnd::LoadClip(std::string path, std::shared_ptr<AudioClip>& clip) {
    if (const auto it = LoadVoices.find(path); it != LoadVoices.end()) {
        clip = it->second;
        co_return;
    }
    std::shared_ptr<AssetRequest> request = UIHost::LoadAsync(path);
    WindowLoader::Waiting waiting(path);
    co_await request;
    waiting.Arrived();
    clip = WindowLoader::Take<AudioClip>(*request, path);
    if (clip) WindowLoader::Keep(LoadVoices, path, clip);
}

Routine HeroPicWnd::LoadBody() {
    const HeroBookSetting* book = HeroBook();
    const std::string path = book ? HeroExtensions::GetBodyPath(*book) : std::string();
    if (path.empty()) co_return;
    std::shared_ptr<Sprite> sprite;
    Routine load = LoadSprite(path, sprite);
    co_await std::move(load);
    // A missing picture keeps the sprite shown before.
    if (HeroBody) {
        if (sprite) HeroBody->sprite = sprite;
        HeroBody->setNativeSize();
    }
    m_LoadBody = {};
}

// An empty face name, as from a voice line that names none, loads nothing and leaves the current
// face showing.
Routine HeroPicWnd::LoadFace(std::string face) {
    const HeroBookSetting* book = HeroBook();
    const std::string path = book && !face.empty() ? HeroExtensions::GetFacePath(*book, face) : std::string();
    if (path.empty()) co_return;
    std::shared_ptr<Sprite> sprite;
    Routine load = LoadSprite(path, sprite);
    co_await std::move(load);
    if (HeroFace) {
        if (sprite) HeroFace->sprite = sprite;
        HeroFace->setNativeSize();
    }
    m_LoadFace = {};
}

Routine HeroPicWnd::LoadSpine() {
    const HeroBookSetting* book = HeroBook();
    const std::string path = book ? HeroExtensions::GetSpinePath(*book) : std::string();
    if (path.empty()) co_return;
    std::shared_ptr<Prefab> prefab;
    if (const auto it = LoadSpines.find(path); it != LoadSpines.end()) {
        prefab = it->second;
    } else {
        std::shared_ptr<AssetRequest> request = UIHost::LoadAsync(path);
        WindowLoader::Waiting waiting(path);
        co_await request;
        waiting.Arrived();
        // The prefab is accepted only if it carries a HeroSkeleton; otherwise it stays null and is
        // not cached.
        std::shared_ptr<const HeroSkeleton> skeleton = WindowLoader::PartSource<HeroSkeleton>(*request, path);
        prefab = skeleton ? request->asset<Prefab>() : nullptr;
        // If Keep declines the new prefab, the entry held under that path is used, so the copy
        // below is made from the cached one.
        if (prefab && !WindowLoader::Keep(LoadSpines, path, prefab)) prefab = LoadSpines[path];
    }
    // Done after the load, so the previous hero remains visible until this point.
    if (PicPart) PicPart->setActive(false);
    ClearSpine();
    const HeroSkeleton* source = prefab ? prefab->component<HeroSkeleton>() : nullptr;
    if (source && SpineParent) {
        const HeroBookSetting* shown = HeroBook();
        const Vector3 at = shown ? Vector3{shown->SpineX, shown->SpineY, 0} : Vector3{};
        SpineHero = &ComponentExtension::Duplicate(*source, SpineParent.get(), at, false);
    }
    m_LoadSpine = {};
}

void HeroPicWnd::StartLoadFace(std::string face) { m_LoadFace = startRoutine(LoadFace(std::move(face))); }

// An empty handle is skipped, so this and the two stops below can be called whether or not a load
// is running.
void HeroPicWnd::StopLoadBody() {
    if (m_LoadBody) stopRoutine(m_LoadBody);
    m_LoadBody = {};
}

void HeroPicWnd::StopLoadFace() {
    if (m_LoadFace) stopRoutine(m_LoadFace);
    m_LoadFace = {};
}

void HeroPicWnd::StopLoadSpine() {
    if (m_LoadSpine) stopRoutine(m_LoadSpine);
    m_LoadSpine = {};
}

// The pointer must be cleared along with the object: the voice code tests it before each use and
// takes null to mean a picture hero.
void HeroPicWnd::ClearSpine() {
    if (SpineHero) destroy(&SpineHero->sceneObject());
    SpineHero = nullptr;
}

// Shared gate of the greeting, the return line and the touch: a line still playing is not cut
// short by them, and the silent hero says nothing.
bool HeroPicWnd::MayGreet() const {
    const HeroBookSetting* book = HeroBook();
    return book && !VoicePlaying() && book->Id != SilentBookId;
}

void HeroPicWnd::PlayGreetVoice() {
    HeroManager* heroes = Heroes();
    if (!MayGreet() || !heroes) return;
    PlayHeroVoice(heroes->GetGreetVoice(Hero, HeroBook(), GData::ServerTime()));
}

void HeroPicWnd::PlayBackToMainWndVoice() {
    HeroManager* heroes = Heroes();
    if (!MayGreet() || !heroes) return;
    PlayHeroVoice(heroes->GetBackToMainWndVoice(Hero, HeroBook()));
}

void HeroPicWnd::ClickHero() {
    HeroManager* heroes = Heroes();
    if (!MayGreet() || !heroes) return;
    // The touch animation is for picture heroes; a skeletal hero reacts through the animations of
    // its voice line.
    if (!SpineHero && HeroAnimator) HeroAnimator->play(TouchState);
    PlayHeroVoice(heroes->GetHeroClickVoice(Hero, HeroBook(), GData::ServerTime()));
}

// A null voice leaves the current line running; any other replaces it. The row's texts are copied
// into the VoiceLine, so the routine does not depend on the row during its waits.
void HeroPicWnd::PlayHeroVoice(const VoiceSetting* voice) {
    if (!voice) return;
    StopHeroVoice();
    m_Voice =
        startRoutine(VoiceRoutine({voice->FileName.value_or(""), voice->Parameter1.value_or(""), voice->SpineFace}));
}

// Without a sound manager a line still lasts 5 seconds, so its face or animation is held for that
// time.
float HeroPicWnd::VoiceLength() { return GData::Sound ? GData::Sound->VoiceClipLength() : 5.0f; }

// Runs one line from start to finish and clears m_Voice at its end. Whether the hero is a picture
// or a skeleton is decided once, before the clip loads.
Routine HeroPicWnd::VoiceRoutine(VoiceLine line) {
    // VoicePath takes a settings row, so a temporary one is filled with just the file name.
    VoiceSetting row;
    row.FileName = line.File;
    const std::string path = line.File.empty() ? std::string() : HeroExtensions::VoicePath(row);
    if (path.empty()) {
        m_Voice = {};
        co_return;
    }
    std::shared_ptr<AudioClip> clip;
    if (!SpineHero) {
        // The line's face starts loading before the clip does, and replaces any face load under
        // way.
        StopLoadFace();
        StartLoadFace(line.Face);
        Routine load = LoadClip(path, clip);
        co_await std::move(load);
        if (clip && GData::Sound) GData::Sound->PlayVoice(clip, false, true, 1.0f);
        co_await WaitForSeconds{VoiceLength()};
        StopLoadFace();
        // The book is read again because the hero may have changed during the wait; a skeletal one
        // needs no face picture.
        if (const HeroBookSetting* book = HeroBook(); book && !book->HaveSpine()) StartLoadFace(DefaultFace);
        m_Voice = {};
        co_return;
    }
    Routine load = LoadClip(path, clip);
    co_await std::move(load);
    const auto& faces = GData::Settings().SpineFace;
    const GameCore::HeroSystem::SpineFaceSetting* face = faces ? faces->Find(line.SpineFace) : nullptr;
    const std::string action1 = face ? face->Action1.value_or("") : std::string();
    const std::string action2 = face ? face->Action2.value_or("") : std::string();
    const std::string action3 = face ? face->Action3.value_or("") : std::string();
    if (face && SpineHero) {
        // WaitFace sets Action1 alone. SpecialFace plays Action1 and queues the resting animation
        // behind it. SectionFace plays Action1 as a lead-in, with Action2 queued to carry the
        // speech, and leaves Action3 for when the voice is over.
        switch (face->Type) {
        case SpineFaceType::WaitFace:
            if (!action1.empty()) SpineHero->SetAnimation(action1, true);
            break;
        case SpineFaceType::SpecialFace:
            if (!action1.empty()) SpineHero->SetAnimation(action1, false);
            SpineHero->AddAnimation(RestAnimation, true);
            break;
        case SpineFaceType::SectionFace:
            if (!action1.empty()) SpineHero->SetAnimation(action1, false);
            if (!action2.empty()) SpineHero->AddAnimation(action2, true);
            break;
        }
    }
    if (clip && GData::Sound) GData::Sound->PlayVoice(clip, false, true, 1.0f);
    co_await WaitForSeconds{VoiceLength()};
    // SpineHero is tested again after each wait, as ClearSpine may have removed the skeleton
    // meanwhile.
    if (face && SpineHero) {
        if (face->Type != SpineFaceType::SectionFace) {
            if (SpineHero->Current() != RestAnimation) SpineHero->AddAnimation(RestAnimation, true);
        } else {
            // A voice shorter than Action1 ends before Action2 has begun. Waiting for Action2
            // keeps the sections in order, so Action3 doesn't cut off the lead-in.
            if (!action2.empty())
                while (SpineHero && SpineHero->Current() != action2) co_await NextFrame{};
            if (SpineHero && !action3.empty()) SpineHero->SetAnimation(action3, false);
            if (SpineHero) SpineHero->AddAnimation(RestAnimation, true);
            while (SpineHero && SpineHero->Current() != RestAnimation) co_await NextFrame{};
        }
    }
    m_Voice = {};
}

// Undoes what a running line set up: bubble, sound and face. With no line running it returns at
// once, so a bubble opened by SayText alone stays open.
void HeroPicWnd::StopHeroVoice() {
    if (!m_Voice) return;
    stopRoutine(m_Voice);
    m_Voice = {};
    if (HeroDialogPart) HeroDialogPart->setActive(false);
    if (GData::Sound) GData::Sound->CloseVoice();
    StopLoadFace();
    if (const HeroBookSetting* book = HeroBook(); book && !book->HaveSpine()) StartLoadFace(DefaultFace);
}

// The bubble is a sibling of HeroPart, not its child, so it has to be hidden separately.
// ShowHeroPic doesn't bring it back; the next SayText does.
void HeroPicWnd::HideHeroPic() {
    if (HeroPart) HeroPart->setActive(false);
    if (HeroDialogPart) HeroDialogPart->setActive(false);
}

void HeroPicWnd::ShowHeroPic() {
    if (HeroPart) HeroPart->setActive(true);
}

// Guide steps share lines in pairs, for example 204 and 301 both give text 5605. 0 means the step
// has no line.
uint32_t HeroPicWnd::GuideDialogText(uint32_t guideId) {
    switch (guideId) {
    case 120:
    case 201: return 5601;
    case 204:
    case 301: return 5605;
    case 307:
    case 401: return 5606;
    case 424:
    case 501: return 5607;
    case 808:
    case 901: return 5608;
    default: return 0;
    }
}

// A step without a line passes an empty text on, which closes the bubble left from an earlier
// step.
void HeroPicWnd::PlayGuideDialog(uint32_t guideId) {
    if (!GuideWnd::Instance) return;
    const uint32_t id = GuideDialogText(guideId);
    SayText(id == 0 ? std::string() : GameCore::GameSettingContextExtensions::GetString(GData::Settings(), id));
}

void HeroPicWnd::SayText(const std::string& text) {
    if (text.empty()) {
        if (HeroDialogPart) HeroDialogPart->setActive(false);
        return;
    }
    if (HeroDialogPart) HeroDialogPart->setActive(true);
    if (!HeroDialogText) return;
    HeroDialogText->setText(text);
    // The bubble keeps its width and grows in height only: text up to OneLineHeight gets the
    // minimum, taller text its own height plus BubbleRoom.
    const float height = HeroDialogText->preferredHeight();
    if (HeroDialogBg)
        HeroDialogBg->transform().setSize({BubbleWidth, height <= OneLineHeight ? BubbleMinHeight : height + BubbleRoom});
}

// Gives back one hold per cached path. Clearing the maps afterwards keeps a second call from
// releasing the same paths again and makes later loads request them anew.
void HeroPicWnd::ReleaseResource() {
    for (const auto& [path, sprite] : LoadSprites) UIHost::ReleaseAsset(path);
    for (const auto& [path, clip] : LoadVoices) UIHost::ReleaseAsset(path);
    for (const auto& [path, spine] : LoadSpines) UIHost::ReleaseAsset(path);
    LoadSprites.clear();
    LoadVoices.clear();
    LoadSpines.clear();
}

// Builds the object tree under part and ties the objects to the window's fields. Paths are
// relative to part, with parents named before their children.
HeroPicWnd& BuildHeroPicWnd(SceneObject& part) {
    using H = HeroPicWnd;
    WindowBuilder<H> b(part);
    b.object("HeroPart", &H::HeroPart);
    b.add<Animator>("HeroPart", &H::HeroAnimator)
        .addState({.name = TouchState, .length = 0.5f, .loop = false, .events = {}});
    b.object("HeroPart/PicPart", &H::PicPart);
    b.image("HeroPart/PicPart/HeroBody", &H::HeroBody);
    b.image("HeroPart/PicPart/HeroFace", &H::HeroFace);
    b.object("HeroPart/SpineParent", &H::SpineParent);
    // A clear picture over the hero: the touch that makes the hero speak.
    b.image("HeroPart/TouchArea", nullptr, "common_touch_area").color = Color::clear();
    b.button("HeroPart/TouchArea", &H::ClickHero);
    b.image("HeroPart/NameFrame", &H::NameFrame, "main_hero_name_frame");
    b.label("HeroPart/NameFrame/HeroName", &H::HeroName);
    // Starts hidden; SayText switches it on when there is something to say.
    b.object("HeroDialogPart", &H::HeroDialogPart).setActive(false);
    b.image("HeroDialogPart/HeroDialogBg", &H::HeroDialogBg, "main_hero_dialog_bg");
    b.label("HeroDialogPart/HeroDialogText", &H::HeroDialogText);
    return b.window();
}
