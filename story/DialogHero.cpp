/*
 * Drives one portrait slot of a story scene: its pictures, entrance, exit, shake and emote.
 * SetData comes first, since it stores the rest position that SetDebutPosition and the entrance
 * read; SetDebut then runs the entrance and, unless told otherwise, the emote after it.
 * HeroPosition is the shared anchor: entrances end on it, exits leave from it and the emote
 * cleanup returns to it. Entrance, exit, emote, tremble and shock have separate routine handles,
 * but entrances, exits and trembling all drive the same position tween.
 */
#include "story/DialogHero.h"

#include <algorithm>
#include <string_view>

#include "app/GData.h"
#include "core/Utilities/Probability.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "heroes/HeroExtensions.h"
#include "story/DialogLoadInfo.h"
#include "story/DialogShake.h"
#include "story/DialogStageKit.h"
#include "story/StoryTweens.h"

using namespace Velmo::Engine;
using namespace GameCore;
using Velmo::Utilities::Probability;
using Facing = GameCore::HeroFacing;

namespace {

// A local coordinate, not a distance from the rest position: for a rest at (-300, 50), a sideways
// start is (1500, 50), which is 1800 away.
constexpr float kOff = 1500.0f;

// Both kinds are painted black with the face hidden, so the white and grey of talking must not
// touch them.
bool IsShadow(HeroMaterial m) { return m == HeroMaterial::TRANSLUCENT_SHADOW || m == HeroMaterial::SHADOW; }

}  // namespace

// The pointer is kept without ownership, so the load info has to outlive later picture lookups.
// Null is accepted and simply yields no pictures.
void DialogHero::Initialize(const DialogLoadInfo* dialogLoadInfo) {
    SetAlpha(0.0f);
    m_DialogLoadInfo = dialogLoadInfo;
}

// The resting opacity, where fade-ins end and fade-outs begin: a translucent hero fades between 0
// and 0.8, not 0 and 1.
float DialogHero::MaterialAlpha() const {
    return Material == HeroMaterial::TRANSLUCENT || Material == HeroMaterial::TRANSLUCENT_SHADOW ? 0.8f : 1.0f;
}

Vector3 DialogHero::Position() const { return HeroTweenP ? HeroTweenP->transform().localPosition() : Vector3{}; }

void DialogHero::SetAlpha(float alpha) {
    // A fade still running would write over the alpha set here.
    DialogStageKit::Stop(HeroTweenA.get());
    if (HeroCanvasGroup) HeroCanvasGroup->setAlpha(alpha);
}

void DialogHero::Place(Vector3 position) {
    // As with the alpha, a running move has to end before the position is set by hand.
    DialogStageKit::Stop(HeroTweenP.get());
    if (HeroTweenP) HeroTweenP->transform().setLocalPosition(position);
}

void DialogHero::SetColours(Color colour) {
    if (HeroPic) HeroPic->color = colour;
    if (HeroFace) HeroFace->color = colour;
}

void DialogHero::SetData(uint32_t heroGroup, const std::string& faceId, HeroMaterial material, Facing herofacing,
                         Vector3 pos) {
    HeroPosition = pos;
    HeroFacing = herofacing;
    // The facing is applied on each call, since the same hero may turn between two rows.
    ApplyFacing();
    if (material != Material) {
        Material = material;
        ApplyMaterial();
    } else if (!IsShadow(material)) {
        // The material has not changed, but SetHeroUnTalk may have left the portrait grey, so the
        // colours go back to white.
        SetColours(Color::white());
        if (HeroFaceCanvasGroup) HeroFaceCanvasGroup->setAlpha(1.0f);
    }
    if (heroGroup != HeroGroup) {
        HeroFaceId = faceId;
        // Group and face id are both stored before ShowPictures, which reads the members. A new
        // group also hides the slot until an entrance or fade shows it.
        HeroGroup = heroGroup;
        ShowPictures();
    } else if (faceId != HeroFaceId) {
        HeroFaceId = faceId;
        // Same hero, other face: going from "01" to "03" swaps just the face picture and leaves
        // the body and alpha as they are.
        ShowFace();
    }
}

