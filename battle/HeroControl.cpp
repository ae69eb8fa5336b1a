/*
 * Drives one battle figure: its sprite, shadow, element circle, HP bar, status effects, fades,
 * damage numbers and touch. Initialize gives the slot its side, home position and load info;
 * SetData then clears the slot, builds the figure and passes on to UpdateData, which copies the
 * unit's state into the view. Pose, tint and shadow methods read that copied state, so it has to
 * be set before they run. Timed effects are routines on the view, and a new pose cancels a running
 * fade. BuildHeroControl lays out the node tree on which the placement methods rely.
 */
#include "battle/HeroControl.h"

#include <algorithm>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Sound/SoundManager.h"
#include "battle/BattleAtlases.h"
#include "ui/Atlases/SpriteWords.h"
#include "battle/BoxOpen.h"
#include "battle/DamageValue.h"
#include "battle/DamageValueInfo.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "heroes/HeroExtensions.h"
#include "ui/Kit/ParticleEffect.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::BattleHero;
using GameCore::BattleSystem::Model::BattleMonster;
using GameCore::BattleSystem::Model::DamageInfo;
using GameCore::BattleSystem::Model::DamageInfoPtr;

const std::string HeroControl::SPRITE_HERO_SOURCE_PATH = GData::AssetBundlePath + "HeroSD/{0}";

