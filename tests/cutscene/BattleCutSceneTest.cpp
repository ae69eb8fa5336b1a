// Whole fixture battles played automatically with the fixture cut-scenes: every cut-scene runs to
// its end, the battle window restores its stage after each, and the orders and result equal those
// of the same battle without cut-scenes, so the server's replay still agrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/BattleWnd.h"
#include "core/Utilities/MersenneTwister.h"
#include "core/Utilities/Probability.h"
#include "cutscene/SetIn.h"
#include "cutscene/TimeLineEditor.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/cutscene/FixtureCutScenes.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/ui/TestUIHost.h"
#include "ui/UIHost.h"
#include "tests/support/BattleCorpus.h"

namespace {

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::BattleModel;
namespace Corpus = GameCore::BattleSystem::Testing;

// Takes the first four corpus scenarios whose Cleared is empty, which bounds the running time
// since each one is played twice.
std::vector<Corpus::BattleScenario> Scenarios() {
    std::vector<Corpus::BattleScenario> out;
    for (const auto& s : Corpus::CorpusScenarios())
        if (s.Cleared.empty() && out.size() < 4) out.push_back(s);
    return out;
}

// What one run of a battle leaves behind. Orders and Result are compared between the runs with and
// without cut-scenes; the other members judge the cut-scenes themselves.
struct Played {
    std::string Orders;
    std::string Result;
    // Timeline name -> cut-scenes of it that ran to their end.
    std::map<std::string, int> Ended;
    // Counts each cut-scene once when first seen; the sum of Ended must reach the same number.
    int Started = 0;
    bool StageRestored = true;
    // Defenders whose shown shares did not add up to their damage, by timeline.
    std::vector<std::string> SplitFaults;
};

class BattleCutSceneTest : public ::testing::Test {
protected:
    BattleCutSceneTest() {
        FixtureCutScenes::Register();
        GData::Reset();
        GameCore::Testing::LoadBattleData(GData::Settings());
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        PlayerPrefsManager::SetAutoBattle(true);
        // The window's pictures are named by the loaded tables.
        m_Host.TextTable = &GData::Settings();
        UIHost::Install(&m_Host);
    }
    // The global services hold pointers to this fixture's members, so they are detached here,
    // before those members are destroyed.
    ~BattleCutSceneTest() override {
        UIHost::Install(nullptr);
        Velmo::Utilities::Probability::SetR(nullptr);
        PlatformServices::Install({});
        GData::Reset();
    }

    // The window's preload has no bundles here: the fixture cut-scenes are handed to its load
    // information where the preload would have put them.
    static void GiveCutScenes(BattleWnd& wnd) {
        for (const auto& [id, info] : wnd.LoadInfo->TimeLineSkillPaths) {
            const std::string& path = info.Path;
            wnd.LoadInfo->TimeLineSkills.Set(id, AssetCatalogue::instance().load<Prefab>(path));
        }
    }

    // Between cut-scenes: the camera unturned, the spotlights closed, no cut-in left.
    static bool AtRest(const BattleWnd& wnd) {
        // The w of a unit quaternion is the cosine of half the angle, so 0.9999 allows a turn of
        // about 1.6 degrees. The absolute value is needed because q and -q are the same rotation.
        if (wnd.MainCamera && std::abs(wnd.MainCamera->transform().rotation().w) < 0.9999f) return false;
        for (const auto& spot : {wnd.SpotlightBackground, wnd.SpotlightCircle, wnd.SpotlightSide})
            if (spot && spot->activeSelf()) return false;
        return !wnd.MainCamera || wnd.MainCamera->sceneObject().getComponentsInChildren<SetIn>(true).empty();
    }

