/*
 * Runs a card draw as timed routines on the scene clock. Play takes the reply, resets the state of
 * the last draw and starts the load; LoadResourceEnd works out the ranks and starts Sequence,
 * which ends in CreateReveal. NextStep is the short way: it stops Sequence and reaches the same
 * CreateReveal. The reveal calls back into Close or ClickAgainDrawCard, and the latter keeps the
 * screen for another Play. Info, Ranks and DrawRank carry the draw between these steps, while
 * Particles and CrystalGems record effects to destroy later.
 */
#include "gacha/DrawScreen.h"

#include <algorithm>
#include <cmath>

#include "app/Assets/LoadResourceManager.h"
#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "core/Loggers/Logger.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Extensions/ParticleExtensions.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "gacha/GachaEffects.h"
#include "ui/Kit/ParticleEffect.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::RankType;
using Velmo::Loggers::Logger;

namespace {

// The clamp holds t within 0 to 1, so a factor past either end gives a or b and never overshoots.
float Lerp(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

constexpr float HalfPi = 1.5707964f;

}  // namespace

// Expects f from 0 to 1. The height is a fast-starting slide to -233 plus a dip that is 0 at both
// ends and -100 in the middle. At f = 0.5 the slide is at about -189, so y is about -289, with
// size 230 and rotation 4. At f = 1 the pose is -233, 100 and 8, which is where SecondCameraPose
// begins.
DrawScreen::CameraPose DrawScreen::FirstCameraPose(float f) {
    const float along = Lerp(0.0f, -233.0f, std::pow(f, 0.3f));
    // A quarter sine up and a quarter cosine down; both give 1 at f = 0.5, so the dip has no jump
    // where the halves meet.
    const float d = f < 0.5f ? std::sin(f * 2.0f * HalfPi) : std::cos((f - 0.5f) * 2.0f * HalfPi);
    const float dip = -100.0f * d;
    return {{0.0f, along + dip, 0.0f}, Lerp(360.0f, 100.0f, f), Lerp(0.0f, 8.0f, f)};
}

// Starts at the end values of FirstCameraPose, so the two moves join without a jump. Change the
// numbers in both together.
DrawScreen::CameraPose DrawScreen::SecondCameraPose(float f) {
    return {{0.0f, Lerp(-233.0f, -225.0f, f), 0.0f}, Lerp(100.0f, 45.0f, f), Lerp(8.0f, 15.0f, f)};
}

// Covers the references filled at run time, with both vectors taken element by element. A new
// run-time reference belongs in this list too.
void DrawScreen::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    for (auto& p : Particles) v(p);
    for (auto& p : CrystalGems) v(p);
    v(DrawCardShowObj);
    v(CrystalWaitEffect);
    v(CrystalBGParticle);
    v(CrystalEffect);
    v(CrystalOpenDoor);
    v(CrystalOpenFinish);
    v(Recruit01Effect);
    v(Recruit01blingEffect);
}

// Returns null for an unset prefab, so callers test the result or store it as an empty reference.
// The copy is not recorded here: the caller has to keep it in Particles or in a field, or nothing
// in this class can destroy it.
ParticleSystem* DrawScreen::SetParticle(const Particle& prefab) {
    if (!prefab) return nullptr;
    ParticleSystem& copy = ComponentExtension::Duplicate(*prefab, &sceneObject(), Vector3{0.0f, EffectY, 0.0f}, false);
    GUIExtensions::SetLayer(copy.sceneObject(), sceneObject().layer());
    copy.sceneObject().setActive(true);
    copy.play();
    return &copy;
}

// The idle crystal goes into both the field and Particles: Sequence fades it through the field,
// and DestroyParticles removes it through the list.
void DrawScreen::SetDate() {
    CrystalWaitEffect = SetParticle(CrystalWaitPrefab);
    if (CrystalWaitEffect) Particles.push_back(CrystalWaitEffect);
}

// Keeps the player so that CreateReveal can stop a sound that is still running when the cards
// appear.
void DrawScreen::Remember(const Clip& clip) {
    if (clip && GData::Sound) SoundPlayers.push_back(GData::Sound->PlaySound(clip, false, 1.0f));
}

void DrawScreen::Animate(const std::string& state) {
    if (DrawAnimator) DrawAnimator->play(state);
}