namespace {

constexpr float kArrowAboveMonster = 120.0f;
constexpr float kArrowAboveHero = 160.0f;
// The fade and the run-in both multiply elapsed time by 2 to get a 0 to 1 progress, so that factor
// has to change together with this value.
constexpr float kFadeSeconds = 0.5f;
constexpr float kNumberInterval = 0.5f;
constexpr float kLongPressSeconds = 0.3f;

// SetWait plays "wa" or "wb"; the two names with a dash count as waiting too when a caller sets
// them through SetAnimation.
bool IsWaitAction(const std::string& name) { return name == "wa" || name == "wb" || name == "wa-" || name == "wb-"; }

// The clamp keeps a long frame from overshooting: a progress of 1.2 gives exactly b.
float Lerp01(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

Vector3 Lerp01(Vector3 a, Vector3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Times(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

void HeroControl::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(SD);
    v(DamageNoEffectPar);
    v(ViolentPar);
    // Taken by reference so that the visitor gets the stored references, not copies of them.
    for (auto& ghost : m_GhostSprites) v(ghost);
}

// ---- Placement ---------------------------------------------------------------------------------

float HeroControl::GetShadowScaleOneZ(float localY) { return (localY + 55.0f) * 225.0f / 85.0f + 225.0f; }

// The inverse of GetShadowScaleOneZ, with 0.37777779 standing for 85 / 225: height 30 gives depth
// 450, and depth 450 gives back 30. Change both together, or a standing figure's shadow will be
// sized as if it were in the air.
float HeroControl::RestHeight(float z) { return (z - 225.0f) * 0.37777779f - 55.0f; }

// Gives the shadow's shrink for a figure at height h above its rest height r. At or below rest it
// is 1, at 100 above it is 0.75, and from 400 up it is held at 0.1 instead of reaching zero or
// turning negative.
float HeroControl::ShadowFactor(float h, float r) {
    const float above = h - r;
    if (above <= 0.0f) return 1.0f;
    const float f = 1.0f - above / 400.0f;
    return f <= 0.0f ? 0.1f : f;
}

// Ground position and height live on two nodes, so x and z come from one and y from the other.
// Without either node the result is the zero vector.
Vector3 HeroControl::Position() const {
    if (!PositionXZ || !PositionY) return {};
    const Vector3 xz = PositionXZ->transform().position();
    return {xz.x, PositionY->transform().position().y, xz.z};
}

Vector3 HeroControl::LocalPosition() const {
    if (!PositionXZ || !PositionY) return {};
    const Vector3 xz = PositionXZ->transform().localPosition();
    return {xz.x, PositionY->transform().localPosition().y, xz.z};
}

// Splits the position so that height moves just the PositionY branch. The shadow and the element
// circle hang from PositionXZ and stay on the ground when the figure jumps. The shadow is redone
// at once because its size depends on both parts.
void HeroControl::SetLocalPosition(Vector3 p) {
    if (PositionXZ) PositionXZ->transform().setLocalPosition({p.x, 0.0f, p.z});
    if (PositionY) PositionY->transform().setLocalPosition({0.0f, p.y, 0.0f});
    SetShadow();
}

void HeroControl::SetLocalRotation(Vector3 euler) {
    m_LocalRotation = euler;
    if (Rotation) Rotation->transform().setLocalEulerAngles(euler);
}

Vector3 HeroControl::LocalScale() const { return Scale ? Scale->transform().localScale() : Vector3::one(); }

void HeroControl::SetLocalScale(Vector3 s) {
    if (Scale) Scale->transform().setLocalScale(s);
    SetShadow();
}

Vector3 HeroControl::ElementLinePosition() const {
    // The flip picks the anchor, so the line meets the circle on the right for a flipped figure
    // and on the left otherwise.
    const Ref<SceneObject>& anchor = m_FlipX ? CircleRightPosition : CircleLeftPosition;
    return anchor ? anchor->transform().position() : Vector3();
}

// Select hangs from the view's root, not from the moving nodes, so the arrow stays over the home
// position while the figure runs or jumps.
void HeroControl::SetSelectPosition(Vector3 home, float above) {
    if (Select) Select->transform().setLocalPosition(home + Vector3(0.0f, above, 0.0f));
}

void HeroControl::SetShadow() {
    if (!ShadowScale || !PositionXZ || !PositionY) return;
    // The ground height follows from depth alone: z = 225 gives r = -55 and puts the shadow at y =
    // -160 before the setting offset. The factor then compares the figure's real height with the
    // same r.
    const float r = RestHeight(PositionXZ->transform().localPosition().z);
    ShadowScale->transform().setLocalPosition(Vector3(0.0f, r - 105.0f, 0.0f) + SettingShadowOffset);
    const float f = ShadowFactor(PositionY->transform().localPosition().y, r);
    const Vector3 scaled = LocalScale() * f;
    // Four scales multiply here: the figure's own scale, the height factor, the unit's shadow
    // scale and the setting scale. Any setter that changes one of them has to end in SetShadow, or
    // the shadow keeps its old size.
    ShadowScale->transform().setLocalScale(
        Times(Times(scaled, {m_ShadowScaleX, m_ShadowScaleY, 1.0f}), SettingShadowScale));
}

void HeroControl::SetShadowScaleFactor(float x, float y) {
    m_ShadowScaleX = x;
    m_ShadowScaleY = y;
    SetShadow();
}

void HeroControl::SetShadowSetting(Vector3 offset, Vector3 scale) {
    SettingShadowOffset = offset;
    SettingShadowScale = scale;
    SetShadow();
}

void HeroControl::SetInitialPosition(Vector3 p) {
    // An unchanged position returns early, so a figure that is away from home is not pulled back
    // by a repeated call.
    if (p == InitialPosition) return;
    InitialPosition = p;
    SetLocalPosition(p);
    SetSelectPosition(p, kArrowAboveMonster);
    SetShadow();
}

// Moves the turning point without moving the figure: SD is a child of Rotation, so the opposite
// shifts cancel while Rotation is unturned and unscaled. Repeated calls add up; Clear and
// ResetHero put Rotation back to zero.
void HeroControl::SetRotationPivot(Vector3 offset) {
    if (SD) SD->transform().setLocalPosition(SD->transform().localPosition() - offset);
    if (Rotation) Rotation->transform().setLocalPosition(Rotation->transform().localPosition() + offset);
}

// ---- Set-up and binding ------------------------------------------------------------------------

void HeroControl::Initialize(bool flipX, Vector3 position, BattleLoadInfo* loadInfo) {
    InitialPosition = position;
    m_FlipX = flipX;
    SetLocalPosition(position);
    SetSelectPosition(position, flipX ? kArrowAboveMonster : kArrowAboveHero);
    SettingShadowOffset = {};
    SettingShadowScale = Vector3::one();
    ShowArrow(false);
    if (OtherInfo) OtherInfo->sceneObject().setActive(true);
    if (Danger) Danger->setActive(false);
    // May be null: SetData then builds the figure from the sub-group id and leaves LoadUnit null,
    // which means no death voice.
    LoadInfo = loadInfo;
    m_Started = true;
}

// Empties the slot but keeps the side, the home position and the load info, so the next SetData
// can fill it without another Initialize.
void HeroControl::Clear() {
    if (SD) destroy(&SD->sceneObject());
    SD = nullptr;
    LoadUnit = nullptr;
    if (Rotation) Rotation->transform().setLocalPosition({});
    if (Scale) Scale->transform().setLocalPosition({});
    SetLocalPosition(InitialPosition);
    SetLocalRotation({});
    SetLocalScale(Vector3::one());
    if (Shadow) Shadow->sceneObject().setActive(false);
    if (ElementCircle) ElementCircle->sceneObject().setActive(false);
    if (OtherInfo) OtherInfo->sceneObject().setActive(false);
    Petrochemical = false;
    Frozen = false;
    _IsStyleA = false;
}

void HeroControl::SetData(BattleUnit* unit) {
    Clear();
    // A null unit is a valid way to empty the slot, since Clear has already run.
    if (!unit) return;
    const Vector3 scale{unit->ScaleX(), unit->ScaleY(), 1.0f};
    std::shared_ptr<SpriteAtlas> atlas = LoadInfo ? LoadInfo->GetSDAtlas(unit->UniqueId()) : nullptr;
    if (Rotation) {
        // The atlas found through the load info is preferred; without one the figure is created by
        // its sub-group id.
        SD = atlas ? SpriteHero::Create(Rotation->transform(), {}, scale, atlas)
                   : SpriteHero::Create(Rotation->transform(), {}, scale, std::to_string(unit->SubGroupId()));
    }
    // A unit that brings both coordinates replaces the slot's home position. Its depth is derived
    // from its height, so it starts exactly at rest height and its shadow factor is about 1: y =
    // 30 gives z = 450.
    if (unit->PositionX() && unit->PositionY()) {
        const float y = *unit->PositionY();
        InitialPosition = {*unit->PositionX(), y, GetShadowScaleOneZ(y)};
        SetLocalPosition(InitialPosition);
        SetSelectPosition(InitialPosition, kArrowAboveMonster);
    }
    LoadUnit = LoadInfo ? LoadInfo->GetUnit(unit->UniqueId()) : nullptr;
    if (Shadow) Shadow->sceneObject().setActive(true);
    if (ElementCircle) ElementCircle->sceneObject().setActive(true);
    if (OtherInfo) OtherInfo->sceneObject().setActive(true);
    DataInitialize(unit->Element());
    UpdateData(unit);
}

// Brings a slot back to full view for its new figure: the flip is applied to the fresh sprite, and
// white colours and full alpha undo what an earlier fade left on the shadow, circle and plate.
void HeroControl::DataInitialize(GameCore::HeroSystem::Element element) {
    if (SD) SD->SetFlipX(m_FlipX);
    if (Shadow) Shadow->color = Color::white();
    if (ElementCircle) {
        HeroExtensions::SetElement(element, ElementCircle.get(), HeroControlAtlas, "{0}");
        ElementCircle->color = Color::white();
    }
    if (OtherInfo) OtherInfo->setAlpha(1.0f);
}

// Refreshes the view from the unit without rebuilding the figure, so it can be called again as the
// unit changes. Null clears the slot.
void HeroControl::UpdateData(BattleUnit* unit) {
    if (!unit) {
        Clear();
        return;
    }
    SceneObject* hpGroup = nullptr;
    // HP sits inside a mask inside the bar, so the bar to show or hide is its grandparent.
    if (HP && HP->sceneObject().parent()) hpGroup = HP->sceneObject().parent()->parent();
    if (const BattleHero* hero = GameCore::BattleSystem::Model::AsHero(unit)) {
        _IsStyleA = hero->IsStyleA();
        // The fill slides from 0 at full HP to ZeroHPX at none; at a rate of 0.25 it stands at
        // three quarters of ZeroHPX.
        if (HP) HP->transform().setLocalPosition({ZeroHPX * (1.0f - unit->HPRate()), 0.0f, 0.0f});
        if (hpGroup) hpGroup->setActive(PlayerPrefsManager::HP());
        if (Danger) Danger->setActive(false);
        for (const auto& point : Points)
            if (point) point->setActive(false);
    } else if (const BattleMonster* monster = GameCore::BattleSystem::Model::AsMonster(unit)) {
        _IsStyleA = true;
        if (hpGroup) hpGroup->setActive(false);
        // Danger appears once the points reach the maximum: 2 of 3 hides it, 3 of 3 shows it.
        if (Danger) Danger->setActive(monster->Point() >= monster->MaxPoint());
    } else {
        return;
    }
    CheckBuffEffect(unit);
    // These flags come before SetColor and SetWait, which read them to choose the tint and the
    // pose. Set later, they would leave the figure in its previous state's look.
    Frozen = unit->Frozen();
    Petrochemical = unit->Petrochemical();
    Poison = unit->Poison();
    Vicious = unit->Vicious();
    Combustion = unit->Combustion();
    SetColor(Color::white(), true);
    m_ShadowScaleX = unit->ShadowScaleX();
    m_ShadowScaleY = unit->ShadowScaleY();
    SetShadow();
    SetWait(true);
}

// Shows a figure by id with no battle unit behind it, so the plate with HP and statuses is hidden
// and the element is NONE. An empty id just clears the slot.
void HeroControl::SetDataWithId(const std::string& id, Vector3 scale) {
    Clear();
    if (id.empty()) return;
    if (Rotation) SD = SpriteHero::Create(Rotation->transform(), {}, scale, id);
    if (Shadow) Shadow->sceneObject().setActive(true);
    if (ElementCircle) ElementCircle->sceneObject().setActive(true);
    if (OtherInfo) OtherInfo->sceneObject().setActive(false);
    DataInitialize(GameCore::HeroSystem::Element::NONE);
    SetWait(true);
}

void HeroControl::CheckBuffEffect(BattleUnit* unit) {
    if (BuffEffect) BuffEffect->UpdateBuffEffect(unit);
    // Without a unit the particle copies are destroyed and their references emptied, so the next
    // unit that needs them gets new ones.
    if (!unit) {
        if (DamageNoEffectPar) destroy(DamageNoEffectPar.get());
        if (ViolentPar) destroy(ViolentPar.get());
        DamageNoEffectPar = nullptr;
        ViolentPar = nullptr;
        return;
    }
    ShowParticle(DamageNoEffectPar, DamageNoEffectParticle, 150.0f, unit->DamageNoEffect());
    ShowParticle(ViolentPar, ViolentParticle, 130.0f, unit->Violent());
}

// Makes the copy the first time it has to be shown and from then on just switches it. The made
// argument is the caller's own member, which is how the copy is remembered; a unit that never has
// the effect costs no copy.
Ref<SceneObject> HeroControl::ShowParticle(Ref<SceneObject>& made, const Ref<SceneObject>& source, float height,
                                           bool show) {
    if (!made && show && source && OtherInfo && scene()) {
        SceneObject& copy = scene()->instantiate(*source, &OtherInfo->sceneObject());
        copy.transform().setLocalPosition({0.0f, height, 0.0f});
        made = copy;
    }
    if (made) made->setActive(show);
    return made;
}

// ---- Appearance ---------------------------------------------------------------------------------

void HeroControl::ShowHP(bool show) {
    if (HP && HP->sceneObject().parent() && HP->sceneObject().parent()->parent())
        HP->sceneObject().parent()->parent()->setActive(show);
}
void HeroControl::ShowInfo(bool show) {
    if (OtherInfo) OtherInfo->sceneObject().setActive(show);
}
void HeroControl::ShowArrow(bool show) {
    if (Select) Select->setActive(show);
}
void HeroControl::ShowElement(bool show) {
    if (ElementCircle) ElementCircle->sceneObject().setActive(show);
}

// When several statuses hold, the first in this order wins: a figure both frozen and poisoned gets
// FrozenColor. A status tint replaces the given colour on the figure, while the shadow takes the
// given colour either way.
void HeroControl::SetColor(Color color, bool effectByBuff) {
    Color tint = color;
    if (effectByBuff) {
        if (Frozen)
            tint = FrozenColor;
        else if (Petrochemical)
            tint = PetrochemicalColor;
        else if (Poison)
            tint = PoisonColor;
        else if (Vicious)
            tint = ViciousColor;
        else if (Combustion)
            tint = CombustionColor;
    }
    if (SD) SD->SetColor(tint);
    if (Shadow) Shadow->color = color;
}

// With effectByBuff, a figure under one of the five statuses takes the hurt pose, which does not
// loop, instead of the waiting loop. Passing false forces the waiting loop.
void HeroControl::SetWait(bool effectByBuff) {
    if (effectByBuff && (Frozen || Petrochemical || Poison || Vicious || Combustion)) {
        SetHurt();
        return;
    }
    SetAnimation(0, -1, _IsStyleA ? "wa" : "wb", true, 8.0f);
}
void HeroControl::SetHurt() { SetAnimation(0, -1, "h", false, 8.0f); }
void HeroControl::SetJump() { SetAnimation(0, -1, "d-", false, 12.0f); }
void HeroControl::SetRun() { SetAnimation(0, -1, "r-", true, 8.0f); }

void HeroControl::SetAnimation(int32_t startFrame, int32_t endFrame, const std::string& actionName, bool loop,
                               float scale) {
    // A new pose ends a running fade and leaves the alpha where it was. Callers that want both
    // must set the pose first and fade second, as Dead does.
    if (m_FadeRoutine.isRunning()) stopRoutine(m_FadeRoutine);
    m_FadeRoutine = {};
    if (!SD) return;
    SD->SetSprite(startFrame, endFrame, actionName, loop, static_cast<int32_t>(scale));
    // The record lets ResetHero tell whether the standard waiting loop is already playing.
    m_RecordStartFrame = startFrame;
    m_RecordEndFrame = endFrame;
    m_RecordActionName = actionName;
    m_RecordLoop = loop;
    m_RecordTimeScale = scale;
}

void HeroControl::SetFlipX(bool flipX, bool flipY) {
    if (!SD) return;
    // flipX is relative to the figure's own side: on a flipped figure, true turns the sprite back
    // to unflipped.
    SD->SetFlipX(m_FlipX != flipX);
    SD->SetFlipY(flipY);
}

void HeroControl::SetMaskInteraction(SpriteMaskInteraction mode) {
    if (SD) SD->SetMaskInteraction(mode);
    if (Shadow) Shadow->maskInteraction = mode;
}
void HeroControl::SetOrderInLayer(int32_t order) {
    if (SD) SD->SetOrderInLayer(order);
}
void HeroControl::SetScale(Vector3 scale) {
    if (SD) SD->SetScale(scale);
}

// The unnamed parameters have no effect. Each call adds another trail to the figure, drawn one
// order behind it; fadeSpeed is cut to a whole number and used as the spacing, so 2.7 becomes 2.
void HeroControl::CreatGhost(float, Color color, bool, int32_t maximumGhosts, float fadeSpeed, float) {
    if (!SD) return;
    GhostTrail& trail = SD->sceneObject().addComponent<GhostTrail>();
    trail.trailLength = maximumGhosts;
    trail.spacing = static_cast<int>(fadeSpeed);
    trail.color = color;
    trail.colorAlphaOverride = true;
    trail.alphaFluctuation = color.a;
    trail.sortingOrder = SD->SortingOrder() - 1;
    m_GhostSprites.emplace_back(trail);
}

// Removes one trail per call, the oldest first. Entries whose trail is already gone are dropped on
// the way and do not count as the one removed.
void HeroControl::DeleteGhost() {
    while (!m_GhostSprites.empty()) {
        Ref<GhostTrail> oldest = m_GhostSprites.front();
        m_GhostSprites.pop_front();
        if (oldest) {
            destroy(oldest.get());
            return;
        }
    }
}

void HeroControl::ResetHero() {
    if (!SD) return;
    // Compares the record with the arguments SetWait uses, so a figure already waiting keeps its
    // loop instead of jumping back to frame 0. After any other pose, SetWait chooses again from
    // the statuses.
    if (!(m_RecordStartFrame == 0 && m_RecordEndFrame == -1 && IsWaitAction(m_RecordActionName) && m_RecordLoop &&
          m_RecordTimeScale == 8.0f))
        SetWait(true);
    SD->SetFlipX(m_FlipX);
    SD->SetFlipY(false);
    // Together with the reset of Rotation below, this undoes SetRotationPivot; resetting just one
    // of the two would leave the figure displaced.
    SD->transform().setLocalPosition({});
    SetColor(Color::white(), true);
    if (ElementCircle) ElementCircle->color = Color::white();
    if (OtherInfo) OtherInfo->setAlpha(1.0f);
    // The shadow settings are cleared before the position and scale, because those setters redraw
    // the shadow from them.
    SettingShadowOffset = {};
    SettingShadowScale = Vector3::one();
    SetLocalPosition(InitialPosition);
    SetLocalRotation({});
    SetLocalScale(Vector3::one());
    if (Rotation) Rotation->transform().setLocalPosition({});
    if (Scale) Scale->transform().setLocalPosition({});
    SetShadow();
    if (Shadow) Shadow->color = Color::white();
    SetMaskInteraction(SpriteMaskInteraction::None);
    SetOrderInLayer(0);
}

// ---- Fades and numbers --------------------------------------------------------------------------

void HeroControl::SetAlphaAll(float alpha) {
    if (SD) SD->SetAlpha(alpha);
    // The shadow and circle change in alpha alone, so their colours survive a fade.
    if (Shadow) Shadow->color.a = alpha;
    if (ElementCircle) ElementCircle->color.a = alpha;
    if (OtherInfo) OtherInfo->setAlpha(alpha);
}

void HeroControl::Fade(float startAlpha, float endAlpha) {
    if (m_FadeRoutine.isRunning()) stopRoutine(m_FadeRoutine);
    m_FadeRoutine = {};
    // An inactive view does not fade, and its alpha stays as it is rather than jumping to the end
    // value.
    if (!sceneObject().activeInHierarchy()) return;
    Routine fade = FadeRoutine(startAlpha, endAlpha);
    m_FadeRoutine = startRoutine(std::move(fade));
}

Routine HeroControl::FadeRoutine(float a, float b) {
    // A figure already at the target alpha is left alone, so fading in from 0 does not make a
    // fully visible one blink.
    if (a == b || !SD || !SD->sceneObject().activeInHierarchy() || SD->Alpha() == b) co_return;
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        // After 0.25 seconds the progress is 0.5, so a fade from 1 to 0 stands at 0.5.
        SetAlphaAll(Lerp01(a, b, elapsed * 2.0f));
        co_await NextFrame{};
        elapsed += scene()->time().deltaTime;
    }
    // The loop ends before it writes a progress of 1, so the exact end value is set here.
    SetAlphaAll(b);
}

void HeroControl::ShowDamageValue(const DamageInfo& info) {
    if (!DamageValueTemplate || !PositionY || !scene()) return;
    // The number hangs from PositionY and so moves with the figure, jumps included.
    SceneObject& copy = scene()->instantiate(*DamageValueTemplate, PositionY.get());
    copy.transform().setLocalPosition({});
    copy.setActive(true);
    if (DamageValue* value = copy.getComponent<DamageValue>()) {
        DamageValueInfo shown;
        shown.Effect = info.Effect;
        shown.Value = info.Value;
        value->Info = shown;
    }
}

void HeroControl::DamageEffectShow(std::vector<DamageInfoPtr> infos) {
    if (!sceneObject().activeInHierarchy()) return;
    // The list is moved into the routine, which keeps its own copy alive across the waits.
    Routine show = DamageEffectRoutine(std::move(infos));
    startRoutine(std::move(show));
}

Routine HeroControl::DamageEffectRoutine(std::vector<DamageInfoPtr> infos) {
    for (const DamageInfoPtr& info : infos) {
        // A null entry shows nothing but still takes its half second, so the numbers after it keep
        // their timing.
        if (info) ShowDamageValue(*info);
        co_await WaitForSeconds{kNumberInterval};
    }
}

// ---- Death and revival -----------------------------------------------------------------------

void HeroControl::Dead(const GameCore::BattleSystem::Model::DeadUnit* dead) {
    if (!dead) return;
    // The pose has to come before the fade, since SetAnimation would cancel a fade already
    // started.
    SetHurt();
    Fade(1.0f, 0.0f);
    if (!dead->DropItems.empty() && BoxOpenAni && scene()) {
        // The box is a child of the view and not part of what SetAlphaAll changes, so it stays
        // visible while the figure fades out.
        SceneObject& box = scene()->instantiate(*BoxOpenAni, &sceneObject());
        box.setActive(true);
        box.transform().setPosition(Position() + Vector3(0.0f, -83.0f, 0.0f));
    }
    if (!LoadUnit) return;
    VoiceLoadInfoPtr voice = LoadUnit->GetVoice(GameCore::HeroSystem::VoiceUse::Dead);
    if (voice && voice->Voice && GData::Sound) GData::Sound->PlayVoice(voice->Voice, false, false, 1.0f);
}

void HeroControl::DeathExemption(const DamageInfoPtr& info) {
    // False shows the waiting loop even under a status. The figure then fades back in, the reverse
    // of DeathDeclaration.
    SetWait(false);
    Fade(0.0f, 1.0f);
    if (info) DamageEffectShow({info});
}

void HeroControl::DeathDeclaration(const DamageInfoPtr& info) {
    SetHurt();
    Fade(1.0f, 0.0f);
    if (info) DamageEffectShow({info});
}

void HeroControl::FillIn(BattleUnit* unit) {
    if (!sceneObject().activeInHierarchy()) return;
    Routine fillIn = FillInRoutine(unit);
    startRoutine(std::move(fillIn));
}

Routine HeroControl::FillInRoutine(BattleUnit* unit) {
    // The run starts 500 units to the left of home for a flipped figure and to the right for the
    // others. It is worked out before SetData, which can replace InitialPosition with the unit's
    // own.
    const Vector3 start = InitialPosition + Vector3(m_FlipX ? -500.0f : 500.0f, 0.0f, 0.0f);
    SetLocalPosition(start);
    // The unit is read here, before the first wait, and not again by this routine. SetData also
    // moves the figure home; the first pass of the loop sets it back to the start before a frame
    // is waited for.
    SetData(unit);
    // Status tint and pose are held back during the run and put on at the end, which is why both
    // are set again after SetData.
    SetColor(Color::white(), false);
    SetRun();
    float elapsed = 0.0f;
    while (elapsed < kFadeSeconds) {
        SetLocalPosition(Lerp01(start, InitialPosition, elapsed * 2.0f));
        co_await NextFrame{};
        elapsed += scene()->time().deltaTime;
    }
    SetColor(Color::white(), true);
    SetWait(true);
    // Lands exactly on home, as the last step of the loop falls short of it.
    SetLocalPosition(InitialPosition);
}

// ---- Touch ------------------------------------------------------------------------------------

void HeroControl::PointerDown() {
    if (!sceneObject().activeInHierarchy()) return;
    // A press lands on the view, whether or not an enter came before it.
    IsEnter = true;
    // At most one press timer runs: a second press restarts the 0.3 seconds.
    if (m_PointerDownRoutine.isRunning()) stopRoutine(m_PointerDownRoutine);
    Routine wait = LongPress();
    m_PointerDownRoutine = startRoutine(std::move(wait));
}

Routine HeroControl::LongPress() {
    co_await WaitForSecondsRealtime{kLongPressSeconds};
    // Forgetting the timer before the action is what tells PointerUp that the press was long, so
    // the release does not count as a click as well.
    m_PointerDownRoutine = {};
    if (LongPressAction) LongPressAction();
}

void HeroControl::PointerUp() {
    // No running timer means the long press has already fired or no press began. A release within
    // 0.3 seconds clicks, provided the pointer is still on the view.
    if (!m_PointerDownRoutine.isRunning()) return;
    stopRoutine(m_PointerDownRoutine);
    m_PointerDownRoutine = {};
    if (IsEnter && ClickAction) ClickAction(*this);
}

// Triggers the click action directly, without the press timer or the pointer check.
void HeroControl::Click() {
    if (ClickAction) ClickAction(*this);
}

// ---- The unit-view asset ------------------------------------------------------------------------

namespace {

// A status icon: its picture and an animation that, at its end, hands over to the next icon.
BuffEffectAnimator& BuildStatusIcon(WindowBuilder<HeroControl>& b, const std::string& path, const std::string& word) {
    // One word names both the picture and the animation state: "Sleep" gives the sprite
    // "BuffEffect_Sleep" and the state "Sleep".
    b.image(path, nullptr, "BuffEffect_" + word);
    SceneObject& icon = b.part(path);
    Animator& animator = icon.addComponent<Animator>();
    animator.addState({word, 1.0f, false, {AnimationEvent::Key(1.0f, "AnimatorEnd")}});
    BuffEffectAnimator& effect = icon.addComponent<BuffEffectAnimator>();
    WindowBuilder<HeroControl>::bind(effect, &BuffEffectAnimator::Ani, animator);
    return effect;
}

SceneObject& BuildParticle(WindowBuilder<HeroControl>& b, const std::string& path, bool loop) {
    Kit::ParticleEffect(b.object(path), BattleAtlases::ParticleShader).loop = loop;
    return b.part(path);
}

}  // namespace

void BuildHeroControl(SceneObject& root) {
    WindowBuilder<HeroControl> b(root);
    HeroControl& view = b.window();
    // The figure is made at run time from its unit's art: a slot with no unit shows nothing.
    b.holder("");
    view.HeroControlAtlas = Atlases::Elements("HeroControlAtlas");
    view.FrozenColor = Color(0.45f, 0.75f, 1.0f, 1.0f);
    view.PetrochemicalColor = Color(0.55f, 0.55f, 0.55f, 1.0f);
    view.PoisonColor = Color(0.7f, 0.4f, 0.9f, 1.0f);
    view.ViciousColor = Color(1.0f, 0.45f, 0.45f, 1.0f);
    view.CombustionColor = Color(1.0f, 0.6f, 0.3f, 1.0f);
    // The nesting of these paths carries the placement rules: a node moves with its parents, so
    // moving a path to another branch changes what follows the figure's height, turn or scale.
    b.object("PositionXZ", &HeroControl::PositionXZ);
    b.object("PositionXZ/PositionY", &HeroControl::PositionY);
    b.object("PositionXZ/PositionY/Shack", &HeroControl::Shack);
    b.object("PositionXZ/PositionY/Shack/Rotation", &HeroControl::Rotation);
    b.object("PositionXZ/PositionY/Shack/Rotation/Scale", &HeroControl::Scale);
    b.object("PositionXZ/ShadowScale", &HeroControl::ShadowScale);
    b.add<SpriteRenderer>("PositionXZ/ShadowScale/Shadow", &HeroControl::Shadow).sprite =
        WindowBuilder<HeroControl>::spriteNamed("Shadow");
    b.add<SpriteRenderer>("PositionXZ/Circle", &HeroControl::ElementCircle);
    b.object("PositionXZ/Circle/Right", &HeroControl::CircleRightPosition);
    b.object("PositionXZ/Circle/Left", &HeroControl::CircleLeftPosition);
    // The plate holds the status particles the code copies in; a monster's shows nothing else
    // until its points are full.
    b.holder("PositionXZ/PositionY/OtherInfo");
    b.add<CanvasGroup>("PositionXZ/PositionY/OtherInfo", &HeroControl::OtherInfo);
    // The HP bar: its frame, and the fill that slides left inside its mask as HP is lost.
    b.image("PositionXZ/PositionY/OtherInfo/HPBar", nullptr, "HeroControl_HPBar").raycastTarget = false;
    b.image("PositionXZ/PositionY/OtherInfo/HPBar/Mask/HP", &HeroControl::HP, "HeroControl_HP").raycastTarget = false;
    b.object("PositionXZ/PositionY/OtherInfo/Danger", &HeroControl::Danger);
    b.image("PositionXZ/PositionY/OtherInfo/Danger", nullptr, "Danger");
    BuffEffectControl& statuses =
        b.add<BuffEffectControl>("PositionXZ/PositionY/OtherInfo/BuffEffect", &HeroControl::BuffEffect);
    const std::pair<const char*, AssetRef<BuffEffectAnimator> BuffEffectControl::*> icons[] = {
        {"Curse", &BuffEffectControl::CurseAni},
        {"Death", &BuffEffectControl::DeathAni},
        {"Flee", &BuffEffectControl::FleeAni},
        {"Paralysis", &BuffEffectControl::ParalysisAni},
        {"Provocative", &BuffEffectControl::ProvocativeAni},
        {"Ridicule", &BuffEffectControl::RidiculeAni},
        {"SealSkill", &BuffEffectControl::SealSkillAni},
        {"Sleep", &BuffEffectControl::SleepAni},
    };
    // Each word also forms the template's path, such as "Templates/CurseAni", and the member
    // pointer says which field receives the icon.
    for (const auto& [word, field] : icons)
        WindowBuilder<HeroControl>::bind(statuses, field,
                                         BuildStatusIcon(b, std::string("Templates/") + word + "Ani", word));
    b.object("Select", &HeroControl::Select);
    b.add<SpriteRenderer>("Select/Arrow").sprite = WindowBuilder<HeroControl>::spriteNamed("Select_Arrow");
    SceneObject& number = b.object("Templates/DamageValue");
    BuildDamageValue(number);
    b.bind(&HeroControl::DamageValueTemplate, number);
    SceneObject& box = b.object("Templates/BoxOpen");
    BuildBoxOpen(box);
    b.bind(&HeroControl::BoxOpenAni, box);
    b.bind(&HeroControl::DamageNoEffectParticle, BuildParticle(b, "Templates/DamageNoEffectParticle", true));
    b.bind(&HeroControl::ViolentParticle, BuildParticle(b, "Templates/ViolentParticle", true));
    // Switching off the shared parent hides the originals; the copies are made under other parents
    // and activated there.
    b.part("Templates").setActive(false);
    // The touch area over the figure.
    auto& touch = b.template add<PointerEvents>("PositionXZ/PositionY/Touch");
    touch.down.bind(view, [](HeroControl& c, const PointerEventData&) { c.PointerDown(); });
    touch.up.bind(view, [](HeroControl& c, const PointerEventData&) { c.PointerUp(); });
    touch.enter.bind(view, [](HeroControl& c, const PointerEventData&) { c.PointerEnter(); });
    touch.exit.bind(view, [](HeroControl& c, const PointerEventData&) { c.PointerExit(); });
    // The asset starts inactive. Fades, damage numbers, the run-in and presses return early until
    // the view is active in the scene.
    root.setActive(false);
}

// Registers the builder under the view's path during static initialisation, so no explicit call is
// needed.
static const AssetRegistration kHeroControlAsset(HeroControl::Path, BuildHeroControl);
