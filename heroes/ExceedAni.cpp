/*
 * Plays a hero's gain of exceed points as a chain of routines. SetData shows the pictures, takes
 * the level and points from before the gain and starts ShowAccumlutionTimes, which feeds the gain
 * to AddPoints in small steps. After a level rise it goes on to the mark, voice and bonus text and
 * then loops until CloseObj stops it. Close plays the last state, calls CloseAction and destroys
 * the object. NowLevel, NowExp and ExpXml carry the bar's state between the routines, with ExpXml
 * being the row of the level after NowLevel.
 */
#include "heroes/ExceedAni.h"

#include "app/GData.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "heroes/HeroExtensions.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::HeroSetting;
using Text = GameCore::GameSettingContextExtensions;

const std::string ExceedAni::Path = WindowPath::InBundles("GUI/Exceed/ExceedAni");

namespace {

// Negative levels are refused before the cast, which would turn them into huge unsigned ones.
const GameCore::ExpSetting* ExpRow(int32_t level) {
    const auto& table = GData::Settings().Exp;
    return table && level >= 0 ? table->Find(static_cast<uint32_t>(level)) : nullptr;
}

void BuildExceedAniAsset(SceneObject& root) {
    WindowBuilder<ExceedAni> b(root);
    // The effect's backdrop, behind its picture and numbers.
    b.image("Bg", nullptr, "exceed_ani_bg");
    b.fill("Bg");
    Animator& ani = b.add<Animator>("", &ExceedAni::m_Ani);
    // P1 to P5 are the level marks, P6 to P10 alternate with Ptext, P11 to P15 close a level rise
    // and P16 accompanies the filling bar.
    for (int i = 1; i <= 16; ++i) ani.addState({"P" + std::to_string(i), 1.0f, false, {}});
    ani.addState({"Ptext", 1.0f, false, {}});
    b.image("HeroPic", &ExceedAni::HeroPic).sceneObject().setActive(false);
    b.image("HeroPic/HeroFace", &ExceedAni::HeroFace).sceneObject().setActive(false);
    b.image("ExpPart/ExpBar", &ExceedAni::ExpBar);
    b.label("ExpPart/NowExceedExp", &ExceedAni::NowExceedExp);
    b.label("EffectPart/AddEffect", &ExceedAni::AddEffect);
    b.window().ExceedSound = std::make_shared<AudioClip>("ExceedSound", 1.0f);
    root.setActive(false);
}

// Path is defined above this object because objects of one source file are initialized in order,
// and the registration reads it.
const AssetRegistration g_Registration(ExceedAni::Path, BuildExceedAniAsset);

}  // namespace

void BuildExceedAni(SceneObject& root) { BuildExceedAniAsset(root); }

void ExceedAni::SetData(std::shared_ptr<const ShowCardHeroInfo> info) {
    if (!info) return;
    m_Info = std::move(info);
    Exceed = m_Info->ExceedTimes;
    IsExceed = m_Info->IsExceed;
    if (HeroPic) HeroPic->sceneObject().setActive(false);
    if (HeroFace) HeroFace->sceneObject().setActive(false);
    auto body = m_Info->GetHeroBody();
    auto face = m_Info->GetExceedHeroFace();
    // Body and face are shown together or not at all, so a missing sprite never leaves half a
    // picture.
    if (body && face && HeroPic && HeroFace) {
        HeroPic->sprite = body;
        HeroPic->setNativeSize();
        HeroFace->sprite = face;
        HeroFace->setNativeSize();
        HeroPic->sceneObject().setActive(true);
        HeroFace->sceneObject().setActive(true);
    }
    sceneObject().setActive(true);
    if (GData::Sound && ExceedSound) GData::Sound->PlaySound(ExceedSound, false, 1.0f);
    m_Info->SetHeroPicPosition(HeroPic.get(), HeroFace.get());
    // With neither a level rise nor a change in points there is nothing to animate, and the
    // picture simply stays until CloseObj.
    if (!IsExceed && !m_Info->IsExceedAccumulationTimeChange) return;

    const HeroSetting* heroXml = m_Info->GetHeroXml();
    MaxLevel = heroXml ? static_cast<int32_t>(GameCore::HeroSystem::GameSettingContextExtensions::GetMaxExceedTimes(
                             *heroXml, GData::Settings()))
                       : DefaultMaxLevel;
    // Starting from the old values lets the bar run up to the new ones.
    NowLevel = m_Info->OldExceedTimes;
    NowExp = static_cast<float>(m_Info->OldExceedAccumlutionTimes);
    ExpXml = ExpRow(NowLevel + 1);
    m_ExpRoutine = startRoutine(ShowAccumlutionTimes());
}

// Points beyond a level's need carry over. At level 1 with 8 points, a need of 10 and a step of 5,
// the sum of 13 becomes level 2 with 3 points, and ExpXml moves on to the row for level 3. At
// MaxLevel, or without a next row, points just add up.
Routine ExceedAni::AddPoints(float step) {
    NowAddExp += step;
    NowExp += step;
    while (ExpXml && NowExp >= static_cast<float>(ExpXml->HeroExceedNeedTimes) && NowLevel < MaxLevel) {
        NowExp -= static_cast<float>(ExpXml->HeroExceedNeedTimes);
        ++NowLevel;
        ExpXml = ExpRow(NowLevel + 1);
        co_await NextFrame{};
    }
    UpdateAccumlutionTimes();
}

