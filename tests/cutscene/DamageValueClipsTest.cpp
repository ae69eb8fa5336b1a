// The damage-number clips: the hit schedule, the split of each defender's damage over the hits
// with its running total, the direction cycle, the HP callback, weights that are zero or belong
// to a disabled clip, and a cut-scene stopped before its hits.
#include "cutscene/DamageValueClips.h"

#include "battle/DamageValue.h"

#include "tests/cutscene/CutSceneStage.h"

namespace {

using namespace CutSceneTesting;
using Direction = DamageValueInfo::Direction;

// A copy of the fields a callback reports, kept after the callback has returned. Expected rows are
// written by position in this order: value, hit, direction, total.
struct Shown {
    int64_t value;
    int32_t hit;
    Direction direction;
    bool total;
};

class DamageValueClipsTest : public CutSceneStage {
protected:
    // Most tests leave the weight at 1 and vary the hits. A weight of 0 is a case of its own,
    // tested below.
    static OtherDamageValue Hits(int32_t hits, int32_t weight = 1) {
        OtherDamageValue d;
        d.m_Hit = hits;
        d.m_Weight = weight;
        return d;
    }

    // Clips one after another, 0.2 s each, on one track.
    static std::shared_ptr<TimelineAsset> InTurn(std::vector<OtherDamageValue> clips) {
        // Three clips start at 0, 0.2 and 0.4 s, and the tail runs from 0.6 to 1.1 s.
        auto t = std::make_shared<TimelineAsset>("Numbers");
        double at = 0.0;
        for (auto& c : clips) {
            t->track("Numbers").clip(at, 0.2, c);
            at += 0.2;
        }
        t->track("Tail").clip(at, 0.5, Idle{});
        return t;
    }

    // Records what the cut-scene reports. It has to be called before Play, because the first hit
    // already falls due there. `shares` and `times` grow together, one entry a hit, while
    // `numbers` can also hold a running total after each share. The callbacks keep references to
    // this fixture and to the editor, so neither may go away while the cut-scene plays.
    TimeLineEditor& Watch(TimeLineEditor& e) {
        e.NumberShown = [this](const DefenderInfo&, const DamageValueInfo& info) {
            numbers.push_back({info.Value, info.Hit, info.JumpDirection, info.IsTotal});
        };
        e.JumpHPUpdateInfoAction = [this, &e](const Velmo::Guid&, int64_t share) {
            shares.push_back(share);
            times.push_back(e.Director->time());
        };
        return e;
    }