void DialogHero::ApplyMaterial() {
    const bool shadow = IsShadow(Material);
    if (HeroPic) HeroPic->color = shadow ? Color::black() : Color::white();
    // Translucency comes from the material alpha of the fades, not from a colour.
    const bool faceKept = Material == HeroMaterial::TRANSLUCENT || shadow;
    if (HeroFace && !faceKept) HeroFace->color = Color::white();
    // A shadow hides its face through this group's alpha, so the face picture and its colour can
    // stay untouched underneath.
    if (HeroFaceCanvasGroup) HeroFaceCanvasGroup->setAlpha(shadow ? 0.0f : 1.0f);
}

void DialogHero::ApplyFacing() {
    if (!RorationPart) return;
    Transform& t = RorationPart->transform();
    // Turning by 180 about y mirrors the portrait, about z it stands on its head, and
    // OPPOSITE_REVERSE does both.
    switch (HeroFacing) {
    case Facing::OPPOSITE:
        t.setLocalEulerAngles({0.0f, -180.0f, 0.0f});
        t.setLocalPosition({});
        break;
    case Facing::REVERSE: t.setLocalEulerAngles({0.0f, 0.0f, -180.0f}); break;
    case Facing::OPPOSITE_REVERSE: t.setLocalEulerAngles({0.0f, -180.0f, -180.0f}); break;
    default:
        t.setLocalEulerAngles({});
        t.setLocalPosition({});
        break;
    }
}

void DialogHero::ShowPictures() {
    SetAlpha(0.0f);
    // The size is zeroed so that an earlier hero's picture takes no room if no new one is found;
    // setNativeSize restores it.
    if (HeroPic) HeroPic->transform().setSize({});
    const auto& book = GData::Settings().HeroBook;
    const HeroSystem::HeroBookSetting* row = book ? book->Find(HeroGroup) : nullptr;
    if (!row) {
        // Without a book row there is nothing to bring in: the flag makes Debut skip its movement
        // and fade.
        StopDebut = true;
        return;
    }
    StopDebut = false;
    // The body picture is looked up under the row's Id as text, so an Id of 7 asks for "7", while
    // faces use the face id.
    auto body = m_DialogLoadInfo ? m_DialogLoadInfo->GetHeroPic(HeroGroup, std::to_string(row->Id)) : nullptr;
    if (body && HeroPic) {
        HeroPic->sprite = body;
        HeroPic->setNativeSize();
    } else {
        // A missing body also cancels the entrance, yet the face and the positions are still set
        // below.
        StopDebut = true;
    }
    ShowFace();
    HeroExtensions::SetHeroPicPosition(*row, HeroPic.get(), HeroFace.get());
}

void DialogHero::ShowFace() {
    std::shared_ptr<Sprite> face;
    if (!HeroFaceId.empty() && m_DialogLoadInfo) {
        face = m_DialogLoadInfo->GetHeroPic(HeroGroup, HeroFaceId);
        // If "07" is not loaded, "01" is tried; if that is missing too, the face object is
        // switched off below. An empty face id skips both lookups and hides the face.
        if (!face) face = m_DialogLoadInfo->GetHeroPic(HeroGroup, "01");
    }
    if (!HeroFace) return;
    if (face) {
        HeroFace->sprite = face;
        HeroFace->setNativeSize();
    }
    HeroFace->sceneObject().setActive(face != nullptr);
}

void DialogHero::SetHeroTalk() {
    if (!IsShadow(Material)) SetColours(Color::white());
}

void DialogHero::SetHeroUnTalk() {
    if (!IsShadow(Material)) SetColours(HeroGrey);
}

void DialogHero::HeroAlpha(bool isNone) {
    const float full = MaterialAlpha();
    // For a TRANSLUCENT hero, isNone true fades from 0.8 to 0 and false from 0 to 0.8.
    StoryTweens::Play(HeroTweenA.get(), isNone ? full : 0.0f, isNone ? 0.0f : full, 0.6f);
}

