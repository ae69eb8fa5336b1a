/*
 * Turns the Info set by a creator into a floating graphic. Without Info, start deletes the object;
 * otherwise the Jump routine waits out the delay, has Build lay out the sprites, then plays the
 * jump animation while fading. The layout steps record what they show in Sprites, and the fades
 * work through that list, so a sprite missing from it keeps its alpha. Jump leaves the object
 * alive at its end; removal is a separate step. The builder at the end prepares the sprite names
 * and animator states that the other methods look up by string.
 */
#include "battle/DamageValue.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "battle/BattleAtlases.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Kit/ParticleEffect.h"

using namespace Velmo::Engine;
using EffectEnum = GameCore::BattleSystem::Model::DamageInfo::EffectEnum;

namespace {

constexpr const char* HitFamily = "number_hit_";
constexpr const char* RedFamily = "number_red_";
constexpr const char* BlueFamily = "number_blue_";
constexpr const char* WhiteFamily = "number_white_";

// The decimal digits of |value|, the lowest 64-bit value included.
std::string Digits(int64_t value) {
    // Subtracting from zero in unsigned arithmetic avoids the signed overflow that negating the
    // lowest value would cause; -5 gives 5.
    const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return std::to_string(magnitude);
}

void SetActive(SpriteRenderer* sprite, bool active) {
    if (sprite) sprite->sceneObject().setActive(active);
}

}  // namespace

void DamageValue::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Sprites);
}

void DamageValue::start() {
    transform().setLocalScale(Vector3::one());
    if (HitParent) HitParent->setActive(false);
    for (SpriteRenderer* sprite :
         {Miss.get(), Crit.get(), Total.get(), Weak.get(), Guard.get(), Normal.get(), NoEffect.get()})
        SetActive(sprite, false);
    if (!Info) {
        DeleteObj();
        return;
    }
    // Taken before Jump starts, because CreateDigit gives this order to each digit. The word
    // sprites keep the order set by the builder, plus any raise.
    BaseOrder = Info->OrderInLayer;
    startRoutine(Jump());
}

Routine DamageValue::Jump() {
    co_await WaitForSeconds{Info->DelayTime};
    Build();
    if (Info->IsTotal && !Info->IsFinalShow && HitAnimator) HitAnimator->setEnabled(true);
    // A graphic that doesn't jump ends its routine here at its present alpha and stays until
    // something else hides or deletes it.
    if (!Info->IsJumpShow()) co_return;

    // Stays 0 without an animator or a matching state. The loop below is then skipped, which also
    // avoids dividing by zero, and the graphic turns transparent at once.
    float length = 0.0f;
    if (ValueAnimator) {
        ValueAnimator->setEnabled(true);
        const char* state = Info->JumpDirection == DamageValueInfo::Direction::LEFT    ? "DamageValueLeft"
                            : Info->JumpDirection == DamageValueInfo::Direction::RIGHT ? "DamageValueRight"
                                                                                       : "DamageValueUp";
        ValueAnimator->play(state);
        for (const auto& s : ValueAnimator->states)
            if (s.name == ValueAnimator->currentState()) length = s.length;
    }
    // The power shapes the fade. Halfway through, an ordinary number has alpha 0.5, while a final
    // total still has 1 - 0.5^8, about 0.996, and drops away near the end.
    const float power = Info->IsFinalShow ? 8.0f : 1.0f;
    const float begin = scene()->time().time;
    for (float t = 0.0f; t < length; t = scene()->time().time - begin) {
        SetSpritesAlpha(1.0f - std::pow(t / length, power));
        co_await NextFrame{};
    }
    SetSpritesAlpha(0.0f);
}