    // Plays one scenario frame by frame until the window asks to end, hooking each cut-scene as it
    // appears, and returns what was seen. With cutScenes false nothing is handed to the window,
    // which gives the reference run.
    Played Play(const Corpus::BattleScenario& scenario, bool cutScenes) {
        // A fresh generator with the scenario's seed gives both runs the same random sequence. It
        // is a local object, so it has to be detached again before returning.
        Velmo::Utilities::MersenneTwister random{static_cast<int32_t>(scenario.AppSeed)};
        Velmo::Utilities::Probability::SetR(&random);
        auto prefab = AssetCatalogue::instance().load<Prefab>(BattleWnd::Path);
        BattleWnd& wnd = m_Scene.instantiate(*prefab->component<BattleWnd>(), &m_World);
        // The scenario is set before the window is made active, so that whatever starts on
        // activation finds it.
        wnd.BattleData = Corpus::MakeCreateBattleData(scenario);
        wnd.sceneObject().setActive(true);
        Ref<BattleWnd> window(wnd);

        Played played;
        bool given = false;
        std::vector<std::pair<Ref<TimeLineEditor>, std::string>> watched;
        // The frame limit keeps a stuck battle from looping for ever: 200000 frames at 1/30 s are
        // about 111 minutes of game time. Running into it fails the end-request check after the
        // loop.
        for (int frame = 0; frame < 200000 && window && !window->EndPending(); ++frame) {
            m_Clock.frames(1);
            if (!window) break;
            // The prefabs are handed over once, and only after the load screen has finished.
            if (cutScenes && !given && window->LoadInfo && window->LoadScreen && window->LoadScreen->Finished) {
                GiveCutScenes(*window);
                given = true;
            }
            for (TimeLineEditor* e : window->sceneObject().getComponentsInChildren<TimeLineEditor>()) {
                // Compared by handle: a new cut-scene may take a finished one's address.
                if (std::any_of(watched.begin(), watched.end(), [e](const auto& w) { return w.first == e; })) continue;
                ++played.Started;
                const std::string name = e->Asset ? e->Asset->name() : "";
                // The tally is shared by the two callbacks below and must outlive this loop pass,
                // hence the shared pointer.
                auto shown = std::make_shared<std::map<Velmo::Guid, int64_t>>();
                auto jump = e->JumpHPUpdateInfoAction;
                e->JumpHPUpdateInfoAction = [shown, jump](const Velmo::Guid& id, int64_t share) {
                    (*shown)[id] += share;
                    if (jump) jump(id, share);
                };
                auto inner = e->EndAction;
                // The reference to played stays valid because the window is destroyed before Play
                // returns. The original action is called last, after the checks have read the
                // defenders.
                e->EndAction = [&played, name, inner, shown](TimeLineEditor& ended) {
                    const bool stopped = ended.Director && ended.Director->state() == PlayState::Stopped;
                    // A cut-scene counts as ended when its director has stopped and its Stop flag
                    // is clear; timelines known to end at a stop point may have it set.
                    if (stopped && (!ended.Stop || FixtureCutScenes::EndsAtStopPoint(name))) ++played.Ended[name];
                    // The shares shown for a defender must add up to its damage: 30 + 30 + 40
                    // passes for 100. A defender that was hit but never shown reads as 0 and is
                    // reported as a fault.
                    for (const auto& d : ended.Defenders())
                        if (d && d->TotalHit > 0 && (*shown)[d->UniqueId()] != d->DamageValue())
                            played.SplitFaults.push_back(name + ": " + std::to_string((*shown)[d->UniqueId()]) +
                                                         " shown of " + std::to_string(d->DamageValue()));
                    if (inner) inner(ended);
                };
                watched.emplace_back(e, name);
            }
            bool running = false;
            for (auto& [e, name] : watched) running = running || e;
            // The stage is judged only while no watched cut-scene is alive, and not before the
            // first one has appeared.
            if (!running && !watched.empty() && !AtRest(*window)) played.StageRestored = false;
        }
        EXPECT_TRUE(window && window->EndPending()) << "the battle reached its end request";
        if (window) {
            played.Orders = Corpus::DescribeOrders(window->Model->BattleOrders);
            played.Result = Corpus::DescribeResult(window->Model->GetBattleEndReslutData());
            destroy(&window->sceneObject());
        }
        // This frame runs after the destroy request but before the generator is detached, so a
        // draw made during it still uses the seeded one.
        m_Clock.frames(1);
        // A stored battle record must not carry over into the next Play, which uses the same
        // preferences.
        m_Prefs->DeleteKey(PlayerPrefsManager::AccountKey("BattleRecord"));
        Velmo::Utilities::Probability::SetR(nullptr);
        return played;
    }

    Velmo::Testing::TestUIHost m_Host;
    std::shared_ptr<Velmo::Platform::MemoryPreferences> m_Prefs = std::make_shared<Velmo::Platform::MemoryPreferences>();
    Scene m_Scene;
    // Members are built in declaration order, so the clock and the world object must stay below
    // the scene they use.
    ScriptedClock m_Clock{m_Scene, 1.0f / 30.0f};
    SceneObject& m_World = m_Scene.createObject("World");
};

TEST_F(BattleCutSceneTest, EveryFixtureCutScenePlaysToItsEndAndTheBattleStaysTheSame) {
    std::map<std::string, int> ended;
    for (const auto& scenario : Scenarios()) {
        SCOPED_TRACE(scenario.Name);
        const Played off = Play(scenario, false);
        const Played on = Play(scenario, true);
        EXPECT_EQ(off.Started, 0);
        EXPECT_GT(on.Started, 0);
        int total = 0;
        for (const auto& [name, count] : on.Ended) {
            ended[name] += count;
            total += count;
        }
        EXPECT_EQ(total, on.Started) << "every cut-scene ran to its end";
        EXPECT_TRUE(on.StageRestored);
        // The streamed message is evaluated only when the check fails, so front() isn't called on
        // an empty list.
        EXPECT_TRUE(on.SplitFaults.empty()) << on.SplitFaults.front();
        EXPECT_EQ(on.Orders, off.Orders);
        EXPECT_EQ(on.Result, off.Result);
        EXPECT_FALSE(on.Orders.empty());
    }
    // Timelines that never played are added with 0 and existing counts are kept, so the loop below
    // can name the missing ones.
    for (const auto& entry : FixtureCutScenes::Pictures()) ended.try_emplace(entry.second, 0);
    for (const auto& [timeline, count] : ended) EXPECT_GT(count, 0) << timeline << " never played";
}

}  // namespace