void DialogHero::SetDebutPosition(HeroDebut debut, uint32_t dialogId) {
    const auto& table = GData::Settings().Dialog;
    // The clip mask follows the row's setting; an unknown dialog id leaves the mask as it was.
    if (const DialogSetting* row = table ? table->Find(dialogId) : nullptr; row && HeroRectMask)
        HeroRectMask->setEnabled(row->HeroAlphaClose == Solution::NO);
    // A dialog whose entrance has already finished keeps the slot where it stands instead of
    // sending it off again.
    if (DebutRecords.contains(dialogId)) return;
    const Vector3 p = HeroPosition;
    // These are waiting places. Sideways entrances wait where they will start; vertical ones wait
    // at the opposite end from their start. Other kinds wait at the rest position.
    switch (debut) {
    case HeroDebut::UPWARD_ALPHA_IN:
    case HeroDebut::UPWARD_MOVE_IN: Place({p.x, kOff, 0.0f}); break;
    case HeroDebut::DOWN_ALPHA_IN:
    case HeroDebut::DOWN_MOVE_IN: Place({p.x, -kOff, 0.0f}); break;
    case HeroDebut::LEFT_ALPHA_IN:
    case HeroDebut::LEFT_MOVE_IN: Place({kOff, p.y, 0.0f}); break;
    case HeroDebut::RIGHT_ALPHA_IN:
    case HeroDebut::RIGHT_MOVE_IN: Place({-kOff, p.y, 0.0f}); break;
    default: Place(p); break;
    }
}