void DamageValue::Build() {
    const DamageValueInfo& info = *Info;
    // A miss takes precedence over the effect, so no number is built for it.
    if (info.IsMiss) {
        ShowSprite(Miss.get());
    } else {
        switch (info.Effect) {
        case EffectEnum::ATTACK:
        case EffectEnum::COMBUSTION:
        case EffectEnum::SOUL_EROSION:
        case EffectEnum::FROZEN:
        case EffectEnum::POISON:
        case EffectEnum::VICIOUS: AttackLayout(); break;
        case EffectEnum::RECOVER_HP: SetNumber(HealColor); break;
        case EffectEnum::RECOVER_ZOL: ShowSprite(ZOLUP.get()); break;
        case EffectEnum::ADD_BUFF:
            // Any other buff result draws nothing here.
            if (info.AddBuff && info.AddBuff->Result == GameCore::BattleSystem::Model::AddBuffInfo::AddResult::NO_EFFECT)
                ShowSprite(NoEffect.get());
            break;
        case EffectEnum::DEATH_EXEMPTION: startRoutine(DeathExemption()); break;
        case EffectEnum::DEATH_DECLARATION: SetNumber(Color::white()); break;
        default: break;
        }
    }
    // Has to follow the layout, which shifts the graphic left by an amount that depends on the
    // number's width. The limit is in world space, whereas Move works in local space.
    if (info.IsTotal && info.IsFinalShow) {
        Vector3 world = transform().position();
        if (world.x < MinFinalTotalX) {
            world.x = MinFinalTotalX;
            transform().setPosition(world);
        }
    }
}

void DamageValue::AttackLayout() {
    const DamageValueInfo& info = *Info;
    if (info.IsDamageNoEffect) {
        ShowSprite(NoEffect.get());
        return;
    }
    const std::string digits = Digits(info.Value);
    // Short numbers reserve the room of three digits, so the badge and hit counter don't move in
    // closer for them.
    const int width = std::max(static_cast<int>(digits.size()), 3);
    const bool finalTotal = info.IsTotal && info.IsFinalShow;
    const bool runningTotal = info.IsTotal && !info.IsFinalShow;

    if (!runningTotal && NumberParent) {
        for (size_t i = 0; i < digits.size(); ++i) {
            const float x = DigitSpacing * static_cast<float>(i);
            const Vector3 position(x, 0.0f, static_cast<float>(i));
            // Digits drops the sign, so a value of -30 appears as a plain 30 in the healing
            // colour. Zero takes this branch too.
            if (info.Value < 1) {
                CreateDigit(*NumberParent, digits[i],
                            NumberAtlas ? NumberAtlas->getSprite(std::string(RedFamily) + digits[i]) : nullptr, position)
                    .color = HealColor;
            } else {
                SpriteRenderer& digit =
                    CreateDigit(*NumberParent, digits[i], GetNumberSprite(digits[i], false), position);
                // The tint goes on white digits, since GetNumberSprite picks the white family for
                // a critical hit.
                if (info.IsCrit) digit.color = CritColor;
            }
        }
    }
    // 25.5 is half of DigitSpacing, so this is half the reserved span. For 42 the width is 3,
    // spanLeft is -51 and the graphic moves by -111 in x.
    const float spanLeft = -25.5f * static_cast<float>(width - 1);
    Move(Vector3(spanLeft - 60.0f, 50.0f, 0.0f));

    if (info.IsTotal) {
        if (runningTotal) {
            // Comes on top of the move above: for 42 the offsets add up to -171 in x and 170 in y.
            // A running total has no damage digits, just the hit counter.
            Move(Vector3(-60.0f, 120.0f, 0.0f));
            if (HitBackground) Sprites.emplace_back(HitBackground.get());
        }
        if (HitParent) {
            HitParent->setActive(true);
            HitParent->transform().setLocalPosition(
                Vector3(DigitSpacing * static_cast<float>(width - 1) + 97.0f, finalTotal ? 80.0f : -70.0f, 0.0f));
            const std::string hits = std::to_string(info.Hit);
            for (size_t j = 0; j < hits.size(); ++j) {
                // Digits are placed from the right, so the last one stays put as the count grows.
                // For 12, the 2 sits at x 0 and the 1 at -31.
                const char digit = hits[hits.size() - 1 - j];
                CreateDigit(*HitParent, digit, GetNumberSprite(digit, true),
                            Vector3(-HitDigitSpacing * static_cast<float>(j), 0.0f, -static_cast<float>(j)));
            }
        }
        // Already visible as a child of HitParent; it is listed here so that it fades with the
        // rest.
        if (HitWord) Sprites.emplace_back(HitWord.get());
    }

    if (info.IsCrit && (finalTotal || info.Hit == 1)) ShowSprite(Crit.get(), info.IsTotal ? 2 : 0);
    if (!info.IsCrit && finalTotal) ShowSprite(Total.get(), 2);
    // The element badge appears on a final total or on the first hit's own number, so the later
    // hits of a series don't repeat it.
    if (finalTotal || (!info.IsTotal && info.Hit == 1)) {
        SpriteRenderer* badge = info.ElementRate > 0 ? Weak.get() : info.ElementRate < 0 ? Guard.get() : Normal.get();
        if (badge) {
            ShowSprite(badge, info.IsTotal ? 2 : 0);
            // Placed from the reserved width: 51 * 2 + 82 = 184 for numbers of up to three digits.
            badge->transform().setLocalPosition(Vector3(DigitSpacing * static_cast<float>(width - 1) + 82.0f, 0.0f, 0.0f));
        }
    }
}

