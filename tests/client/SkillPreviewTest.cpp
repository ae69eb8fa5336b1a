// The skill preview switch of the headless client: run on a fixture skill it prints the skill's
// clips and each damage number and exits 0; without a cut-scene or without a skill id it says so
// with its own exit code.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "client/SkillPreviewOption.h"
#include "cutscene/DamageValueClips.h"
#include "cutscene/SkillEditor.h"
#include "cutscene/UnitClips.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Timeline/PlayableDirector.h"
#include "tests/client/ClientProcess.h"

namespace {

using namespace Velmo::Engine;

// A fixture skill in the editor's default folder: three hits on the target, the attacker stepping in.
void RegisterFixtureSkill() {
    static const TimelineRegistration timeline("Assets/Bundles/Skill/Timeline/Preview.playable", [](TimelineAsset& t) {
        UnitMove step;
        step.m_Offset = {-50.0f, 0.0f, 0.0f};
        t.track("Attacker").clip(0.0, 0.3, step);
        OtherDamageValue hits;
        hits.m_Hit = 3;
        t.track("Hit Group").track("Numbers").clip(0.3, 0.6, hits);
        t.track("Miss Group").track("Numbers").clip(0.3, 0.1, OtherDamageValue{});
    });
    AssetCatalogue::instance().registerPrefab(SkillEditor::SkillAssetPath("10001", "1000101"), [](SceneObject& root) {
        root.addComponent<PlayableDirector>().playableAsset =
            AssetCatalogue::instance().load<TimelineAsset>("Assets/Bundles/Skill/Timeline/Preview.playable");
        root.addComponent<TimeLineEditor>();
    });
}

int Preview(std::initializer_list<const char*> args, std::string& printed) {
    std::vector<const char*> argv{"game-client"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::ostringstream out;
    const auto code = RunSkillPreviewOption(static_cast<int>(argv.size()), argv.data(), out);
    printed = out.str();
    return code.value_or(-1);
}

TEST(SkillPreviewTest, AFixtureSkillPrintsItsClipsAndDamageNumbersAndExitsZero) {
    RegisterFixtureSkill();
    std::string printed;
    EXPECT_EQ(Preview({"--skill-preview", "1000101"}, printed), 0) << printed;
    for (const char* line :
         {"clip Attacker 0 +0.3 UnitMove", "clip Hit Group/Numbers 0.3 +0.6 OtherDamageValue",
          "clip Miss Group/Numbers 0.3 +0.1 OtherDamageValue (muted)", "defender LeftHero02 damage 100\n",
          "hit 33 of 3", "total 33 of 1", "hit 34 of 3", "total 100 of 3", "end"})
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
}

TEST(SkillPreviewTest, WithoutCutSceneOrSkillIdTheSwitchSaysSo) {
    std::string printed;
    EXPECT_EQ(Preview({"--skill-preview", "9999999"}, printed), 1);
    EXPECT_NE(printed.find("no cut-scene for skill 9999999"), std::string::npos) << printed;
    EXPECT_EQ(Preview({"--skill-preview"}, printed), 2);
    EXPECT_EQ(Preview({"--settings", "x.json"}, printed), -1) << "not the switch: the client runs as usual";

    // The client itself: it ships no skill cut-scenes, so it finds none, without settings or servers.
    const auto run =
        Velmo::Testing::RunProcess(std::string(VELMO_BINARY_DIR) + "/client/game-client --skill-preview 1000101");
    EXPECT_EQ(run.Status, 1) << run.Output;
    EXPECT_NE(run.Output.find("no cut-scene for skill 1000101"), std::string::npos) << run.Output;
}

}  // namespace
