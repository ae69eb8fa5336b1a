// The floating graphic of one effect on a unit: it builds itself from digit and word sprites
// after its delay, jumps along one of three animations while it fades, and is removed by its
// creator, its parent, or its own fade-out.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "battle/DamageValueInfo.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Color.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Rendering/Renderer.h"
#include "engine/UI/Animator.h"

class DamageValue : public Velmo::Engine::Component {
public:
    static constexpr Velmo::Engine::Color HealColor{0.24705882f, 1.0f, 0.5137255f, 1.0f};
    static constexpr Velmo::Engine::Color CritColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr float DigitSpacing = 51.0f;
    static constexpr float HitDigitSpacing = 31.0f;
    // A final total is kept right of this world x.
    static constexpr float MinFinalTotalX = -550.0f;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> NumberAtlas{"DamageValue.NumberAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NumberParent{"DamageValue.NumberParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DeathExemptionParticle{"DamageValue.DeathExemptionParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HitParent{"DamageValue.HitParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> HitAnimator{"DamageValue.HitAnimator"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> ValueAnimator{"DamageValue.ValueAnimator"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> Miss{"DamageValue.Miss"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> Crit{"DamageValue.Crit"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> Total{"DamageValue.Total"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> Weak{"DamageValue.Weak"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> Guard{"DamageValue.Guard"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> Normal{"DamageValue.Normal"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> NoEffect{"DamageValue.NoEffect"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> ZOLUP{"DamageValue.ZOLUP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> HitWord{"DamageValue.HitWord"};
    Velmo::Engine::AssetRef<Velmo::Engine::SpriteRenderer> HitBackground{"DamageValue.HitBackground"};

    std::optional<DamageValueInfo> Info;
    // What it fades: the digits and words it shows, gathered as it shows them.
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SpriteRenderer>> Sprites;
    int32_t BaseOrder = 11;

    // The atlas sprite of a digit in the family for this graphic; the hit counter's family when
    // isHit.
    std::shared_ptr<Velmo::Engine::Sprite> GetNumberSprite(char digit, bool isHit) const;
    // The value's decimal text, with its sign, in the red family tinted with `color`.
    void SetNumber(Velmo::Engine::Color color);
    void FadeOut();
    void Hide();
    void Show();
    void DeleteObj();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;

private:
    Velmo::Engine::Routine Jump();
    Velmo::Engine::Routine FadeOutRoutine();
    Velmo::Engine::Routine DeathExemption();
    void Build();
    void AttackLayout();
    void ShowSprite(Velmo::Engine::SpriteRenderer* sprite, int32_t orderRaise = 0);
    Velmo::Engine::SpriteRenderer& CreateDigit(Velmo::Engine::SceneObject& parent, char digit,
                                               std::shared_ptr<Velmo::Engine::Sprite> sprite,
                                               Velmo::Engine::Vector3 position);
    void SetSpritesAlpha(float alpha);
    void Move(Velmo::Engine::Vector3 offset);
};

// Builds the floating-number asset: digit atlas, number and hit-counter parents, word and badge
// sprites, the jump and counter animators and the death-exemption particle.
void BuildDamageValue(Velmo::Engine::SceneObject& root);