std::shared_ptr<Sprite> DamageValue::GetNumberSprite(char digit, bool isHit) const {
    if (!NumberAtlas) return nullptr;
    const char* family = HitFamily;
    if (!isHit) {
        const float rate = Info ? Info->ElementRate : 0.0f;
        // A critical hit overrides the element rate, which otherwise selects red above zero, blue
        // below zero and white at exactly zero.
        if (Info && Info->IsCrit)
            family = WhiteFamily;
        else
            family = rate > 0 ? RedFamily : rate < 0 ? BlueFamily : WhiteFamily;
    }
    return NumberAtlas->getSprite(std::string(family) + digit);
}

// Unlike AttackLayout, this keeps the minus sign and reserves no minimum width. For -30 the text
// has three characters and moves left by 51; the minus uses the extra red sprite name listed in
// BuildDamageValue.
void DamageValue::SetNumber(Color color) {
    const std::string text = std::to_string(Info ? Info->Value : 0);
    Move(Vector3(-25.5f * static_cast<float>(text.size() - 1), 50.0f, 0.0f));
    if (!NumberParent) return;
    for (size_t i = 0; i < text.size(); ++i) {
        auto sprite = NumberAtlas ? NumberAtlas->getSprite(std::string(RedFamily) + text[i]) : nullptr;
        CreateDigit(*NumberParent, text[i], std::move(sprite),
                    Vector3(DigitSpacing * static_cast<float>(i), 0.0f, static_cast<float>(i)))
            .color = color;
    }
}

// Adds the new renderer to Sprites so that it fades with the graphic, and returns it so that the
// caller can tint it.
SpriteRenderer& DamageValue::CreateDigit(SceneObject& parent, char digit, std::shared_ptr<Sprite> sprite,
                                         Vector3 position) {
    SceneObject& object = scene()->createObject(std::string(1, digit), &parent);
    // Drawn with the rest of the graphic, whatever layer its creator put it on.
    object.setLayer(sceneObject().layer());
    object.transform().setLocalScale(Vector3::one());
    object.transform().setLocalPosition(position);
    SpriteRenderer& renderer = object.addComponent<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = BaseOrder;
    Sprites.emplace_back(&renderer);
    return renderer;
}

// The raise is added to the sprite's current order, so showing the same sprite twice would raise
// it twice.
void DamageValue::ShowSprite(SpriteRenderer* sprite, int32_t orderRaise) {
    if (!sprite) return;
    sprite->sceneObject().setActive(true);
    sprite->sortingOrder += orderRaise;
    Sprites.emplace_back(sprite);
}

void DamageValue::SetSpritesAlpha(float alpha) {
    for (const auto& sprite : Sprites)
        if (sprite) sprite->color.a = alpha;
}

void DamageValue::Move(Vector3 offset) { transform().setLocalPosition(transform().localPosition() + offset); }

void DamageValue::Hide() { SetSpritesAlpha(0.0f); }

void DamageValue::Show() { SetSpritesAlpha(1.0f); }

void DamageValue::FadeOut() {
    // A graphic that is inactive in the hierarchy ignores the request and is not deleted by it.
    if (sceneObject().activeInHierarchy()) startRoutine(FadeOutRoutine());
}

Routine DamageValue::FadeOutRoutine() {
    co_await WaitForSeconds{1.0f};
    const float begin = scene()->time().time;
    for (float t = 0.0f; t < 0.5f; t = scene()->time().time - begin) {
        // Reaches zero as t reaches 0.5; at 0.25 the alpha is 0.5.
        SetSpritesAlpha(1.0f - 2.0f * t);
        co_await NextFrame{};
    }
    SetSpritesAlpha(0.0f);
    DeleteObj();
}