void DialogHero::SetDebut(uint32_t dialogId, HeroDebut debut, float alphatime, float moveTime, FacialType faceType,
                          FacialPos facialPos, float posX, float posY, bool sameDebut,
                          std::shared_ptr<AudioClip> debutClip, Solution facialSoundClose) {
    // The entrance for this dialog has been played, so just the emote is repeated, and with
    // sameDebut not even that.
    if (DebutRecords.contains(dialogId)) {
        if (!sameDebut) SetFace(faceType, facialPos, posX, posY, facialSoundClose);
        return;
    }
    // An entrance cut off here never reaches its record, so its dialog id still counts as not
    // debuted.
    stopRoutine(DebutRoutine);
    DebutRoutine = startRoutine(Debut(dialogId, debut, alphatime, moveTime, faceType, facialPos, posX, posY, sameDebut,
                                      std::move(debutClip), facialSoundClose));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references to the caller's locals would dangle after the first wait.
Routine DialogHero::Debut(uint32_t dialogId, HeroDebut debut, float alphatime, float moveTime, FacialType faceType,
                          FacialPos facialPos, float posX, float posY, bool sameDebut,
                          std::shared_ptr<AudioClip> debutClip, Solution facialSoundClose) {
    // The sound starts at once, even while the picture is pending. The loop below then checks
    // frame by frame for a sprite, and nothing is recorded until there is one.
    DialogStageKit::PlaySound(debutClip);
    while (!HeroPic || !HeroPic->sprite) co_await NextFrame{};
    // A cancelled entrance skips just this block: the dialog is still recorded and its emote still
    // plays.
    if (!StopDebut) {
        const Vector3 p = HeroPosition;
        const float full = MaterialAlpha();
        // Fade and move run side by side, so the longer one sets the wait: 0.4 and 0.7 seconds
        // give 0.7.
        const float both = std::max(alphatime, moveTime);
        auto fadeIn = [&](float from) {
            // Ends an earlier fade and hides the portrait before the new fade takes over.
            SetAlpha(0.0f);
            StoryTweens::Play(HeroTweenA.get(), from, full, alphatime);
        };
        auto moveIn = [&](Vector3 from) { StoryTweens::Play(HeroTweenP.get(), from, p, moveTime); };
        float wait = 0.0f;
        // The names give the direction of travel: UPWARD rises from y -1500, and LEFT starts at x
        // 1500 and moves left.
        switch (debut) {
        case HeroDebut::ALPHA_IN:
            fadeIn(0.0f);
            Place(p);
            wait = alphatime;
            break;
        // Pre-placed above (SetDebutPosition) but brought in from below.
        case HeroDebut::UPWARD_ALPHA_IN:
            fadeIn(0.0f);
            moveIn({p.x, -kOff, 0.0f});
            wait = both;
            break;
        case HeroDebut::DOWN_ALPHA_IN:
            fadeIn(0.0f);
            moveIn({p.x, kOff, 0.0f});
            wait = both;
            break;
        case HeroDebut::LEFT_ALPHA_IN:
            // This fade starts at 0.3, unlike the others, so the portrait is faintly visible from
            // its first step.
            fadeIn(0.3f);
            Place({kOff, p.y, 0.0f});
            moveIn({kOff, p.y, 0.0f});
            wait = both;
            break;
        case HeroDebut::RIGHT_ALPHA_IN:
            fadeIn(0.0f);
            moveIn({-kOff, p.y, 0.0f});
            wait = both;
            break;
        case HeroDebut::UPWARD_MOVE_IN:
        case HeroDebut::DOWN_MOVE_IN:
        case HeroDebut::LEFT_MOVE_IN:
        case HeroDebut::RIGHT_MOVE_IN: {
            // Without a fade the portrait needs its full alpha before it starts moving, or the
            // slide would not be seen.
            SetAlpha(full);
            const Vector3 from = debut == HeroDebut::UPWARD_MOVE_IN ? Vector3{p.x, -kOff, 0.0f}
                                 : debut == HeroDebut::DOWN_MOVE_IN ? Vector3{p.x, kOff, 0.0f}
                                 : debut == HeroDebut::LEFT_MOVE_IN ? Vector3{kOff, p.y, 0.0f}
                                                                    : Vector3{-kOff, p.y, 0.0f};
            moveIn(from);
            wait = moveTime;
            break;
        }
        default:
            // The remaining kinds show at once on the rest position; wait stays 0, so the record
            // and the emote follow without a pause.
            SetAlpha(full);
            Place(p);
            break;
        }
        if (wait > 0.0f) co_await WaitForSeconds{wait};
    }
    // Recorded after the wait, so the id stands for a finished entrance or a cancelled one, not
    // one still under way.
    DebutRecords.try_emplace(dialogId, debut);
    // The emote comes last because Face measures from the slot's current position, which is the
    // rest position only once the move is over.
    if (!sameDebut) SetFace(faceType, facialPos, posX, posY, facialSoundClose);
}

void DialogHero::SetExit(HeroExit exit, float alphaTime, float moveTime, std::shared_ptr<AudioClip> exitClip) {
    // A slot that is inactive or already at alpha 0 has nothing to take away, so the exit sound is
    // skipped too.
    if (!sceneObject().activeInHierarchy() || Alpha() == 0.0f) return;
    stopRoutine(ExitRoutine);
    ExitRoutine = startRoutine(Exit(exit, alphaTime, moveTime, std::move(exitClip)));
}

Routine DialogHero::Exit(HeroExit exit, float alphaTime, float moveTime, std::shared_ptr<AudioClip> exitClip) {
    DialogStageKit::PlaySound(exitClip);
    Routine face = EndFace();
    // The emote is cleared before the portrait leaves, which adds 0.05 seconds. EndFace also puts
    // the slot back at rest, so a move out from there starts without a jump.
    co_await std::move(face);
    // NONE still plays the clip and ends the emote, but leaves the portrait on screen.
    if (exit == HeroExit::NONE) co_return;
    const Vector3 p = HeroPosition;
    const float full = MaterialAlpha();
    auto fadeOut = [&] { StoryTweens::Play(HeroTweenA.get(), full, 0.0f, alphaTime); };
    auto moveOut = [&](Vector3 to) { StoryTweens::Play(HeroTweenP.get(), p, to, moveTime); };
    const float both = std::max(alphaTime, moveTime);
    float wait = 0.0f;
    bool hideAfter = false;
    // Names again give the direction of travel: LEFT ends at x -1500, so a LEFT entrance followed
    // by a LEFT exit crosses in one direction.
    switch (exit) {
    case HeroExit::INSTANT_OUT: SetAlpha(0.0f); break;
    case HeroExit::ALPHA_OUT:
        fadeOut();
        wait = alphaTime;
        break;
    case HeroExit::UPWARD_ALPHA_OUT:
        fadeOut();
        moveOut({p.x, kOff, 0.0f});
        wait = both;
        break;
    case HeroExit::DOWN_ALPHA_OUT:
        fadeOut();
        moveOut({p.x, -kOff, 0.0f});
        wait = both;
        break;
    case HeroExit::LEFT_ALPHA_OUT:
        fadeOut();
        moveOut({-kOff, p.y, 0.0f});
        wait = both;
        break;
    case HeroExit::RIGHT_ALPHA_OUT:
        fadeOut();
        moveOut({kOff, p.y, 0.0f});
        wait = both;
        break;
    case HeroExit::UPWARD_MOVE_OUT:
        moveOut({p.x, kOff, 0.0f});
        wait = moveTime;
        // A move without a fade keeps its full alpha, so the portrait has to be hidden once it has
        // arrived.
        hideAfter = true;
        break;
    case HeroExit::DOWN_MOVE_OUT:
        moveOut({p.x, -kOff, 0.0f});
        wait = moveTime;
        hideAfter = true;
        break;
    case HeroExit::LEFT_MOVE_OUT:
        moveOut({-kOff, p.y, 0.0f});
        wait = moveTime;
        hideAfter = true;
        break;
    case HeroExit::RIGHT_MOVE_OUT:
        moveOut({kOff, p.y, 0.0f});
        wait = moveTime;
        hideAfter = true;
        break;
    default: break;
    }
    if (wait > 0.0f) co_await WaitForSeconds{wait};
    // Hiding comes before the return to the rest position; the other way round, the portrait would
    // show there again.
    if (hideAfter) SetAlpha(0.0f);
    // A shock left running could move the slot away after Place has set it.
    stopRoutine(ShockRoutine);
    // The hidden slot waits at rest, not off screen, so a later plain fade-in appears in the right
    // place.
    Place(p);
}

void DialogHero::SetHeroShock(HeroShock type) {
    // A slot no row has shown yet runs nothing.
    if (!sceneObject().activeInHierarchy()) return;
    DialogShake::Set(*this, ShockRoutine, HeroTweenP, HeroPosition, type);
}

void DialogHero::SetFace(FacialType faceType, FacialPos facialPos, float posX, float posY, Solution facialSoundClose) {
    if (!sceneObject().activeInHierarchy()) return;
    stopRoutine(FaceRoutine);
    // The stopped routine would have removed its emote; a new one must not leave it on screen.
    destroy(m_FaceAnimator);
    m_FaceAnimator = nullptr;
    DialogStageKit::StopSound(HeroFaceSoundPlayer);
    DialogStageKit::Stop(FaceTweenA.get());
    // An EndFace fade that was cut short can leave the group partly clear, which would dim the new
    // emote.
    if (FaceCanvasGroup) FaceCanvasGroup->setAlpha(1.0f);
    FaceRoutine = startRoutine(Face(faceType, facialPos, posX, posY, facialSoundClose));
}

Routine DialogHero::Face(FacialType faceType, FacialPos facialPos, float posX, float posY, Solution facialSoundClose) {
    // Stays at zero for a facial position other than left or right, which puts the emote at the
    // local origin.
    Vector3 place;
    if (facialPos == FacialPos::FACE_RIGHT || facialPos == FacialPos::FACE_LEFT) {
        const bool right = facialPos == FacialPos::FACE_RIGHT;
        // The left side reuses the same emote picture, mirrored by half a turn about y.
        if (FacePart) FacePart->transform().setLocalEulerAngles({0.0f, right ? 0.0f : 180.0f, 0.0f});
        const float offset = right ? -40.0f : 35.0f;
        // FacePart is a sibling of Hero, not its child, so the slot's own position has to be added
        // in.
        const Vector3 moving = HeroTweenA ? HeroTweenA->transform().localPosition() : Vector3{};
        const Vector3 face = HeroFace ? HeroFace->transform().localPosition() : Vector3{};
        // With the slot at (200, 0), the face at (10, 300), posX 5 and posY 0, the right side
        // gives x 200 + 10 + 5 - 40 = 175 and y 300 - 120 = 180. A mirrored hero then gets x 92.
        place = moving + face + Vector3{posX + offset, posY - 120.0f, 0.0f};
        if (HeroFacing == Facing::OPPOSITE || HeroFacing == Facing::OPPOSITE_REVERSE) {
            place.x -= 83.0f;
            place.z = 0.0f;
        }
    }
    if (FacePart) {
        FacePart->transform().setLocalPosition(place);
        FacePart->setActive(true);
    }
    const auto index = static_cast<size_t>(faceType);
    // A type beyond the tables plays nothing, though the wait and cleanup below still run.
    if (index < FacialCount) {
        const bool sound = facialSoundClose != Solution::YES;
        if (faceType == FacialType::TREMBLE) {
            stopRoutine(TrembleRoutine);
            if (sound) HeroFaceSoundPlayer = DialogStageKit::PlaySound(FaceSounds[index]);
            // The trembling has its own handle because it runs beside this routine, which goes on
            // to its own wait; EndFace can then stop it.
            TrembleRoutine = startRoutine(Tremble());
        } else if (faceType != FacialType::NONE) {
            if (FaceAnis[index] && FacePart && scene())
                m_FaceAnimator = &scene()->instantiate(*FaceAnis[index], FacePart.get());
            // The copy comes from an inactive template, so it is switched on here. With no
            // template the pointer is still null from SetFace.
            if (m_FaceAnimator) m_FaceAnimator->setActive(true);
            if (sound) HeroFaceSoundPlayer = DialogStageKit::PlaySound(FaceSounds[index]);
        }
    }
    co_await WaitForSeconds{4.0f};
    destroy(m_FaceAnimator);
    // Reset after the destroy, because SetFace and EndFace destroy whatever this pointer holds.
    m_FaceAnimator = nullptr;
    DialogStageKit::StopSound(HeroFaceSoundPlayer);
}

// The counter drops by a fixed 0.02 from 0.2, not by measured time, so there are about ten jolts
// however long the waits take.
Routine DialogHero::Tremble() {
    float counter = 0.2f;
    do {
        const float moveX = Probability::GetRandomFloat(-5.0f, 5.0f);
        const float moveY = Probability::GetRandomFloat(-3.5f, 3.5f);
        // Targets are taken around the rest position, not the current one, so jolts do not add up:
        // at rest x 100, x stays between 95 and 105. The last jolt can end off centre, and
        // EndFace's Place corrects it.
        StoryTweens::Play(HeroTweenP.get(), Position(), Vector3{HeroPosition.x + moveX, HeroPosition.y + moveY, 0.0f},
                          0.02f);
        co_await WaitForSeconds{0.02f};
        counter -= 0.02f;
    } while (counter > 0.0f);
}

void DialogHero::FinishFace() {
    // Starts the cleanup without waiting for it, whereas Exit waits for the same routine to end.
    if (sceneObject().activeInHierarchy()) startRoutine(EndFace());
}

Routine DialogHero::EndFace() {
    // Trembling stops before the slot is put back, or its next jolt would push it off again.
    stopRoutine(TrembleRoutine);
    TrembleRoutine = {};
    // Place also ends a running position tween, so a move still under way jumps straight to the
    // rest position.
    Place(HeroPosition);
    StoryTweens::Play(FaceTweenA.get(), 1.0f, 0.0f, 0.05f);
    co_await WaitForSeconds{0.05f};
    destroy(m_FaceAnimator);
    m_FaceAnimator = nullptr;
    DialogStageKit::StopSound(HeroFaceSoundPlayer);
    // The fade has to be stopped before the alpha returns to 1, since the same group shows the
    // next emote.
    DialogStageKit::Stop(FaceTweenA.get());
    if (FaceCanvasGroup) FaceCanvasGroup->setAlpha(1.0f);
}

void DialogHero::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    // The emote copy is made at run time and not bound by the builder, so it is handed to the
    // visitor here.
    v(m_FaceAnimator);
}

