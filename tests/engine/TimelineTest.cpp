// The timeline player: the order of the behaviour calls, local times, muted tracks, pause, resume,
// stop, speed and time scale, clips shorter than a frame, holding the last frame, behaviours that
// stop the player from inside a call, registration by path and copies of a player.
#include "engine/Assets/AssetCatalogue.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/Timeline/PlayableDirector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace Velmo::Engine;

namespace {

using Log = std::vector<std::string>;

// Writes "name:moment" (and the local time of frames, in tenths) to the shared log.
struct Recorder final : PlayableBehaviour {
    std::string name;
    Log* log;
    std::function<void(const std::string&)> onCall;
    void note(const std::string& s) {
        // The entry is written before the callback runs, so a hook can read log.back() to learn
        // which behaviour is being called.
        log->push_back(name + ":" + s);
        if (onCall) onCall(s);
    }
    void onGraphStart() override { note("graph"); }
    void onBehaviourPlay(const FrameInfo&) override { note("play"); }
    // Rounding to whole tenths hides the small error of adding up 0.1f steps: 0.2 s is logged as
    // "frame 2".
    void prepareFrame(const FrameInfo& f) override { note("frame " + std::to_string(std::lround(f.localTime * 10.0))); }
    // The number tells how the clip ended: its full length when it ran out or the player stopped,
    // the local time reached when the player paused.
    void onBehaviourPause(const FrameInfo& f) override {
        note("end " + std::to_string(std::lround(f.localTime * 10.0)));
    }
    void onGraphStop() override { note("stop"); }
};

struct RecordClip final : PlayableAsset {
    RecordClip(std::string n, Log* l, std::function<void(const std::string&)>* h)
        : name(std::move(n)), log(l), hook(h) {}
    std::string name;
    Log* log = nullptr;
    // A pointer to the fixture's hook, not a copy, so that a test may set the hook after the clip
    // is made.
    std::function<void(const std::string&)>* hook = nullptr;
    std::unique_ptr<PlayableBehaviour> createPlayable(SceneObject&) const override {
        auto b = std::make_unique<Recorder>();
        b->name = name;
        b->log = log;
        // The hook is copied when the behaviour is created. A hook assigned later reaches only
        // behaviours created after that, so tests set it before play(). An empty hook copies as
        // empty, and note() skips it.
        if (hook) b->onCall = *hook;
        return b;
    }
};

class TimelineTest : public ::testing::Test {
protected:
    Scene scene;
    ScriptedClock clock{scene, 0.1f};
    Log log;
    std::function<void(const std::string&)> hook;
    std::shared_ptr<TimelineAsset> asset = std::make_shared<TimelineAsset>("Test");
    PlayableDirector* director = nullptr;