Routine ExceedAni::ShowAccumlutionTimes() {
    if (m_Info->AddExceedAccumlutionTimes <= 0 || !ExpXml) co_return;
    Play("P16");
    co_await WaitForSeconds{1.2f};

    const float add = static_cast<float>(m_Info->AddExceedAccumlutionTimes);
    float shown = 0.0f;
    const double start = scene()->time().time;
    while (true) {
        const float elapsed = static_cast<float>(scene()->time().time - start);
        if (!(elapsed < ExpShowTime && ExpXml && ExpShowTime > 0.0f && NowLevel < MaxLevel)) break;
        // The step comes from the clock and not from a count of frames, so frames spent inside
        // AddPoints are caught up. With 14 points to add, 0.35 of 0.7 seconds makes a target of 7;
        // if 4 are shown, the step is 3.
        const float target = elapsed / ExpShowTime * add;
        const float step = target - shown;
        if (step > 0.0f) {
            Routine points = AddPoints(step);
            co_await std::move(points);
            shown = target;
        }
        co_await NextFrame{};
    }
    // The loop seldom ends exactly on the full time and also stops at the top level, so what is
    // left is added here to make the total exact.
    const float rest = add - shown;
    if (rest > 0.0f) {
        Routine points = AddPoints(rest);
        co_await std::move(points);
    }
    if (!IsExceed) co_return;

    co_await WaitForSeconds{0.1f};
    Play(LevelState(1));
    if (GData::Sound) {
        if (auto voice = m_Info->GetExceedHeroVoice()) GData::Sound->PlayVoice(voice, false, true, 1.0f);
    }
    co_await WaitForSeconds{2.2f};

    const auto& settings = GData::Settings();
    if (const HeroSetting* heroXml = m_Info->GetHeroXml()) {
        const auto* styleA = settings.BattleStyle ? settings.BattleStyle->Find(heroXml->StyleA) : nullptr;
        const auto* styleB = settings.BattleStyle ? settings.BattleStyle->Find(heroXml->StyleB) : nullptr;
        const auto* rows = settings.Exceed ? settings.Exceed->Find(heroXml->Exceed) : nullptr;
        const GameCore::HeroSystem::ExceedSetting* row = nullptr;
        // One Exceed id leads to a list of rows, one per level, so the row is searched for by the
        // level reached.
        if (rows)
            for (const auto& r : *rows)
                if (static_cast<int64_t>(r->ExceedTimes) == Exceed) {
                    row = r.get();
                    break;
                }
        if (styleA && styleB && row && AddEffect)
            AddEffect->setText(HeroExtensions::GetEffectComment(*row, styleA->Style, styleB->Style));
    }

    bool text = true;
    // Bonus text and level state take turns every 1.5 seconds, with no end until the window is
    // closed.
    while (!ShowFinish) {
        Play(text ? "Ptext" : LevelState(6));
        text = !text;
        co_await WaitForSeconds{1.5f};
    }
}

// The points are cut to a whole number for the label, so 7.9 reads as 7, while the bar uses the
// fraction. At the top level or without a row the bar is full and the label keeps its last text.
void ExceedAni::UpdateAccumlutionTimes() {
    if (NowLevel < MaxLevel && ExpXml && ExpXml->HeroExceedNeedTimes != 0) {
        if (NowExceedExp)
            NowExceedExp->setText(
                Text::Format(GData::Settings(), 5707, static_cast<int64_t>(NowExp), ExpXml->HeroExceedNeedTimes));
        if (ExpBar) ExpBar->setFillAmount(NowExp / static_cast<float>(ExpXml->HeroExceedNeedTimes));
    } else if (ExpBar) {
        ExpBar->setFillAmount(1.0f);
    }
}

void ExceedAni::CloseObj() {
    // A second tap while the closing state plays must not close twice.
    if (m_Closing) return;
    m_Closing = true;
    ShowFinish = true;
    // Were it still running, the routine could play another state over the closing one.
    stopRoutine(m_ExpRoutine);
    startRoutine(Close());
}

Routine ExceedAni::Close() {
    if (IsExceed) {
        Play(LevelState(11));
        co_await WaitForSeconds{0.8f};
        if (GData::Sound) GData::Sound->CloseVoice();
    }
    // The action runs while the object still exists; destruction comes last.
    if (CloseAction) CloseAction();
    destroy(&sceneObject());
}

void ExceedAni::onDestroy() { stopAllRoutines(); }

void ExceedAni::Play(const std::string& state) {
    if (m_Ani && !state.empty()) m_Ani->play(state);
}

std::string ExceedAni::LevelState(int32_t first) const {
    // For these levels the sum stays within the states added by the builder: level 3 gives P3, P8
    // and P13 for a first of 1, 6 and 11. Play skips the empty name of any other level.
    if (Exceed < 1 || Exceed > 5) return {};
    return "P" + std::to_string(first + Exceed - 1);
}