namespace {

// Template object names, by FacialType; TREMBLE has a clip but no animation.
constexpr std::array<std::string_view, DialogHero::FacialCount> kFacialNames = {"",
                                                                                "Like",
                                                                                "Angry",
                                                                                "Happy",
                                                                                "Awkward",
                                                                                "ExclamationMark",
                                                                                "QuestionMark",
                                                                                "Surprised",
                                                                                "GoodIdea",
                                                                                "Confidence",
                                                                                "ThreeLine",
                                                                                "Scare",
                                                                                "Fret",
                                                                                "Shy",
                                                                                "Emphasize",
                                                                                "Sleep",
                                                                                "Speechless",
                                                                                "Dizziness",
                                                                                "Revel",
                                                                                "Sad",
                                                                                "Smoke",
                                                                                "Tremble",
                                                                                "Sweat",
                                                                                "Attention"};

}  // namespace

void BuildDialogHero(SceneObject& root) {
    WindowBuilder<DialogHero> b(root);
    DialogHero& hero = b.window();
    // The tweens start disabled so that none of them runs before an entrance, exit or emote plays
    // it.
    b.add<Velmo::UI::TweenPosition>("Hero", &DialogHero::HeroTweenP).setEnabled(false);
    b.add<Velmo::UI::TweenAlpha>("Hero", &DialogHero::HeroTweenA).setEnabled(false);
    b.add<CanvasGroup>("Hero", &DialogHero::HeroCanvasGroup);
    b.add<RectClipMask>("Hero", &DialogHero::HeroRectMask);
    b.object("Hero/Roration", &DialogHero::RorationPart);
    b.image("Hero/Roration/HeroPic", &DialogHero::HeroPic);
    b.image("Hero/Roration/HeroFace", &DialogHero::HeroFace);
    b.add<CanvasGroup>("Hero/Roration/HeroFace", &DialogHero::HeroFaceCanvasGroup);
    b.object("FacePart", &DialogHero::FacePart);
    b.add<Velmo::UI::TweenAlpha>("FacePart", &DialogHero::FaceTweenA).setEnabled(false);
    b.add<CanvasGroup>("FacePart", &DialogHero::FaceCanvasGroup);
    // Index 0 is the empty name, for no emote. The index links the type, the name and both arrays,
    // so their order must agree: 2 gives the clip "AngrySound" and the object
    // "Templates/AngryFaceAni".
    for (size_t i = 1; i < DialogHero::FacialCount; ++i) {
        const std::string name(kFacialNames[i]);
        hero.FaceSounds[i] = std::make_shared<AudioClip>(name + "Sound", 1.0f);
        // The skip comes after the clip is set, so TREMBLE keeps its sound and a null animation
        // entry.
        if (static_cast<FacialType>(i) == FacialType::TREMBLE) continue;
        SceneObject& ani = b.object("Templates/" + name + "FaceAni");
        // Templates stay inactive; Face switches on the copies it makes.
        ani.setActive(false);
        hero.FaceAnis[i] = &ani;
    }
    // The loop fills the array directly, not through the builder's member binding, so the whole
    // array is recorded once it is complete.
    hero.recordRef(&DialogHero::FaceAnis);
}