// Position and angles are local to the camera's parent. The y and z angles are reset to 0 on every
// call.
void DrawScreen::Pose(const CameraPose& pose) {
    if (!DrawCamera) return;
    DrawCamera->transform().setLocalPosition(pose.Position);
    DrawCamera->orthographicSize = pose.Size;
    DrawCamera->transform().setLocalEulerAngles({pose.RotationX, 0.0f, 0.0f});
}

void DrawScreen::Play(std::shared_ptr<const GameCore::HeroSystem::Protocols::M2C_DrawCard> data) {
    if (!data) {
        Logger::Instance().Warning("M2C_DrawCard Protocol is null.");
        return;
    }
    // Close fades the music back in over the same BGMTime * Speed.
    if (GData::Sound) GData::Sound->FadeOutBGM(BGMTime * Speed);
    // The back key is dead from the draw's start until the reveal holds it.
    m_EscapeLock.Hold();
    Remember(OpenShowSound);
    // LoadResourceEnd appends to Ranks and only ever raises DrawRank, so both must be reset here
    // or a second draw would keep the cards and best rank of the first.
    SpecialFlag = false;
    DrawRank = RankType::N;
    Ranks.clear();
    // After ClickAgainDrawCard the previous reveal is still there; it goes once the new reply has
    // arrived.
    if (DrawCardShowObj) destroy(&DrawCardShowObj->sceneObject());
    Info = std::make_shared<DrawCardShowInfo>(data.get());
    // One flat list for all cards. Empty card entries are skipped here and again when the ranks
    // are gathered.
    std::vector<LoadResourceInfo> loads;
    for (const auto& info : Info->HeroInfos)
        if (info)
            for (auto& load : info->GetLoadResourceInfos()) loads.push_back(std::move(load));
    // Without a loader the draw goes on at once instead of waiting for a callback.
    LoadResourceManager* loader = GData::LoadResource();
    if (!loader) {
        LoadResourceEnd();
        return;
    }
    loader->Load(std::move(loads), Kit::Bound(*this, &DrawScreen::LoadResourceEnd), nullptr);
}

// Ranks keeps the order of the cards, which later sets the order of the gems and their angles.
// DrawRank becomes the highest of them: R, SSR, SR gives SSR.
void DrawScreen::LoadResourceEnd() {
    if (Info)
        for (const auto& info : Info->HeroInfos)
            if (info) {
                Ranks.push_back(info->Rank());
                if (info->Rank() > DrawRank) DrawRank = info->Rank();
            }
    // The last branch takes every other value, including N, which DrawRank keeps when there are no
    // cards.
    if (DrawRank == RankType::SR) {
        PlayVoice(RankSRVoice);
    } else if (DrawRank == RankType::SSR) {
        SpecialFlag = true;
        PlayVoice(RankSSRVoice);
    } else {
        PlayVoice(RankRVoice);
    }
    // Any sequence still held in m_Sequence is stopped before the new one replaces its handle,
    // which would otherwise be lost to NextStep.
    auto begin = Kit::Bound(*this, [](DrawScreen& screen) {
        screen.stopRoutine(screen.m_Sequence);
        screen.m_Sequence = screen.startRoutine(screen.Sequence());
    });
    // Without the screen router there is no mask to wait for.
    if (MainScreen::Instance())
        MainScreen::OutChangeMask(begin);
    else
        begin();
}

// Plays a random clip of the set. The index is used unchecked, so it relies on GetRandomInt
// returning a value from 0 up to, but not including, the size; the empty set is turned away first.
void DrawScreen::PlayVoice(const std::vector<Clip>& set) {
    if (set.empty()) return;
    const auto index = Velmo::Utilities::Probability::GetRandomInt(static_cast<int32_t>(set.size()));
    const Clip& clip = set[static_cast<size_t>(index)];
    if (!clip || !GData::Sound) return;
    // The running voice is closed first, so the new one replaces it.
    GData::Sound->CloseVoice();
    GData::Sound->PlayVoice(clip, false, true, 1.0f);
}