    void SetUp() override {
        SceneObject& o = scene.createObject("CutScene");
        director = &o.addComponent<PlayableDirector>();
        // The player shares the asset, so tracks that a test adds to it later are seen by play().
        director->playableAsset = asset;
    }
    // Ties a clip to the log and hook of this fixture by address; neither may go away while a
    // behaviour made from the clip can still be called.
    RecordClip clip(std::string name) { return RecordClip(std::move(name), &log, &hook); }
    Log take() { return std::exchange(log, {}); }
};

TEST_F(TimelineTest, ClipsStartRunAndEndInOrderAndThePlayerStopsAtTheEnd) {
    asset->track("A").clip(0.0, 0.2, clip("a")).clip(0.2, 0.1, clip("b"));
    asset->track("C").clip(0.1, 0.2, clip("c"));
    // The duration is the latest clip end. Adding 0.2 and 0.1 in doubles gives slightly more than
    // 0.3, which the tolerant comparison allows.
    EXPECT_DOUBLE_EQ(director->duration(), 0.3);

    director->play();
    // play() itself evaluates time 0, so "a" begins and gets its first frame before the clock
    // moves.
    EXPECT_EQ(take(), (Log{"a:graph", "b:graph", "c:graph", "a:play", "a:frame 0"}))
        << "every clip registers before any acts";
    EXPECT_EQ(director->state(), PlayState::Playing);

    clock.frames(1);
    EXPECT_EQ(take(), (Log{"a:frame 1", "c:play", "c:frame 0"}));
    clock.frames(1);
    EXPECT_EQ(take(), (Log{"a:end 2", "b:play", "b:frame 0", "c:frame 1"}))
        << "a clip that ends is told before the next one starts";
    clock.frames(1);
    // At 0.3 s both running clips end with their own lengths, 0.1 and 0.2, before any behaviour
    // hears of the graph's stop. The graph is then released, so the count falls to 0.
    EXPECT_EQ(take(), (Log{"b:end 1", "c:end 2", "a:stop", "b:stop", "c:stop"}));
    EXPECT_EQ(director->state(), PlayState::Stopped);
    EXPECT_EQ(director->behaviourCount(), 0u);
    clock.frames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(TimelineTest, MutedTracksAndEverythingUnderAMutedGroupStayOutOfTheGraph) {
    TrackAsset& group = asset->track("Hit Group");
    group.track("Hit").clip(0.0, 0.1, clip("hit"));
    // clip() returns the track, so setMuted here mutes the track, not the clip. "Miss" has no mute
    // of its own and is left out because of its group.
    group.track("Muted").clip(0.0, 0.1, clip("muted")).setMuted(true);
    TrackAsset& miss = asset->track("Miss Group");
    miss.track("Miss").clip(0.0, 0.1, clip("miss"));
    miss.setMuted(true);

    director->play();
    EXPECT_EQ(director->behaviourCount(), 1u);
    EXPECT_EQ(take(), (Log{"hit:graph", "hit:play", "hit:frame 0"}));

    // The flags are read at play: unmuting afterwards changes the next graph only.
    miss.setMuted(false);
    // This frame reaches the end at 0.1 s. The next play() builds a new graph with "hit" and
    // "miss"; the track muted itself stays out.
    clock.frames(1);
    take();
    director->play();
    EXPECT_EQ(director->behaviourCount(), 2u);
}

TEST_F(TimelineTest, PauseEndsActiveClipsAndResumeStartsThemAgainWithoutLosingTime) {
    asset->track("A").clip(0.0, 0.4, clip("a"));
    director->play();
    clock.frames(1);
    take();

    director->pause();
    // Pausing tells the active clip the time it reached, 0.1 s, not its length of 0.4, and sends
    // no graph stop, as the graph is kept.
    EXPECT_EQ(take(), (Log{"a:end 1"}));
    EXPECT_EQ(director->state(), PlayState::Paused);
    clock.frames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(director->time(), 0.1, 1e-6);
    director->pause();
    EXPECT_TRUE(log.empty()) << "pausing a paused player changes nothing";

    director->resume();
    // Resuming sends only the play call. The next frame goes on at 0.2 s: the three frames spent
    // paused don't count.
    EXPECT_EQ(take(), (Log{"a:play"}));
    clock.frames(1);
    EXPECT_EQ(take(), (Log{"a:frame 2"}));
    director->resume();
    EXPECT_TRUE(log.empty()) << "resuming a playing player changes nothing";
}

TEST_F(TimelineTest, StopEndsTheActiveClipAndTheGraph) {
    asset->track("A").clip(0.0, 0.4, clip("a")).clip(0.5, 0.1, clip("b"));
    director->play();
    clock.frames(1);
    take();
    director->stop();
    // Only 0.1 s has passed, yet stopping reports the full length of 0.4 s, unlike a pause. "b"
    // had not begun, so it gets no end, but it does get the graph's stop.
    EXPECT_EQ(take(), (Log{"a:end 4", "a:stop", "b:stop"}));
    EXPECT_EQ(director->state(), PlayState::Stopped);
    EXPECT_EQ(director->time(), 0.0);
    director->stop();
    EXPECT_TRUE(log.empty());
}

TEST_F(TimelineTest, SpeedAndTheGameTimeScaleDriveTheClock) {
    struct Case {
        float speed;
        float timeScale;
        double after3;
    };
    // The expected time is 3 frames * 0.1 s * speed * time scale, for example 0.3 * 2 = 0.6. The
    // clip lasts 1 s, so no case reaches the end of the timeline.
    for (const Case c : {Case{1.0f, 1.0f, 0.3}, Case{2.0f, 1.0f, 0.6}, Case{1.0f, 0.5f, 0.15}, Case{1.0f, 0.0f, 0.0}}) {
        // A new asset for each case; on a shared one the clips of earlier cases would pile up.
        asset = std::make_shared<TimelineAsset>("T");
        asset->track("A").clip(0.0, 1.0, clip("a"));
        director->playableAsset = asset;
        // The previous case leaves the player running, so it is stopped to start again from time
        // 0.
        director->stop();
        director->speed = c.speed;
        scene.setTimeScale(c.timeScale);
        director->play();
        clock.frames(3);
        EXPECT_NEAR(director->time(), c.after3, 1e-5) << "speed " << c.speed << " time scale " << c.timeScale;
    }
}

TEST_F(TimelineTest, AClipInsideOneStepStillStartsAndEnds) {
    asset->track("A").clip(0.0, 1.0, clip("long"));
    // "short" runs from 0.12 to 0.18, wholly between the frames at 0.1 and 0.2. It gets its play
    // and its end together, without a frame; its length 0.06 rounds to "end 1". The clip of length
    // 0 at 0.3 is treated the same way.
    asset->track("B").clip(0.12, 0.06, clip("short")).clip(0.3, 0.0, clip("instant"));
    director->play();
    take();
    clock.frames(2);
    EXPECT_EQ(take(), (Log{"long:frame 1", "long:frame 2", "short:play", "short:end 1"}));
    clock.frames(1);
    EXPECT_EQ(take(), (Log{"long:frame 3", "instant:play", "instant:end 0"}));
}

TEST_F(TimelineTest, HoldingTheLastFrameKeepsPlaying) {
    director->extrapolationMode = PlayableDirector::WrapMode::Hold;
    asset->track("A").clip(0.0, 0.2, clip("a"));
    director->play();
    // Five frames would make 0.5 s, but the time is held at the end, 0.2. The clip gets no end
    // call, only its last frame again.
    clock.frames(5);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(director->time(), 0.2);
    EXPECT_EQ(log.back(), "a:frame 2") << "the last frame stays applied";
}

TEST_F(TimelineTest, ABehaviourMayStopOrPauseThePlayerFromInsideACall) {
    asset->track("A").clip(0.0, 0.5, clip("a"));
    asset->track("B").clip(0.1, 0.5, clip("stopper")).clip(0.1, 0.5, clip("late"));
    hook = [this](const std::string& moment) {
        // The hook also runs for the end and stop notes that stop() causes, so the test for "play"
        // keeps it from calling stop() again from within.
        if (moment == "play" && log.back().starts_with("stopper")) director->stop();
    };
    director->play();
    take();
    clock.frames(1);
    // stop() takes effect inside the call: the ends and stops are logged before stopper's play
    // returns, and its first frame is dropped. "late" would have begun at the same time but did
    // not, so it gets only the graph's stop.
    EXPECT_EQ(take(), (Log{"a:frame 1", "stopper:play", "a:end 5", "stopper:end 5", "a:stop", "stopper:stop", "late:stop"}))
        << "nothing after the stop is called, and the clip that had not begun gets no end";
    EXPECT_EQ(director->state(), PlayState::Stopped);

    hook = [this](const std::string& moment) {
        if (moment == "play" && log.back().starts_with("stopper")) director->pause();
    };
    director->play();
    take();
    clock.frames(1);
    // The pause reports times reached, 1 and 0, where the stop above reported 5 for both clips. No
    // graph stop follows, since the graph is kept for resuming.
    EXPECT_EQ(take(), (Log{"a:frame 1", "stopper:play", "a:end 1", "stopper:end 0"}));
    EXPECT_EQ(director->state(), PlayState::Paused);
}

TEST_F(TimelineTest, ATimelineRegisteredByPathLoadsAndCopiesOfAPlayerShareItButNotAGraph) {
    // The function fills the timeline for this path. The asset's name is the last part of the path
    // without its extension, and the duration 0.5 + 1.0 = 1.5 includes clips on nested tracks.
    const TimelineRegistration reg("Test/Timeline/Registered.playable", [this](TimelineAsset& t) {
        t.track("Group").track("Inner").clip(0.5, 1.0, clip("x"));
    });
    auto loaded = AssetCatalogue::instance().load<TimelineAsset>("Test/Timeline/Registered.playable");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name(), "Registered");
    EXPECT_DOUBLE_EQ(loaded->duration(), 1.5);
    ASSERT_TRUE(loaded->findTrack("Group"));
    EXPECT_EQ(loaded->findTrack("Group")->childTracks().at(0)->name(), "Inner");
    EXPECT_EQ(loaded->findTrack("Missing"), nullptr);

    director->playableAsset = loaded;
    director->play();
    // Copied while the original is playing, to show that the copy takes over the asset pointer but
    // neither the playing state nor the behaviours.
    PlayableDirector& copy = scene.instantiate(*director, nullptr);
    EXPECT_EQ(copy.playableAsset, loaded);
    EXPECT_EQ(copy.state(), PlayState::Stopped);
    EXPECT_EQ(copy.behaviourCount(), 0u);

    // A player holding another kind of asset plays nothing: it stops at once, or holds.
    copy.playableAsset = std::make_shared<TextAsset>("text", std::vector<std::uint8_t>{});
    copy.play();
    EXPECT_EQ(copy.state(), PlayState::Stopped);
    copy.extrapolationMode = PlayableDirector::WrapMode::Hold;
    copy.play();
    clock.frames(1);
    EXPECT_EQ(copy.state(), PlayState::Playing);
    EXPECT_EQ(copy.behaviourCount(), 0u);
    // The registered function captured this fixture, which ends with the test, so the entry must
    // not stay in the catalogue for later tests.
    AssetCatalogue::instance().remove("Test/Timeline/Registered.playable");
}

}  // namespace