// Runs beside Jump, whose fade lasts 1 second with the states built below. The object is kept for
// 1.7 seconds and then deletes itself, taking the particle with it.
Routine DamageValue::DeathExemption() {
    if (DeathExemptionParticle) {
        // The copy is parented to the graphic because the template's own parent is kept inactive.
        SceneObject& particle = scene()->instantiate(*DeathExemptionParticle, &sceneObject());
        particle.transform().setLocalPosition(Vector3::zero());
        particle.setActive(true);
    }
    SetNumber(HealColor);
    co_await WaitForSeconds{1.7f};
    DeleteObj();
}

void DamageValue::DeleteObj() { scene()->destroy(sceneObject()); }

// ---- The floating-number asset ------------------------------------------------------------------

void BuildDamageValue(SceneObject& root) {
    WindowBuilder<DamageValue> b(root);
    // Its digits are copies made once its delay has passed, and an effect may show none.
    b.holder("");
    std::vector<std::string> digits;
    // These names must cover whatever GetNumberSprite, AttackLayout and SetNumber compose: four
    // families of ten digits, plus the minus sign below.
    for (const char* family : {RedFamily, BlueFamily, WhiteFamily, HitFamily})
        for (char d = '0'; d <= '9'; ++d) digits.push_back(std::string(family) + d);
    // A coloured number keeps its sign.
    digits.push_back(std::string(RedFamily) + '-');
    b.window().NumberAtlas = Atlases::Named("NumberAtlas", std::move(digits));
    b.object("Number", &DamageValue::NumberParent);
    b.object("Hit", &DamageValue::HitParent);
    const auto sprite = [&b](std::string_view path, AssetRef<SpriteRenderer> DamageValue::*field, std::string_view name) {
        SpriteRenderer& renderer = b.add<SpriteRenderer>(path, field);
        renderer.sprite = WindowBuilder<DamageValue>::spriteNamed(name);
        renderer.sortingOrder = 11;
    };
    sprite("Hit/HitWord", &DamageValue::HitWord, "Damage_Hit");
    sprite("Hit/HitBackground", &DamageValue::HitBackground, "Damage_HitBackground");
    auto& counter = b.add<Animator>("Hit", &DamageValue::HitAnimator);
    // Enabled for a running total, it plays its count.
    counter.addState({"HitCount", 0.3f, false, {}});
    // The state is chosen here because Jump just enables this animator and never calls play on it.
    counter.play("HitCount");
    counter.setEnabled(false);
    sprite("Miss", &DamageValue::Miss, "Damage_Miss");
    sprite("Crit", &DamageValue::Crit, "Damage_Crit");
    sprite("Total", &DamageValue::Total, "Damage_Total");
    sprite("Weak", &DamageValue::Weak, "Damage_Weak");
    sprite("Guard", &DamageValue::Guard, "Damage_Guard");
    sprite("Normal", &DamageValue::Normal, "Damage_Normal");
    sprite("NoEffect", &DamageValue::NoEffect, "Damage_NoEffect");
    sprite("ZOLUP", &DamageValue::ZOLUP, "Damage_ZOLUP");
    // Hidden until ShowSprite activates them. The Hit group is not in this list; start hides it.
    for (const char* part : {"Miss", "Crit", "Total", "Weak", "Guard", "Normal", "NoEffect", "ZOLUP"})
        b.part(part).setActive(false);
    auto& jump = b.add<Animator>("", &DamageValue::ValueAnimator);
    // The names must match those Jump plays, and the length of 1 second also sets how long its
    // fade takes.
    for (const char* state : {"DamageValueRight", "DamageValueUp", "DamageValueLeft"})
        jump.addState({state, 1.0f, false, {}});
    jump.setEnabled(false);
    Kit::ParticleEffect(b.object("Templates/DeathExemption"), BattleAtlases::ParticleShader);
    b.part("Templates/DeathExemption", &DamageValue::DeathExemptionParticle);
    b.part("Templates").setActive(false);
    root.setActive(false);
}