// Waits are multiplied by Speed. At Speed 1 they add up to about 15.5 seconds: 2.5 up to the first
// camera move, 1.5 for it, 4.7 up to the second, 6.5 for that one and 0.3 before the reveal.
Routine DrawScreen::Sequence() {
    Animate(SpecialFlag ? "Gacya_chara_click2" : "Gacya_chara_click");
    const Particle& bg = DrawRank == RankType::SSR  ? SSR_CrystalBGPrefab
                         : DrawRank == RankType::SR ? SR_CrystalBGPrefab
                                                    : R_CrystalBGPrefab;
    CrystalBGParticle = SetParticle(bg);
    // Recorded in the list as well as the field, because the fades below leave the object alive
    // and DestroyParticles has to remove it.
    if (CrystalBGParticle) Particles.push_back(CrystalBGParticle);
    CrystalEffect = SetParticle(CrystalClickPrefab);
    if (CrystalEffect) Particles.push_back(CrystalEffect);
    co_await WaitForSeconds{0.6f * Speed};

    Animate(SpecialFlag ? "Gacya_chara_click_wait2" : "Gacya_chara_click_wait");
    co_await WaitForSeconds{0.7f * Speed};

    // Skips an unset prefab, so Particles receives no empty entry from here.
    auto add = [this](const Particle& prefab) {
        if (ParticleSystem* p = SetParticle(prefab)) Particles.emplace_back(p);
    };
    if (DrawRank == RankType::SSR) {
        add(CrystalButterflyPrefab);
        add(CrystalCrackPrefab);
    } else if (DrawRank == RankType::SR) {
        add(CrystalCrackPrefab);
    }
    co_await WaitForSeconds{0.3f * Speed};

    // These fades run beside the sequence, which does not wait for them. At Speed 1 the first two
    // still have over five seconds to go when the camera starts to move.
    startRoutine(ParticleFadeOut(CrystalWaitEffect, 6.0f * Speed, false));
    startRoutine(ParticleFadeOut(CrystalBGParticle, 6.0f * Speed, false));
    startRoutine(ParticleFadeOut(CrystalEffect, 3.0f * Speed, false));
    co_await WaitForSeconds{0.9f * Speed};

    Routine first = FirstCameraMove();
    co_await std::move(first);
    co_await WaitForSeconds{1.0f * Speed};

    Remember(DrawTenLineSound);
    // One light line per card. Ranks other than SR and SSR share the R line.
    for (RankType rank : Ranks)
        add(rank == RankType::SR ? CrystalLine_SR : rank == RankType::SSR ? CrystalLine_SSR : CrystalLine_R);
    co_await WaitForSeconds{0.6f * Speed};

    // Gems come 0.1 * Speed seconds apart, so ten take about one second and are all out before the
    // two-second wait below ends.
    startRoutine(Gems());
    co_await WaitForSeconds{2.0f * Speed};

    Remember(CrystalLightSound);
    // The door is held in its field and not in Particles, so it needs its own DestroyParticle,
    // here and in NextStep.
    CrystalOpenDoor = SetParticle(CrystalOpenDoorPrefab);
    startRoutine(DoorSound());
    co_await WaitForSeconds{1.1f * Speed};

    Routine second = SecondCameraMove();
    co_await std::move(second);
    co_await WaitForSeconds{0.3f * Speed};

    DestroyParticle(CrystalOpenDoor);
    CreateReveal();
}

// Progress follows the scene time, not a frame count, so a slow frame makes a larger step but not
// a longer move. A total of 0 leaves the loop before the division.
Routine DrawScreen::FirstCameraMove() {
    const float total = Speed * 1.5f;
    const float start = sceneObject().scene()->time().time;
    while (true) {
        const float t = sceneObject().scene()->time().time - start;
        if (t >= total) break;
        Pose(FirstCameraPose(t / total));
        co_await NextFrame{};
    }
    // The loop ends before f reaches 1, so the end position and size are written out exactly.
    if (DrawCamera) {
        DrawCamera->transform().setLocalPosition({0.0f, -233.0f, 0.0f});
        DrawCamera->orthographicSize = 100.0f;
    }
}

