/*
 * Checks the two stages of showing damage: DefenderInfo divides the value of one DamageInfo over
 * the hits of a cut-scene, and DamageValue turns a DamageValueInfo record into digits, badges and
 * a hit counter. The first group needs no scene, only a fake view or none at all. The second keeps
 * one detached asset per test, instantiates copies of it into a Scene and moves time with a
 * ScriptedClock. Its fixture clears the asset audit at the start and expects it to be empty at the
 * end, so a sprite the asset lacks fails the test too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DamageValue.h"
#include "battle/DefenderInfo.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::DamageInfo;
using EffectEnum = DamageInfo::EffectEnum;

namespace {

// ---- Damage split over the hits of a cut-scene -----------------------------------------------

struct FakeView : IDefenderView {
    bool flip = false;
    int restCalls = 0;
    bool FlipX() const override { return flip; }
    void TimeLineEnd() override { ++restCalls; }
};

std::shared_ptr<DamageInfo> Attack(int64_t value, bool miss = false) {
    auto damage = std::make_shared<DamageInfo>();
    damage->Effect = EffectEnum::ATTACK;
    damage->Value = value;
    damage->IsMiss = miss;
    return damage;
}

// Each list has one entry per hit. shownSoFar is the value times the weights so far over all
// weights, cut toward zero: 10 over four equal weights runs through 2.5, 5, 7.5 and 10, shown as
// 2, 5, 7 and 10. Cutting each share by itself would give 2 four times and lose 2 of the 10.
struct SplitCase {
    std::vector<int> weights;  // one hit each
    int64_t value;
    std::vector<int64_t> shares;
    std::vector<int64_t> shownSoFar;
};

TEST(DefenderInfoTest, SharesOfTheHitsAddUpToTheValue) {
    const SplitCase cases[] = {
        {{1, 1, 2}, 100, {25, 25, 50}, {25, 50, 100}},
        {{1, 1, 1}, 100, {33, 33, 34}, {33, 66, 100}},
        {{3}, -7, {-7}, {-7}},
        // Equal weights that do not divide the value: each share is the step of the running total.
        {{1, 1, 1, 1}, 10, {2, 3, 2, 3}, {2, 5, 7, 10}},
        {{1, 1, 1}, -100, {-33, -33, -34}, {-33, -66, -100}},
        {{2, 3}, 7, {2, 5}, {2, 7}},
    };
    for (const auto& c : cases) {
        FakeView view;
        DefenderInfo defender(&view, Attack(c.value));
        // All weights go in before the first GetHurt, because their sum is the divisor: in the
        // first case hit 0 gets 25 of 100 only once the later weights are known.
        for (int w : c.weights) defender.AddJumpHPWeight(w, 1);
        for (size_t i = 0; i < c.weights.size(); ++i) {
            EXPECT_EQ(defender.GetHurt(c.weights[i], 1), c.shares[i]) << "value " << c.value << " hit " << i;
            EXPECT_EQ(defender.GetNowTotalHurt(), c.shownSoFar[i]) << "value " << c.value << " hit " << i;
        }
        EXPECT_EQ(defender.NowHit, static_cast<int>(c.weights.size()));
    }
}

// With no weights there is nothing to divide by, so both calls hand out the full 90, whatever
// their arguments, and the running total stays 0. Shares must not be summed in this case.
TEST(DefenderInfoTest, WithoutHitClipsEveryShareIsTheWholeValue) {
    DefenderInfo defender(nullptr, Attack(90));
    EXPECT_EQ(defender.GetHurt(1, 1), 90);
    EXPECT_EQ(defender.GetHurt(2, 3), 90);
    EXPECT_EQ(defender.GetNowTotalHurt(), 0);
}

TEST(DefenderInfoTest, FinalTotalOnlyForALandedAttackOfTwoOrMoreHits) {
    FakeView view;
    view.flip = true;
    DefenderInfo twoHits(&view, Attack(120));
    twoHits.AddJumpHPWeight(1, 2);
    const auto total = twoHits.ToDamageValueInfo();
    ASSERT_TRUE(total.has_value());
    EXPECT_TRUE(total->IsTotal && total->IsFinalShow && total->IsLeft);
    EXPECT_EQ(total->Hit, 2);
    EXPECT_EQ(total->Value, 120);
    EXPECT_EQ(total->JumpDirection, DamageValueInfo::Direction::UP);

    DefenderInfo single(&view, Attack(120));
    single.AddJumpHPWeight(1, 1);
    EXPECT_FALSE(single.ToDamageValueInfo());
    // Three hits would satisfy the count, so it is the missed record that withholds the total.
    DefenderInfo missed(&view, Attack(0, true));
    missed.AddJumpHPWeight(1, 3);
    EXPECT_FALSE(missed.ToDamageValueInfo());

    DefenderInfo none(nullptr, nullptr);
    EXPECT_EQ(none.Effect(), EffectEnum::NONE);
    EXPECT_EQ(none.ElementRate(), 1.0f);
    EXPECT_FALSE(none.IsLeft());
    EXPECT_TRUE(none.GetBuffs().empty());

    twoHits.TimeLineEnd();
    EXPECT_EQ(view.restCalls, 1);
}

// ---- The floating graphic ---------------------------------------------------------------------

class DamageValueTest : public ::testing::Test {
protected:
    DamageValueTest() {
        BuildDamageValue(*m_Asset);
        AssetAudit::Clear();
    }
    // EXPECT is used because gtest's ASSERT macros return from the function and cannot stand in a
    // destructor.
    ~DamageValueTest() override {
        EXPECT_EQ(AssetAudit::Reports(), std::vector<std::string>{}) << "the asset holds every sprite asked for";
    }

    // A copy of the number asset, placed and given its record as its creators do.
    DamageValue& Make(DamageValueInfo info, Vector3 at = Vector3::zero(), int layer = 0) {
        DamageValue& value = scene.instantiate(*m_Asset->getComponent<DamageValue>(), nullptr);
        SceneObject& root = value.sceneObject();
        root.setLayer(layer);
        root.transform().setLocalPosition(at);
        // The record has to be in place before setActive: an active copy without one removes
        // itself, and the reference returned here would dangle.
        value.Info = info;
        root.setActive(true);
        clock.frames(2);
        return value;
    }

    static std::vector<std::string> Digits(const SceneObject& parent) {
        std::vector<std::string> out;
        for (size_t i = 0; i < parent.childCount(); ++i) {
            const SceneObject& digit = parent.child(i);
            const auto* sprite = digit.getComponent<SpriteRenderer>();
            out.push_back(sprite && sprite->sprite ? sprite->sprite->name() : "");
        }
        return out;
    }

    std::unique_ptr<SceneObject> m_Asset = SceneObject::createDetached("DamageValue");
    Scene scene;
    ScriptedClock clock{scene, 0.1f};
};

// The sign of elementRate picks badge and digit family: 0.5 gives Weak and red, 0 gives Normal and
// white, -0.5 gives Guard and blue.
DamageValueInfo Hit(int64_t value, float elementRate, bool crit = false) {
    DamageValueInfo info;
    info.Effect = EffectEnum::ATTACK;
    info.Value = value;
    info.Hit = 1;
    info.ElementRate = elementRate;
    info.IsCrit = crit;
    return info;
}

TEST_F(DamageValueTest, SingleHitOnAWeakDefenderCentresTheDigitsAndPlacesTheBadge) {
    DamageValue& value = Make(Hit(1234, 0.5f));
    const SceneObject& digits = *value.NumberParent;
    EXPECT_EQ(Digits(digits), (std::vector<std::string>{"number_red_1", "number_red_2", "number_red_3", "number_red_4"}));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(digits.child(i).name(), std::string(1, "1234"[i]));
        EXPECT_FLOAT_EQ(digits.child(i).transform().localPosition().x, 51.0f * static_cast<float>(i));
    }
    // Four digits 51 apart span 153; half of that, 76.5, and a further 60 to the left make -136.5.
    // Healing is centred without the 60: three digits span 102 and sit at -51.
    EXPECT_FLOAT_EQ(value.transform().localPosition().x, -136.5f);
    EXPECT_FLOAT_EQ(value.transform().localPosition().y, 50.0f);
    EXPECT_TRUE(value.Weak->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(value.Weak->transform().localPosition().x, 235.0f);
    EXPECT_FALSE(value.HitParent->activeSelf());
    EXPECT_FALSE(value.Crit->sceneObject().activeSelf());
}

TEST_F(DamageValueTest, CentringAndFamiliesFollowTheValue) {
    DamageValue& five = Make(Hit(5, 0.0f));
    EXPECT_FLOAT_EQ(five.transform().localPosition().x, -111.0f);
    EXPECT_EQ(Digits(*five.NumberParent), std::vector<std::string>{"number_white_5"});
    EXPECT_TRUE(five.Normal->sceneObject().activeSelf());

    DamageValue& resisted = Make(Hit(42, -0.5f));
    EXPECT_EQ(Digits(*resisted.NumberParent), (std::vector<std::string>{"number_blue_4", "number_blue_2"}));
    EXPECT_TRUE(resisted.Guard->sceneObject().activeSelf());
}

TEST_F(DamageValueTest, CriticalHitIsWhiteTintedYellowWithItsWordAndBadge) {
    // The rate of 0.5 alone would give red digits. The critical flag switches to the white family
    // and tints it, while the badge still follows the rate. The tint is 255, 235 and 4 out of 255.
    DamageValue& value = Make(Hit(88, 0.5f, true));
    EXPECT_EQ(Digits(*value.NumberParent), (std::vector<std::string>{"number_white_8", "number_white_8"}));
    const Color tint = value.NumberParent->child(0).getComponent<SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(tint.r, 1.0f);
    EXPECT_FLOAT_EQ(tint.g, 0.92156863f);
    EXPECT_FLOAT_EQ(tint.b, 0.015686275f);
    EXPECT_TRUE(value.Crit->sceneObject().activeSelf());
    EXPECT_TRUE(value.Weak->sceneObject().activeSelf());
}

TEST_F(DamageValueTest, HealingShowsGreenDigitsWithoutBadgeOrCounter) {
    DamageValueInfo info;
    info.Effect = EffectEnum::RECOVER_HP;
    info.Value = 120;
    DamageValue& value = Make(info);
    // Healing reuses the red sprites and tints them, so the names do not tell the colour seen; the
    // green is 63, 255 and 131 out of 255.
    EXPECT_EQ(Digits(*value.NumberParent), (std::vector<std::string>{"number_red_1", "number_red_2", "number_red_0"}));
    const Color green = value.NumberParent->child(1).getComponent<SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(green.r, 0.24705882f);
    EXPECT_FLOAT_EQ(green.g, 1.0f);
    EXPECT_FLOAT_EQ(green.b, 0.5137255f);
    EXPECT_FLOAT_EQ(value.transform().localPosition().x, -51.0f);
    for (SpriteRenderer* badge : {value.Weak.get(), value.Guard.get(), value.Normal.get()})
        EXPECT_FALSE(badge->sceneObject().activeSelf());
    EXPECT_FALSE(value.HitParent->activeSelf());
}

TEST_F(DamageValueTest, FinalTotalShowsItsCounterAndStaysRightOfTheScreenEdge) {
    DamageValueInfo info = Hit(1234, 0.0f);
    info.IsTotal = true;
    info.IsFinalShow = true;
    info.Hit = 12;
    // Shifted like the single hit above, the graphic would land at -500 - 136.5 = -636.5; it is
    // held at -550 instead.
    DamageValue& value = Make(info, Vector3(-500.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(value.transform().position().x, -550.0f);
    EXPECT_FLOAT_EQ(value.transform().position().y, 50.0f);
    EXPECT_TRUE(value.HitParent->activeSelf());
    EXPECT_FLOAT_EQ(value.HitParent->transform().localPosition().x, 250.0f);
    EXPECT_FLOAT_EQ(value.HitParent->transform().localPosition().y, 80.0f);
    // The counter is written right-aligned: the last digit first, at 0, then to the left.
    // The counter's word and backing come first, then its digits.
    const SceneObject& hit = *value.HitParent;
    // Two fixed parts and the two digits of 12. The children are indexed below, so another count
    // must stop the test.
    ASSERT_EQ(hit.childCount(), 4u);
    EXPECT_EQ(hit.child(2).getComponent<SpriteRenderer>()->sprite->name(), "number_hit_2");
    EXPECT_FLOAT_EQ(hit.child(3).transform().localPosition().x, -31.0f);
    EXPECT_TRUE(value.Total->sceneObject().activeSelf());
    EXPECT_TRUE(value.Normal->sceneObject().activeSelf());
}

TEST_F(DamageValueTest, RunningTotalHasNoDigitsAndStaysUntilItsCreatorFadesIt) {
    DamageValueInfo info = Hit(300, 0.0f);
    info.IsTotal = true;
    info.Hit = 2;
    DamageValue& value = Make(info);
    // A total that is not final shows only the counter; the value of 300 appears nowhere.
    EXPECT_EQ(value.NumberParent->childCount(), 0u);
    EXPECT_FLOAT_EQ(value.transform().localPosition().x, -111.0f - 60.0f);
    EXPECT_FLOAT_EQ(value.HitParent->transform().localPosition().y, -70.0f);
    ASSERT_TRUE(value.HitAnimator);
    EXPECT_TRUE(value.HitAnimator->enabled() && value.HitAnimator->isInState("HitCount")) << "the counter counts";
    clock.advance(3.0f);
    ASSERT_TRUE(value.HitWord);
    EXPECT_FLOAT_EQ(value.HitWord->color.a, 1.0f);
    // The plain reference may not be used once the fade has destroyed the object, whereas a Ref
    // then tests false.
    Ref<DamageValue> alive(value);
    value.FadeOut();
    clock.advance(2.0f);
    EXPECT_FALSE(alive);
}

TEST_F(DamageValueTest, JumpFadesEveryShownSpriteToZero) {
    DamageValue& value = Make(Hit(7, 0.0f));
    SpriteRenderer* digit = value.NumberParent->child(0).getComponent<SpriteRenderer>();
    clock.advance(0.5f);
    EXPECT_GT(digit->color.a, 0.0f);
    EXPECT_LT(digit->color.a, 1.0f);
    clock.advance(1.0f);
    EXPECT_FLOAT_EQ(digit->color.a, 0.0f);
}

TEST_F(DamageValueTest, EveryDigitIsDrawnOnTheGraphicsLayer) {
    DamageValueInfo heal;
    heal.Effect = EffectEnum::RECOVER_HP;
    heal.Value = 35;
    DamageValueInfo total = Hit(4321, 0.0f);
    total.IsTotal = true;
    total.IsFinalShow = true;
    total.Hit = 12;
    for (const DamageValueInfo& info : {Hit(907, 0.5f), heal, total}) {
        // Layer 9 differs from the default of Make, so a digit left on layer 0 is caught.
        DamageValue& value = Make(info, Vector3::zero(), 9);
        std::vector<const SceneObject*> digits;
        for (const SceneObject* parent : {value.NumberParent.get(), value.HitParent.get()})
            for (size_t i = 0; i < parent->childCount(); ++i)
                // The parts the asset holds beside them keep their own layer.
                if (parent->child(i).name().size() == 1) digits.push_back(&parent->child(i));
        // Without this an empty list would pass the loop below unchecked.
        ASSERT_FALSE(digits.empty());
        for (const SceneObject* digit : digits) EXPECT_EQ(digit->layer(), 9) << digit->name();
    }
}

TEST_F(DamageValueTest, AGraphicWithoutRecordRemovesItself) {
    // Bypasses Make, which would have filled in Info.
    Ref<DamageValue> value(scene.instantiate(*m_Asset->getComponent<DamageValue>(), nullptr));
    value->sceneObject().setActive(true);
    clock.frames(2);
    EXPECT_FALSE(value);
}

}  // namespace