    // Not cleared between cut-scenes: a test that watches two adds both to the same lists.
    std::vector<Shown> numbers;
    std::vector<int64_t> shares;
    std::vector<double> times;
    HeroControl& attacker = View({230.0f, 30.0f, 450.0f});
    HeroControl& target = View({-230.0f, 30.0f, 450.0f}, true);
};

// The table fits the whole part of f * hits, plus 1, held at the number of hits. With four hits,
// 0.24 gives 0.96 and so the first hit, 0.25 gives 1 and so the second, and 1.0 would give a fifth
// but stays at 4.
TEST_F(DamageValueClipsTest, HitsFallDueEvenlyFromTheClipsFirstFrame) {
    struct Case {
        float f;
        int32_t hits;
        int32_t due;
    };
    const Case cases[] = {{0.0f, 1, 1},  {0.0f, 4, 1},  {0.24f, 4, 1}, {0.25f, 4, 2}, {0.5f, 4, 3},
                          {0.75f, 4, 4}, {0.99f, 4, 4}, {1.0f, 4, 4},  {1.0f, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(OtherDamageValueBehaviour::HitsDue(c.f, c.hits), c.due) << c.f << " of " << c.hits;

    // Played: four hits over 1 s in frames of 0.1 s come at 0, 0.3, 0.5 and 0.8.
    TimeLineEditor& e =
        Watch(CutScene(OneClip(Hits(4)), &attacker, {Defender(&target, {Effect::ATTACK, false, false, 40})}));
    e.Play();
    clock.advance(2.0f);
    ASSERT_EQ(times.size(), 4u);
    // A hit shows on the first frame at or after its due time. The second is due at 0.25 s and
    // waits for the frame at 0.3, the third meets the frame at 0.5 exactly, and the fourth, due at
    // 0.75, comes at 0.8.
    const double due[] = {0.0, 0.3, 0.5, 0.8};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(times[i], due[i], 1e-6) << i;
    EXPECT_EQ(shares, (std::vector<int64_t>{10, 10, 10, 10}));
}

// Each hit reports its share and then the running total. 100 over three equal weights gives 33 and
// 33, and the last hit takes what is left, 100 - 66 = 34, so nothing is lost to rounding. A share
// carries the number of hits in the whole cut-scene, a total the hits so far. Shares go right, up,
// left, and totals go up.
TEST_F(DamageValueClipsTest, ThreeOneHitClipsShowSharesAndRunningTotalsThatReachTheDamage) {
    TimeLineEditor& e = Watch(CutScene(InTurn({Hits(1), Hits(1), Hits(1)}), &attacker,
                                       {Defender(&target, {Effect::ATTACK, false, false, 100})}));
    e.Play();
    clock.advance(2.0f);
    ASSERT_EQ(numbers.size(), 6u);
    const Shown expected[] = {{33, 3, Direction::RIGHT, false}, {33, 1, Direction::UP, true},
                              {33, 3, Direction::UP, false},    {66, 2, Direction::UP, true},
                              {34, 3, Direction::LEFT, false},  {100, 3, Direction::UP, true}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(numbers[i].value, expected[i].value) << i;
        EXPECT_EQ(numbers[i].hit, expected[i].hit) << i;
        EXPECT_EQ(numbers[i].direction, expected[i].direction) << i;
        EXPECT_EQ(numbers[i].total, expected[i].total) << i;
    }
    EXPECT_EQ(shares, (std::vector<int64_t>{33, 33, 34}));
    EXPECT_TRUE(e.IsLastJumpHP());
    EXPECT_EQ(e.NowDirection, Direction::RIGHT) << "three steps turn it round once";
}

// The clip is shorter than one frame, and its hit still shows because it falls due as the
// cut-scene starts.
TEST_F(DamageValueClipsTest, OneHitOverTheCutSceneJumpsUpWithoutRunningTotal) {
    TimeLineEditor& e =
        Watch(CutScene(OneClip(Hits(1), 0.05), &attacker, {Defender(&target, {Effect::ATTACK, false, false, 70})}));
    // Set to something other than UP, so the UP expected below cannot simply be this value carried
    // over.
    e.NowDirection = Direction::LEFT;
    e.Play();
    clock.advance(1.0f);
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].value, 70);
    EXPECT_EQ(numbers[0].direction, Direction::UP);
    EXPECT_FALSE(numbers[0].total);
}

// With a total weight of zero there is nothing to divide by. Each hit then shows the full 50, so
// the shares add up to 100, and the defender's hit count does not move.
TEST_F(DamageValueClipsTest, WithoutWeightEveryHitShowsTheWholeValue) {
    auto d = Defender(&target, {Effect::ATTACK, false, false, 50});
    TimeLineEditor& e = Watch(CutScene(OneClip(Hits(2, 0)), &attacker, {d}));
    e.Play();
    clock.advance(2.0f);
    EXPECT_EQ(shares, (std::vector<int64_t>{50, 50}));
    EXPECT_EQ(d->NowHit, 0);
    ASSERT_EQ(numbers.size(), 4u);
    EXPECT_EQ(numbers[1].value, 0) << "the running total of no weight";
    EXPECT_TRUE(numbers[1].total);
}

// If the disabled clip were counted, the first hit would get only a part of the 90 and the rest
// would never be shown. The totals are read straight after Play, so the registering must be done
// by then and not as clips are reached.
TEST_F(DamageValueClipsTest, ADisabledClipRegistersNothingSoTheLastHitCarriesTheRest) {
    OtherDamageValue off = Hits(2, 3);
    off.m_Enable = false;
    auto d = Defender(&target, {Effect::ATTACK, false, false, 90});
    TimeLineEditor& e = Watch(CutScene(InTurn({Hits(1), off}), &attacker, {d}));
    e.Play();
    EXPECT_EQ(e.TotalWeight, 1);
    EXPECT_EQ(d->TotalHit, 1);
    clock.advance(2.0f);
    EXPECT_EQ(shares, (std::vector<int64_t>{90}));
    EXPECT_TRUE(e.IsLastJumpHP());
    EXPECT_FALSE(d->ToDamageValueInfo()) << "a single hit has no final total";
}

TEST_F(DamageValueClipsTest, NoHitShowsOnceTheCutSceneIsStoppedOrWhileTheClockStands) {
    TimeLineEditor& stopped =
        Watch(CutScene(OneClip(Hits(3)), &attacker, {Defender(&target, {Effect::ATTACK, false, false, 30})}));
    // Set before Play, since the first hit would otherwise show inside it.
    stopped.Stop = true;
    stopped.Play();
    clock.advance(2.0f);
    EXPECT_TRUE(shares.empty());
    EXPECT_TRUE(numbers.empty());

    TimeLineEditor& frozen =
        Watch(CutScene(OneClip(Hits(4)), &attacker, {Defender(&target, {Effect::ATTACK, false, false, 40})}));
    frozen.Play();
    // The lists are still empty from the stopped cut-scene, so this count belongs to the second
    // one alone.
    ASSERT_EQ(shares.size(), 1u) << "the first hit at once";
    // A stopped clock must neither repeat the first hit nor bring on the next. Once it runs again
    // the remaining three follow.
    scene.setTimeScale(0.0f);
    clock.frames(5);
    EXPECT_EQ(shares.size(), 1u);
    scene.setTimeScale(1.0f);
    clock.advance(2.0f);
    EXPECT_EQ(shares.size(), 4u);
}

// The two hits fall in the first 0.2 s, the hide clip covers 0.3 to 0.5 s, and the checks look at
// 0.4 and 0.6 s, inside it and after it.
TEST_F(DamageValueClipsTest, TheHideClipHidesTheRunningTotalsWhileItPlays) {
    // The registered number.
    SceneObject& number = scene.createObject("Number", &Templates);
    BuildDamageValue(number);
    DamageValue& prefab = *number.getComponent<DamageValue>();
    auto t = std::make_shared<TimelineAsset>("Hidden");
    t->track("Numbers").clip(0.0, 0.2, Hits(2));
    t->track("Hide").clip(0.3, 0.2, OtherDamageValueHide{});
    // A later hit keeps the total from fading out meanwhile.
    t->track("Last").clip(0.8, 0.1, Hits(1));
    t->track("Tail").clip(0.9, 0.5, Idle{});
    auto d = Defender(&target, {Effect::ATTACK, false, false, 20});
    TimeLineEditor& e = CutScene(t, &attacker, {d});
    // Given before Play, because the first hit is shown there and Parameter() brings no number
    // prefab.
    e.DamageValuePrefab = &prefab;
    e.Play();
    clock.frames(2);
    ASSERT_TRUE(d->TotalDamage);
    // What the total draws (a running total of this build draws nothing of its own).
    SpriteRenderer& drawn = scene.createObject("Digit", &d->TotalDamage->sceneObject()).addComponent<SpriteRenderer>();
    // Put into the total's own list of sprites, which is where the hide clip's change of alpha is
    // looked for.
    d->TotalDamage->Sprites.emplace_back(drawn);
    clock.frames(2);  // t = 0.4
    EXPECT_EQ(drawn.color.a, 0.0f);
    clock.frames(2);
    EXPECT_EQ(drawn.color.a, 1.0f);
}

}  // namespace