Routine DrawScreen::SecondCameraMove() {
    const float total = Speed * 6.5f;
    const float start = sceneObject().scene()->time().time;
    while (true) {
        const float t = sceneObject().scene()->time().time - start;
        if (t >= total) break;
        Pose(SecondCameraPose(t / total));
        // True for the last second of the move at Speed 1, from 5.5 to 6.5, hence on many frames;
        // ShowOpenFinish has to cope with repeated calls.
        if (t > Speed * 5.5f) ShowOpenFinish();
        co_await NextFrame{};
    }
    if (DrawCamera) {
        DrawCamera->transform().setLocalPosition({0.0f, EffectY, 0.0f});
        DrawCamera->orthographicSize = 45.0f;
    }
}

void DrawScreen::ShowOpenFinish() {
    // The field doubles as the "already shown" mark. CreateReveal empties it, so the next draw can
    // show the effect again.
    if (CrystalOpenFinish) return;
    Remember(DoorLightSound);
    CrystalOpenFinish = SetParticle(CrystalOpenFinishPrefab);
}

// Works on a copy of Ranks because the routine spans several frames and Play clears the member. A
// single card uses the One... prefabs, unrotated.
Routine DrawScreen::Gems() {
    const std::vector<RankType> ranks = Ranks;
    const bool single = ranks.size() == 1;
    for (size_t i = 0; i < ranks.size(); ++i) {
        const RankType rank = ranks[i];
        Remember(rank == RankType::SR ? CrystalSRSound : rank == RankType::SSR ? CrystalSSRSound : CrystalRSound);
        const Particle& prefab = single ? (rank == RankType::SR    ? OneCrystalGem_SR
                                           : rank == RankType::SSR ? OneCrystalGem_SSR
                                                                   : OneCrystalGem_R)
                                        : (rank == RankType::SR    ? CrystalGem_SR
                                           : rank == RankType::SSR ? CrystalGem_SSR
                                                                   : CrystalGem_R);
        if (prefab) {
            // Each gem is turned 36 degrees further than the last, so ten fill the circle: index 0
            // at 0, index 3 at 108, index 9 at 324. An eleventh would land on the first.
            const Quaternion rotation = single ? Quaternion::euler(0.0f, 0.0f, 0.0f)
                                               : Quaternion::euler(0.0f, 0.0f, 36.0f * static_cast<float>(i));
            ParticleSystem& gem =
                ComponentExtension::Duplicate(*prefab, &sceneObject(), Vector3{0.0f, EffectY, 0.0f}, rotation, false);
            GUIExtensions::SetLayer(gem.sceneObject(), sceneObject().layer());
            gem.sceneObject().setActive(true);
            CrystalGems.emplace_back(&gem);
        }
        co_await WaitForSeconds{Speed * 0.1f};
    }
}

// Played directly and not through Remember, so CreateReveal does not stop this sound.
Routine DrawScreen::DoorSound() {
    co_await WaitForSeconds{1.7f};
    if (OpenDoorSound && GData::Sound) GData::Sound->PlaySound(OpenDoorSound, false, 1.0f);
}

// Takes the reference by value, so the fade keeps its own target while callers empty or refill
// their field. Alpha falls in a straight line: 3 seconds into a 6-second fade it is 0.5. The
// renderers are gathered once, before the first frame.
Routine DrawScreen::ParticleFadeOut(Particle particle, float timeSpan, bool isDelete) {
    if (!particle) co_return;
    const auto renderers = GachaEffects::Renderers(particle->sceneObject());
    const float start = sceneObject().scene()->time().time;
    while (true) {
        const float t = sceneObject().scene()->time().time - start;
        if (t >= timeSpan) break;
        for (auto& r : renderers) ParticleExtensions::SetAlpha(r.get(), Lerp(1.0f, 0.0f, t / timeSpan));
        co_await NextFrame{};
    }
    // Tested again because the object may have been destroyed during the waits, for example by
    // DestroyParticles.
    if (isDelete && particle) destroy(&particle->sceneObject());
}

// Takes the field by reference and empties it, which matters where a field is later tested, as in
// ShowOpenFinish and Close.
void DrawScreen::DestroyParticle(Particle& particle) {
    if (particle) destroy(&particle->sceneObject());
    particle = nullptr;
}

// Clears the list but not the fields that refer to the same objects; NextStep empties those
// itself.
void DrawScreen::DestroyParticles() {
    for (auto& p : Particles)
        if (p) destroy(&p->sceneObject());
    Particles.clear();
}

