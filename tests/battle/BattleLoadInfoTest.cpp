/*
 * Checks how a battle turns into a list of asset requests, how the loaded assets get back to the
 * units, and when the guild crusade tip stays quiet. AddBattle and AddBGM fill path tables from
 * the model and its rows, and GetLoadResourceInfos flattens them into one ordered list. Once a
 * preloader has finished that list, ResourceLink fills asset tables that share their keys with the
 * path tables, and the look-ups answer from those. Picture look-ups therefore find nothing before
 * linking, while voice entries exist as soon as the battle is added. Names that would leave the
 * bundle root are logged and never requested.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleLoadInfo.h"
#include "battle/GuildCrusadeBattleTip.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "engine/ScriptedClock.h"
#include "tests/battle/BundlePreloader.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/support/LogCapture.h"

using namespace GameCore::BattleSystem::Model;
using namespace GameCore::BattleSystem::Model::Testing;
using GameCore::HeroSystem::VoiceUse;

namespace {

// Hero 101's battle voices: two turn lines (one with a face), one hurt line, one line whose file
// name climbs out of the bundle root, and a greeting that battles do not load.
const char* VoiceRows = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <voice group_id="101" name="a" use="戰鬥行動" file_name="v101_act1" parameter1="02" />
  <voice group_id="101" name="b" use="戰鬥行動" file_name="v101_act2" />
  <voice group_id="101" name="c" use="受擊" file_name="../../../etc/passwd" />
  <voice group_id="101" name="d" use="受擊" file_name="v101_hurt" />
  <voice group_id="101" name="e" use="招呼語" file_name="v101_greet" />
</root>)";

// The member order matters: the model's initialiser dereferences context, and members are built in
// the order they are declared. They are destroyed in reverse, so the model goes before the rows it
// was built on.
struct Fixture {
    std::unique_ptr<GameCore::GameSettingContext> context = LoadContext({{"voice.xml", VoiceRows}});
    // Hero 1 (sub group 101), the same monster in two waves, then another.
    BattleModel model{*context, Data(7, {{1, 1}}, {{501}, {501, 502}}), {}};
};

TEST(BattleLoadInfoTest, RequestListOfAFixtureBattleInItsOrderWithoutRepeats) {
    // The capture has to exist before the rows are read, or the refusal checked at the end of the
    // test would be missed.
    Velmo::Testing::LogCapture log;
    Fixture f;
    BattleLoadInfo info(*f.context);
    info.AddBattle(f.model);
    std::vector<std::string> paths;
    // A voice is followed directly by the face its parameter1 names: "02" on the first line puts
    // HeroPic/101/02.png right after v101_act1.mp3. The second line has no parameter1 and adds
    // only its sound.
    for (const auto& request : info.GetLoadResourceInfos()) paths.push_back(request.Path);
    // Art sets by sub group (hero 101, monsters 5001 and 5002: no hero-book rows, atlases only),
    // each: body, faces, voices by use with their faces, name banners, set-in, link, atlas; then
    // the background layers, the music (none on this stage), the cut-scenes and recovery effects by
    // skill, the style effects of the hero's two styles.
    const std::vector<std::string> expected = {
        "Assets/Bundles/HeroPic/101/101.png",
        "Assets/Bundles/HeroPic/101/01.png",
        "Assets/Bundles/Voice/v101_act1.mp3",
        "Assets/Bundles/HeroPic/101/02.png",
        "Assets/Bundles/Voice/v101_act2.mp3",
        "Assets/Bundles/Voice/v101_hurt.mp3",
        "Assets/Bundles/HeroSkill/101/inferno.png",
        "Assets/Bundles/HeroSkill/101/aegis.png",
        "Assets/Bundles/HeroSkill/101/setin.png",
        "Assets/Bundles/HeroSD/101/101.spriteatlas",
        "Assets/Bundles/HeroSD/5001/5001.spriteatlas",
        "Assets/Bundles/HeroSD/5002/5002.spriteatlas",
        "Assets/Bundles/BattleBackground/1/back01.png",
        "Assets/Bundles/BattleBackground/1/mid.png",
        "Assets/Bundles/BattleBackground/1/floor.png",
        "Assets/Bundles/BattleBackground/1/front_left.png",
        "Assets/Bundles/BGM/bgm_forest.mp3",
        "Assets/Bundles/Skill/Slash.prefab",
        "Assets/Bundles/Skill/Bash.prefab",
        "Assets/Bundles/Skill/Inferno.prefab",
        "Assets/Bundles/Skill/Aegis.prefab",
        "Assets/Bundles/Skill/Blaze.prefab",
        "Assets/Bundles/Skill/Counter.prefab",
        "Assets/Bundles/Skill/Bite.prefab",
        "Assets/Bundles/Skill/Spit.prefab",
        "Assets/Bundles/Skill/Roar.prefab",
        "Assets/Bundles/Skill/Spore.prefab",
        "Assets/Bundles/Skill/Curse.prefab",
        "Assets/Bundles/RecoverEffect/Heal.prefab",
        "Assets/Bundles/Skill/Style_Attack.prefab",
        "Assets/Bundles/Skill/Style_Guard.prefab",
    };
    // Comparing whole vectors checks order and count as well as content. A path requested twice
    // fails just as a missing one does: 5001.spriteatlas may appear once only, although monster
    // 501 fights in both waves.
    EXPECT_EQ(paths, expected);

    // The same monster in two waves: one art set, an entry per unit.
    const auto& waves = f.model.MonsterWaves;
    const auto first = info.GetUnit(waves[0].Monsters[0]->UniqueId());
    ASSERT_TRUE(first);
    // This compares the pointers: two units with different ids have to share one and the same art
    // set, not two equal ones.
    EXPECT_EQ(first, info.GetUnit(waves[1].Monsters[0]->UniqueId()));
    // The four units are hero 1, monster 501 twice and monster 502. The three sets are sub groups
    // 101, 5001 and 5002.
    EXPECT_EQ(info.Units.size(), 4u);
    EXPECT_EQ(info.BattleLoadUnits.size(), 3u);

    // The hostile voice file is refused and named; nothing outside the bundle root is asked for.
    EXPECT_TRUE(log.Contains("../../../etc/passwd"));
    // rfind with position 0 can match only at the start, so a result of 0 means that the path
    // begins with the bundle root.
    for (const auto& p : paths) {
        EXPECT_EQ(p.rfind("Assets/Bundles/", 0), 0u) << p;
        EXPECT_EQ(p.find(".."), std::string::npos) << p;
    }
}

TEST(BattleLoadInfoTest, HostileNamesFromRowsAreRefused) {
    Velmo::Testing::LogCapture log;
    Fixture f;
    BattleLoadInfo info(*f.context);
    // Six names leave one entry. The empty name, the parent step, the absolute path and the name
    // with a backslash are refused, and the second "boss" falls together with the first under the
    // same key.
    info.AddBGM({"", "boss", "../boss", "/abs/boss", "a\\b", "boss"});
    ASSERT_EQ(info.BGMPaths.size(), 1u);
    EXPECT_EQ(info.BGMPaths.Find("boss")->Path, "Assets/Bundles/BGM/boss.mp3");
    EXPECT_TRUE(log.Contains("'/abs/boss'"));
    EXPECT_TRUE(log.Contains("'a\\b'"));
    // A drive prefix is refused too. The second argument says where the name came from, and it
    // appears in the log so that the bad row can be found.
    EXPECT_FALSE(BattleAssetName("C:x", "test row"));
    EXPECT_TRUE(log.Contains("test row"));
}

// Nothing is loaded or linked in this test, so it shows which answers depend on the rows alone.
TEST(BattleLoadInfoTest, VoicesAndLookUps) {
    Fixture f;
    BattleLoadInfo info(*f.context);
    info.AddBattle(f.model);
    const Velmo::Guid hero = f.model.AllHeros()[0]->UniqueId();
    EXPECT_EQ(info.GetVoices(hero, VoiceUse::Battle_Active).size(), 2u);
    // Hero 101 has no line for winning: the list is empty and the single pick gives none. An id
    // that belongs to no unit also gets an empty list.
    EXPECT_TRUE(info.GetVoices(hero, VoiceUse::Battle_Win).empty());
    EXPECT_FALSE(info.GetVoice(hero, VoiceUse::Battle_Win));
    EXPECT_TRUE(info.GetVoices(Velmo::Guid(), VoiceUse::Hurt).empty());
    // The refused line keeps its entry without a request.
    const auto hurt = info.GetVoices(hero, VoiceUse::Hurt);
    // Both hurt lines are present and in row order, so index 0 is the refused one. The size is
    // asserted first because the next line indexes the list.
    ASSERT_EQ(hurt.size(), 2u);
    EXPECT_FALSE(hurt[0]->VoicePath);
    // With two lines for this use the pick may be either of them, so the check accepts both and
    // does not depend on which one comes up.
    const auto picked = info.GetVoice(hero, VoiceUse::Battle_Active);
    ASSERT_TRUE(picked);
    EXPECT_TRUE(picked == info.GetVoices(hero, VoiceUse::Battle_Active)[0] ||
                picked == info.GetVoices(hero, VoiceUse::Battle_Active)[1]);
    // Before linking, and after release, look-ups answer none.
    EXPECT_FALSE(info.GetSDAtlas(hero));
    EXPECT_FALSE(info.GetUnitFace(hero, "01"));
    // No loader took part, so null is passed. Releasing also forgets the units and the requests,
    // which means a battle has to be added again before this object can be used for another load.
    info.ReleaseResource(nullptr);
    EXPECT_FALSE(info.GetUnit(hero));
    EXPECT_TRUE(info.GetLoadResourceInfos().empty());
}

// Linking after a preload. Heroes 1 and 2 (sub groups 101 and 102, the second with a link
// picture), the fixture's monsters, two tunes, and style effects with plain names. The
// preloader serves every request but one of each kind.
const char* LinkVoiceRows = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <voice group_id="101" name="a" use="戰鬥行動" file_name="v101_act1" parameter1="02" />
  <voice group_id="101" name="b" use="戰鬥行動" file_name="v101_act2" parameter1="03" />
  <voice group_id="101" name="c" use="受擊" file_name="../../../etc/passwd" />
  <voice group_id="101" name="d" use="受擊" file_name="v101_hurt" />
</root>)";

// These strings must equal the request paths exactly. A misspelt one would make no load fail,
// which the counts per kind near the end of the test would reveal.
const char* const FailedLoads[] = {
    "Assets/Bundles/HeroPic/102/102.png",           // body
    "Assets/Bundles/HeroPic/102/01.png",            // face
    "Assets/Bundles/Voice/v101_hurt.mp3",           // voice
    "Assets/Bundles/HeroPic/101/02.png",            // a voice's face
    "Assets/Bundles/HeroSkill/101/aegis.png",       // name banner
    "Assets/Bundles/HeroSkill/102/setin.png",       // set-in
    "Assets/Bundles/HeroSD/5002/5002.spriteatlas",  // atlas
    "Assets/Bundles/BattleBackground/1/floor.png",  // background
    "Assets/Bundles/BGM/calm.mp3",                  // music
    "Assets/Bundles/Skill/Bash.prefab",             // cut-scene
    "Assets/Bundles/RecoverEffect/Cleanse.prefab",  // recovery effect
    "Assets/Bundles/Skill/Style_Guard.prefab",      // style effect
};

// The asset's class has to follow the request's type, because linking puts it into a field of that
// class. Every call builds a new object, so comparing pointers later tells one asset from another.
// A type without a case gives null.
std::shared_ptr<Velmo::Engine::Asset> AssetFor(const LoadResourceInfo& request) {
    using Type = LoadResourceInfo::ResourceType;
    switch (request.Type) {
    case Type::Sprite: return std::make_shared<Velmo::Engine::Sprite>(request.Path);
    case Type::AudioClip: return std::make_shared<Velmo::Engine::AudioClip>(request.Path, 1.0f);
    case Type::GameObject:
        return std::make_shared<Velmo::Engine::Prefab>(request.Path,
                                                       Velmo::Engine::SceneObject::createDetached("Effect"));
    case Type::SpriteAtlas:
        return std::make_shared<Velmo::Engine::SpriteAtlas>(request.Path,
                                                            std::vector<std::shared_ptr<Velmo::Engine::Sprite>>{});
    default: return nullptr;
    }
}

TEST(BattleLoadInfoTest, LinkingTakesWhatThePreloaderLoadedAndNoneForAFailedLoad) {
    // The style rows are read from the battle data file here and replace the ones LoadContext
    // would otherwise use; the other tests in this file keep those.
    auto context = LoadContext({{"voice.xml", LinkVoiceRows},
                                {"battle_style.xml", GameCore::Testing::ReadBattleDataFile("battle_style.xml")}});
    BattleModel model{*context, Data(7, {{1, 1}, {2, 2}}, {{501}, {501, 502}}), {}};
    BattleLoadInfo info(*context);
    info.AddBattle(model);
    // One of these two tunes is in FailedLoads and the other is not, which gives the music table
    // both outcomes.
    info.AddBGM({"boss", "calm"});

    Velmo::Engine::Scene scene;
    Velmo::Engine::ScriptedClock clock(scene);
    Velmo::Testing::BundlePreloader preloader(scene);
    const std::set<std::string> failed(std::begin(FailedLoads), std::end(FailedLoads));
    const auto requests = info.GetLoadResourceInfos();
    // A path is served once only, so that there is a single asset object per path. The pointer
    // comparisons below rely on that.
    for (const auto& request : requests)
        if (!failed.contains(request.Path) && !preloader.Served(request.Path))
            preloader.Serve(request.Path, AssetFor(request));
    // All assets must be handed over before publishing, and publishing must come before the load
    // starts.
    preloader.Publish(clock);
    bool ended = false;
    preloader.Loader->Load(
        requests, [&] { ended = true; }, nullptr);
    // The load reports its end through the callback while the clock runs, even though some
    // requests fail. The limit of 500 bounds the wait, and the ASSERT stops the test before it
    // links a load that has not ended.
    ASSERT_TRUE(clock.runUntil([&] { return ended; }, 500));
    info.ResourceLink(*preloader.Loader);

    // Every field against its request: the served asset, or none for a failed or absent request.
    std::map<std::string, std::pair<int, int>> seen;  // kind: (served, failed)
    // Without a request the linked pointer must be null, and the case is not counted. With one,
    // the pointer must be the very object that was served; for a failed path Served gives null, so
    // the same comparison then demands null.
    const auto check = [&](const std::string& kind, const std::optional<LoadResourceInfo>& request,
                           const Velmo::Engine::Asset* linked) {
        if (!request) {
            EXPECT_EQ(linked, nullptr) << kind;
            return;
        }
        const auto served = preloader.Served(request->Path);
        EXPECT_EQ(linked, served.get()) << kind << " " << request->Path;
        // The binding refers to the pair inside the map, so the increment below is kept. A kind
        // met for the first time starts at (0, 0).
        auto& [ok, bad] = seen[kind];
        (served ? ok : bad) += 1;
    };
    // Both tables must hold the same keys: a failed load keeps its key with a null asset and is
    // not left out. The ASSERT inside leaves only this lambda, and the test goes on with the next
    // table.
    const auto checkAll = [&](const std::string& kind, const auto& paths, const auto& assets) {
        EXPECT_EQ(paths.size(), assets.size()) << kind;
        for (const auto& [key, request] : paths) {
            const auto* linked = assets.Find(key);
            ASSERT_TRUE(linked) << kind;
            check(kind, request, linked->get());
        }
    };
    for (const auto& [group, set] : info.BattleLoadUnits) {
        check("body", set->HeroBodyPath, set->HeroBody.get());
        checkAll("face", set->HeroFacePaths, set->HeroFaces);
        for (const auto& [use, entries] : set->Voices)
            for (const auto& entry : entries) {
                check("voice", entry->VoicePath, entry->Voice.get());
                check("voice face", entry->FacePath, entry->Face.get());
            }
        checkAll("banner", set->SkillWordPaths, set->SkillWords);
        check("set-in", set->SkillSetinPath, set->SkillSetin.get());
        check("link", set->LinkSetinPath, set->LinkSetin.get());
        check("atlas", set->SDAtlasPath, set->SDAtlas.get());
    }
    checkAll("background", info.BackgroundPaths, info.Backgrounds);
    checkAll("music", info.BGMPaths, info.BGMs);
    checkAll("cut-scene", info.TimeLineSkillPaths, info.TimeLineSkills);
    checkAll("recovery", info.RecoverEffectPaths, info.RecoverEffects);
    checkAll("style", info.ChangeStyleEffectPaths, info.ChangeStyleEffects);
    // Without these counts the loops above would also pass on empty tables, where nothing is
    // compared. Each kind listed has to show at least one asset that was linked and one load that
    // failed.
    for (const char* kind : {"body", "face", "voice", "voice face", "banner", "set-in", "atlas", "background", "music",
                             "cut-scene", "recovery", "style"}) {
        EXPECT_GE(seen[kind].first, 1) << kind;
        EXPECT_GE(seen[kind].second, 1) << kind;
    }
    // Link pictures have no entry in FailedLoads, so only a success is required of them.
    EXPECT_GE(seen["link"].first, 1);

    // The look-ups answer from the linked tables.
    const auto heros = model.AllHeros();
    // Hero 1's body is the served object itself. Hero 2's body is among the failed loads, yet its
    // link picture is still found, since one failure does not empty the rest of the set.
    EXPECT_EQ(info.GetUnitBody(heros[0]->UniqueId()).get(), preloader.Served("Assets/Bundles/HeroPic/101/101.png").get());
    EXPECT_FALSE(info.GetUnitBody(heros[1]->UniqueId()));
    EXPECT_TRUE(info.GetLinkSetin(heros[1]->UniqueId()));
    EXPECT_TRUE(info.GetUnitFace(heros[0]->UniqueId(), "01"));
    // In the second wave index 1 is monster 502, whose atlas 5002 failed, and index 0 is monster
    // 501 with the served atlas 5001.
    EXPECT_FALSE(info.GetSDAtlas(model.MonsterWaves[1].Monsters[1]->UniqueId()));
    EXPECT_TRUE(info.GetSDAtlas(model.MonsterWaves[1].Monsters[0]->UniqueId()));
    EXPECT_FALSE(info.GetBackground(BattleLoadInfo::FloorPath));
    EXPECT_TRUE(info.GetBackground(BattleLoadInfo::Back01Path));
    EXPECT_TRUE(info.GetBGM("boss"));
    EXPECT_FALSE(info.GetBGM("calm"));
    EXPECT_TRUE(info.GetChangeStyleEffect("Style_Attack"));
    EXPECT_FALSE(info.GetChangeStyleEffect("Style_Guard"));
    // Cut-scenes are looked up by number, not by prefab name: 100201 leads to Bash.prefab, which
    // failed, and 100101 to Slash.prefab, which was served.
    EXPECT_FALSE(info.GetTimeLineSkill(100201));  // Shield Bash
    EXPECT_TRUE(info.GetTimeLineSkill(100101));   // Slash
    const auto hurt = info.GetVoices(heros[0]->UniqueId(), VoiceUse::Hurt);
    ASSERT_EQ(hurt.size(), 2u);
    EXPECT_FALSE(hurt[0]->Voice);  // refused name: no request, nothing linked
    EXPECT_FALSE(hurt[1]->Voice);  // failed load
}

// The tip stays quiet only if three things hold: the group is the recorded one, the times are not
// above the recorded number, and no refresh has passed since RecordTime.
TEST(GuildCrusadeBattleTipTest, QuietForTheSameEntriesUntilTheNextRefresh) {
    using GameCore::BattleSystem::Structure::GuildCrusadeBattleTipInfo;
    const Velmo::DateTime shown(2026, 3, 10, 15, 0, 0, 0, Velmo::DateTimeKind::Utc);
    GuildCrusadeBattleTipInfo record;
    // A record that was never filled in keeps nothing quiet, so the first tip shows.
    EXPECT_FALSE(GuildCrusadeBattleTip::DontShowTip(record, 7, 1, shown, 8));
    record.RecordTime = shown;
    record.CrusadeGroupId = 7;
    record.Times = 2;
    struct Case {
        Velmo::DateTime now;
        uint32_t group;
        int32_t times;
        bool quiet;
    };
    // With time zone 8 the refresh at local midnight is 16:00 UTC.
    const Case cases[] = {
        {Velmo::DateTime(2026, 3, 10, 15, 59, 0, 0, Velmo::DateTimeKind::Utc), 7, 2, true},
        {Velmo::DateTime(2026, 3, 10, 15, 59, 0, 0, Velmo::DateTimeKind::Utc), 7, 1, true},
        {Velmo::DateTime(2026, 3, 10, 15, 59, 0, 0, Velmo::DateTimeKind::Utc), 7, 3, false},
        {Velmo::DateTime(2026, 3, 10, 15, 59, 0, 0, Velmo::DateTimeKind::Utc), 8, 2, false},
        {Velmo::DateTime(2026, 3, 10, 16, 0, 0, 0, Velmo::DateTimeKind::Utc), 7, 2, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuildCrusadeBattleTip::DontShowTip(record, c.group, c.times, c.now, 8), c.quiet)
            << c.group << " " << c.times << " " << c.now.Ticks();
}

}  // namespace