// The common end of Sequence and NextStep. The crystal's remains go first, and the camera returns
// to the pose FirstCameraPose gives for f = 0.
void DrawScreen::CreateReveal() {
    DestroyParticle(CrystalOpenFinish);
    for (auto& gem : CrystalGems)
        if (gem) destroy(&gem->sceneObject());
    CrystalGems.clear();
    Pose({{0.0f, 0.0f, 0.0f}, 360.0f, 0.0f});
    if (DrawCardShowObj) destroy(&DrawCardShowObj->sceneObject());
    SceneObject* canvas = GData::MainCanvas.get();
    if (DrawCardShowPrefab) {
        DrawCardShow& show = ComponentExtension::Duplicate(*DrawCardShowPrefab, canvas ? canvas : &sceneObject(), false);
        // The data and both callbacks are set before the show is activated.
        show.Info = Info;
        show.CloseAction = Kit::Bound(*this, &DrawScreen::Close);
        show.AgainDrawCardAction = Kit::Bound(*this, &DrawScreen::ClickAgainDrawCard);
        show.sceneObject().setActive(true);
        DrawCardShowObj = &show;
    }
    // The reveal holds the back key from its showing.
    m_EscapeLock.Release();
    // Unlike SetParticle, this places the copy at the origin, where the camera now stands, and not
    // at EffectY.
    auto behind = [this](const Particle& prefab) -> ParticleSystem* {
        if (!prefab) return nullptr;
        ParticleSystem& copy = ComponentExtension::Duplicate(*prefab, &sceneObject(), Vector3::zero(), false);
        GUIExtensions::SetLayer(copy.sceneObject(), sceneObject().layer());
        copy.sceneObject().setActive(true);
        return &copy;
    };
    Recruit01Effect = behind(Recruit01);
    Recruit01blingEffect = behind(Recruit01bling);
    if (CloseNextStepAction) CloseNextStepAction();
    for (auto& player : SoundPlayers)
        if (player && player->IsPlaying()) player->Stop();
}

// Stopping the sequence comes first; left running, it would go on adding effects and reach
// CreateReveal a second time.
Routine DrawScreen::NextStep() {
    stopRoutine(m_Sequence);
    Animate("Gacya_chara_wait");
    if (GData::Sound) GData::Sound->CloseVoice();
    DestroyParticles();
    DestroyParticle(CrystalWaitEffect);
    DestroyParticle(CrystalBGParticle);
    DestroyParticle(CrystalEffect);
    // Jumps to the position and size at which SecondCameraMove ends, so the opening effect is seen
    // from the usual place.
    if (DrawCamera) {
        DrawCamera->transform().setLocalPosition({0.0f, EffectY, 0.0f});
        DrawCamera->orthographicSize = 45.0f;
    }
    CrystalOpenFinish = SetParticle(CrystalOpenFinishPrefab);
    co_await WaitForSeconds{Speed};
    // The door stays through the wait and is removed just before the reveal.
    DestroyParticle(CrystalOpenDoor);
    CreateReveal();
}

void DrawScreen::ClickNextStep() { startRoutine(NextStep()); }

// The owner is told first, then the effects go. While a GuideWnd instance exists the screen is not
// deleted, and an idle crystal is made if the field is empty.
void DrawScreen::Close() {
    if (GData::Sound) GData::Sound->FadeInBGM(BGMTime * Speed);
    if (CardShowBackAction) CardShowBackAction();
    DestroyParticles();
    startRoutine(ParticleFadeOut(Recruit01Effect, Speed * 3.0f, true));
    startRoutine(ParticleFadeOut(Recruit01blingEffect, Speed * 3.0f, true));
    if (!CrystalWaitEffect) CrystalWaitEffect = SetParticle(CrystalWaitPrefab);
    ReleaseResource();
    if (!GuideWnd::Instance) Delete();
}

// Keeps the screen and brings back the idle crystal for the next Play. The request is built from
// Info, which still describes the finished draw.
void DrawScreen::ClickAgainDrawCard() {
    DestroyParticles();
    ReleaseResource();
    startRoutine(ParticleFadeOut(Recruit01Effect, Speed * 3.0f, true));
    startRoutine(ParticleFadeOut(Recruit01blingEffect, Speed * 3.0f, true));
    SetDate();
    if (AgainDrawCardAction && Info) AgainDrawCardAction(Info->GetC2M_DrawCardProtocol());
}

void DrawScreen::Delete() { destroy(&sceneObject()); }

void DrawScreen::ReleaseResource() {
    if (LoadResourceManager* loader = GData::LoadResource()) loader->ReleaseResource();
}

// The routines use this object's scene and particles across frames, so they must not outlive it.
void DrawScreen::onDestroy() { stopAllRoutines(); }

// Binds the parts and clips that DrawScreen uses and leaves the root inactive, so the caller has
// to activate it.
void BuildDrawScreen(SceneObject& root) {
    using W = DrawScreen;
    WindowBuilder<W> b(root);
    b.add<Camera>("DrawCamera", &W::DrawCamera);
    Animator& ani = b.add<Animator>("", &W::DrawAnimator);
    // These names must match the strings passed to Animate in Sequence and NextStep.
    for (const char* state : {"Gacya_chara_click", "Gacya_chara_click2", "Gacya_chara_click_wait",
                              "Gacya_chara_click_wait2", "Gacya_chara_wait"})
        ani.addState({state, 1.0f, false, {}});
    // Pairs a template name with the member it fills, so a new effect needs one more row here and
    // a field of type Particle.
    const std::pair<const char*, W::Particle W::*> particles[] = {{"CrystalWait", &W::CrystalWaitPrefab},
                                                                  {"CrystalClick", &W::CrystalClickPrefab},
                                                                  {"R_CrystalBG", &W::R_CrystalBGPrefab},
                                                                  {"SR_CrystalBG", &W::SR_CrystalBGPrefab},
                                                                  {"SSR_CrystalBG", &W::SSR_CrystalBGPrefab},
                                                                  {"CrystalCrack", &W::CrystalCrackPrefab},
                                                                  {"CrystalButterfly", &W::CrystalButterflyPrefab},
                                                                  {"CrystalLine_R", &W::CrystalLine_R},
                                                                  {"CrystalLine_SR", &W::CrystalLine_SR},
                                                                  {"CrystalLine_SSR", &W::CrystalLine_SSR},
                                                                  {"OneCrystalGem_R", &W::OneCrystalGem_R},
                                                                  {"OneCrystalGem_SR", &W::OneCrystalGem_SR},
                                                                  {"OneCrystalGem_SSR", &W::OneCrystalGem_SSR},
                                                                  {"CrystalGem_R", &W::CrystalGem_R},
                                                                  {"CrystalGem_SR", &W::CrystalGem_SR},
                                                                  {"CrystalGem_SSR", &W::CrystalGem_SSR},
                                                                  {"CrystalOpenDoor", &W::CrystalOpenDoorPrefab},
                                                                  {"CrystalOpenFinish", &W::CrystalOpenFinishPrefab},
                                                                  {"Recruit01", &W::Recruit01},
                                                                  {"Recruit01bling", &W::Recruit01bling}};
    for (const auto& [name, field] : particles)
        b.bindTemplate(std::string("Templates/") + name, Kit::AdditiveEffect, field);
    b.bindTemplate("Templates/DrawCardShow", BuildDrawCardShow, &W::DrawCardShowPrefab);
    W& w = b.window();
    for (auto [clip, name] :
         {std::pair{&W::OpenShowSound, "OpenShowSound"}, std::pair{&W::DrawTenLineSound, "DrawTenLineSound"},
          std::pair{&W::CrystalRSound, "CrystalRSound"}, std::pair{&W::CrystalSRSound, "CrystalSRSound"},
          std::pair{&W::CrystalSSRSound, "CrystalSSRSound"}, std::pair{&W::CrystalLightSound, "CrystalLightSound"},
          std::pair{&W::OpenDoorSound, "OpenDoorSound"}, std::pair{&W::DoorLightSound, "DoorLightSound"}})
        w.*clip = std::make_shared<AudioClip>(name, 1.0f);
    // The sets hold one clip each, so PlayVoice has no real choice until more are added.
    w.RankRVoice = {std::make_shared<AudioClip>("RankRVoice", 2.0f)};
    w.RankSRVoice = {std::make_shared<AudioClip>("RankSRVoice", 2.0f)};
    w.RankSSRVoice = {std::make_shared<AudioClip>("RankSSRVoice", 2.0f)};
    root.setActive(false);
}
