// The drawn-hero record: which pictures, voice line and preload folders a result leads to.
#include "heroes/ShowCardHeroInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/GData.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/VoiceSetting.h"
#include "heroes/HeroManager.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::RankType;
using GameCore::HeroSystem::VoiceSetting;
using GameCore::HeroSystem::VoiceUse;
using GameCore::HeroSystem::Protocols::Structure::DrawCardResultData;
using GameCore::HeroSystem::Protocols::Structure::DrawCardTransformItem;
using Type = LoadResourceInfo::ResourceType;

// Expected paths are built by joining onto this root, so it has to equal the one the record puts
// before its own paths.
const std::string R = "Assets/Bundles/";

// Hero rows 1 (SSR) and 2 (N) of sub-groups 301 and 302, both with a book row naming a background;
// hero 1's style-A skills 11 and 12 share one effect and 13 names a path that is not a plain name.
class ShowCardHeroInfoTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so these rows are in place before a
    // test body runs. Voice rows are left to the test, which installs its own through Voices().
    ShowCardHeroInfoTest() {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Reset();
        // Skill 99 has no row below. The list therefore also covers an id that leads nowhere: it
        // adds nothing to Preloads() and does not stop the ids before it from counting.
        Hero(1, 301, RankType::SSR, "11#12#13#99");
        Hero(2, 302, RankType::N, "");
        // Columns are id, SkillPic and RecoverPic. Skill 11 leads to Skill/Slash and
        // RecoverEffect/Heal, 12 repeats Slash and has no recover picture, and 13 adds no path
        // from either column.
        for (auto [id, pic, recover] :
             {std::tuple{11u, "Slash", "Heal"}, std::tuple{12u, "Slash", ""}, std::tuple{13u, "../up", "x/y"}}) {
            auto row = std::make_shared<GameCore::BattleSystem::SkillSetting>();
            row->Id = id;
            row->SkillPic = pic;
            row->RecoverPic = recover;
            AddRow(GData::Settings().Skill, row);
        }
    }
    // GData is reached through static calls and outlives the fixture, so the rows are dropped here
    // rather than left for the next test.
    ~ShowCardHeroInfoTest() override { GData::Reset(); }

    // The sub-group ties the two rows together: it is the hero row's SubGroupID and the book row's
    // Id. Asset folders are named by it too, so hero 1 has its pictures under HeroPic/301, not
    // HeroPic/1.
    static void Hero(uint32_t id, uint32_t subGroup, RankType rank, const char* skillA) {
        auto row = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        row->Id = id;
        row->SubGroupID = subGroup;
        row->Rank = rank;
        row->Name = "hero" + std::to_string(id);
        row->SkillAInfo = skillA;
        AddRow(GData::Settings().Hero, row);
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        book->Id = subGroup;
        book->DrawCardBackground = "Bg" + std::to_string(subGroup);
        AddRow(GData::Settings().HeroBook, book);
    }
    // Voice rows of sub-group 301, in table order.
    static void Voices(std::vector<std::tuple<VoiceUse, const char*, const char*, const char*>> rows) {
        std::vector<std::shared_ptr<VoiceSetting>> group;
        // Tuple order is use, sound file, face picture, count. The count stays text because that
        // is how the row stores it, which lets a case supply one that is not a number.
        for (auto [use, file, face, count] : rows) {
            auto row = std::make_shared<VoiceSetting>();
            row->HeroGroup = 301;
            row->Use = use;
            row->FileName = file;
            row->Parameter1 = face;
            row->Parameter2 = count;
            // The text repeats the file name, so a test can tell from the introduction alone which
            // row was chosen.
            row->Text = std::string("line ") + file;
            group.push_back(row);
        }
        // A new group replaces the whole table, so a second call would drop the rows of the first,
        // and Voices({}) leaves a table with no rows.
        GData::Settings().Voice = std::make_shared<Settings::SettingGroup<uint32_t, VoiceSetting>>();
        GData::Settings().Voice->AddRange(group);
    }
    static std::shared_ptr<DrawCardResultData> Result(uint32_t heroId, bool isNew, int32_t oldTimes = 0,
                                                      int32_t nowTimes = 0, int32_t oldPoints = 0, int32_t nowPoints = 0) {
        auto data = std::make_shared<DrawCardResultData>();
        data->HeroId = heroId;
        data->IsNew = isNew;
        data->OldExceedTimes = oldTimes;
        data->NowExceedTimes = nowTimes;
        data->OldExceedAccumulationTimes = oldPoints;
        data->NowExceedAccumulationTimes = nowPoints;
        // Derived here so that the three point fields agree: 3 to 7 gives 4. When a level-up
        // resets the points, as in 9 to 0, the result is -9, a value no test here reads back.
        data->AddExceedAccumnlationTimes = nowPoints - oldPoints;
        return data;
    }
    // The folders expected for hero 1. Of its four style-A skills, 11 and 12 yield a single Slash
    // entry and 13 and 99 yield none. The vectors are compared whole, so the order counts as well
    // as the content.
    static std::vector<std::string> Preloads() {
        return {R + "HeroSD/301",         R + "HeroSkill/301",    R + "Skill/Slash",
                R + "RecoverEffect/Heal", R + "Voice/301/normal", R + "Voice/301/Battle"};
    }
};

TEST_F(ShowCardHeroInfoTest, NewHeroTakesOneDrawLineWholeAndListsItsLoadsInOrder) {
    // Either Draw_Card row may be chosen, and the test accepts both. The Exceed row is there to
    // show that a new hero ignores it: both exceed paths must stay empty.
    Voices({{VoiceUse::Draw_Card, "drawA", "05", ""},
            {VoiceUse::Draw_Card, "drawB", "07", ""},
            {VoiceUse::Exceed, "exceed", "09", "1"}});
    ShowCardHeroInfo info(Result(1, true));
    EXPECT_EQ(info.DrawCardBackgroundPath, R + "DialogBackground/Bg301.png");
    EXPECT_EQ(info.HeroBodyPath, R + "HeroPic/301/301.png");
    // The face, the sound and the introduction come from the same one of the two rows.
    const bool a = info.DrawCardHeroVoicePath == R + "Voice/drawA.mp3";
    // Anything other than drawA is treated as B. The voice check that follows then fails unless
    // the path really is drawB, so an empty or foreign path cannot slip through this choice.
    const std::string row = a ? "A" : "B";
    EXPECT_EQ(info.DrawCardHeroVoicePath, R + "Voice/draw" + row + ".mp3");
    EXPECT_EQ(info.DrawCardHeroFacePath, R + (a ? "HeroPic/301/05.png" : "HeroPic/301/07.png"));
    EXPECT_EQ(info.GetHeroIntroduce(), "line draw" + row);
    EXPECT_EQ(info.ExceedHeroFacePath, "");
    EXPECT_EQ(info.ExceedHeroVoicePath, "");
    EXPECT_EQ(info.PreLoadPaths, Preloads());

    const auto loads = info.GetLoadResourceInfos();
    // Four single resources and six preload folders make ten, so the empty exceed paths must add
    // no entry. The assertion ends the test on a wrong size, before the loops index into the list.
    ASSERT_EQ(loads.size(), 4u + Preloads().size());
    const std::vector<std::pair<Type, std::string>> first{{Type::Sprite, info.DrawCardBackgroundPath},
                                                          {Type::Sprite, info.HeroBodyPath},
                                                          {Type::Sprite, info.DrawCardHeroFacePath},
                                                          {Type::AudioClip, info.DrawCardHeroVoicePath}};
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(loads[i].Type, first[i].first) << i;
        EXPECT_EQ(loads[i].Path, first[i].second) << i;
    }
    // Preload entries start right after the single resources, so loads[4] is matched with
    // Preloads()[0] and loads[9] with Preloads()[5].
    for (size_t i = first.size(); i < loads.size(); ++i) {
        EXPECT_EQ(loads[i].Type, Type::Preload) << i;
        EXPECT_EQ(loads[i].Path, Preloads()[i - first.size()]) << i;
    }
    EXPECT_TRUE(info.IsNew());
    EXPECT_EQ(info.Name(), "hero1");
}

TEST_F(ShowCardHeroInfoTest, NewHeroWithoutLineOrBelowSrHasNoBackgroundOrVoice) {
    Voices({});
    ShowCardHeroInfo low(Result(2, true));
    EXPECT_EQ(low.DrawCardBackgroundPath, "");  // N, although its book row names one
    EXPECT_EQ(low.HeroBodyPath, R + "HeroPic/302/302.png");
    // With no voice row to name a face, the picture falls back to 01, while the voice path and the
    // introduction stay empty.
    EXPECT_EQ(low.DrawCardHeroFacePath, R + "HeroPic/302/01.png");
    EXPECT_EQ(low.DrawCardHeroVoicePath, "");
    EXPECT_EQ(low.GetHeroIntroduce(), "");
}

// A duplicate whose exceed level or points changed: the exceed line is the first row, by number,
// whose count reaches the new level; the first numbered row is the voice fallback.
struct ExceedCase {
    // Also used as the test name suffix, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    const char* Name;
    std::vector<std::tuple<VoiceUse, const char*, const char*, const char*>> Rows;
    // Passed to Result() in this same order. Times are the exceed level, points the progress
    // towards the next one.
    int32_t OldTimes, NowTimes, OldPoints, NowPoints;
    const char* Voice;  // file name, "" for none
    // This is 01 when no row reaches the level, even if the voice then comes from the fallback
    // row: the fallback lends its sound but not its face.
    const char* Face;   // face name under HeroPic/301
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExceedCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const ExceedCase& c, std::ostream* os) { *os << c.Name; }

class ShowCardHeroExceedTest : public ShowCardHeroInfoTest, public testing::WithParamInterface<ExceedCase> {};

TEST_P(ShowCardHeroExceedTest, ChoosesTheExceedLine) {
    const ExceedCase& c = GetParam();
    Voices(c.Rows);
    ShowCardHeroInfo info(Result(1, false, c.OldTimes, c.NowTimes, c.OldPoints, c.NowPoints));
    EXPECT_EQ(info.HeroBodyPath, R + "HeroPic/301/301.png");
    // An empty file name means the whole path is empty, not the voice folder with nothing after
    // it.
    EXPECT_EQ(info.ExceedHeroVoicePath, *c.Voice ? R + "Voice/" + c.Voice + ".mp3" : "");
    EXPECT_EQ(info.ExceedHeroFacePath, R + "HeroPic/301/" + c.Face + ".png");
    // The draw-card paths stay empty for a duplicate even where the table holds a Draw_Card row,
    // as in PointsOnly and NoRows.
    EXPECT_EQ(info.DrawCardBackgroundPath, "");
    EXPECT_EQ(info.DrawCardHeroFacePath, "");
    EXPECT_EQ(info.DrawCardHeroVoicePath, "");
    EXPECT_EQ(info.PreLoadPaths, Preloads());
}

// In ReachedLevel the level goes from 1 to 2, and count 2 is the lowest that reaches it, giving e2
// and f2. In AboveEveryRowKeepsTheFirstNumbered no count reaches 5, so the voice falls back to
// count 1, the lowest number although second in the table. In PointsOnly the level stays at 1,
// which count 1 reaches, so the row gives both voice and face. NoRows has no Exceed row at all,
// hence no voice and face 01.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShowCardHeroExceedTest,
    testing::Values(
        ExceedCase{
            "ReachedLevel",
            {{VoiceUse::Exceed, "e1", "f1", "1"}, {VoiceUse::Exceed, "e2", "f2", "2"}, {VoiceUse::Exceed, "e3", "f3", "3"}},
            1,
            2,
            0,
            0,
            "e2",
            "f2"},
        ExceedCase{"NotANumberIsSkipped",
                   {{VoiceUse::Exceed, "e1", "f1", "1"}, {VoiceUse::Exceed, "ex", "fx", "many"}},
                   1,
                   2,
                   0,
                   0,
                   "e1",
                   "01"},
        // As text "10" would come before "2" and be taken for level 2.
        ExceedCase{"TenComesAfterTwo",
                   {{VoiceUse::Exceed, "e10", "f10", "10"}, {VoiceUse::Exceed, "e2", "f2", "2"}},
                   1,
                   2,
                   0,
                   0,
                   "e2",
                   "f2"},
        ExceedCase{"AboveEveryRowKeepsTheFirstNumbered",
                   {{VoiceUse::Exceed, "e3", "f3", "3"}, {VoiceUse::Exceed, "e1", "f1", "1"}},
                   4,
                   5,
                   0,
                   0,
                   "e1",
                   "01"},
        ExceedCase{
            "PointsOnly", {{VoiceUse::Exceed, "e1", "f1", "1"}, {VoiceUse::Draw_Card, "d", "fd", ""}}, 1, 1, 3, 7, "e1", "f1"},
        ExceedCase{"NoRows", {{VoiceUse::Draw_Card, "d", "fd", ""}}, 0, 1, 0, 0, "", "01"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ShowCardHeroInfoTest, ProgressFieldsFollowTheResult) {
    Voices({});
    // The level stays at 1 while the points go from 3 to 7: a change of points alone is not an
    // exceed, and the added amount is 4.
    ShowCardHeroInfo points(Result(1, false, 1, 1, 3, 7));
    EXPECT_FALSE(points.IsExceed);
    EXPECT_TRUE(points.IsExceedAccumulationTimeChange);
    EXPECT_EQ(points.ExceedTimes, 1);
    EXPECT_EQ(points.OldExceedAccumlutionTimes, 3);
    EXPECT_EQ(points.AddExceedAccumlutionTimes, 4);

    // Here the points fall from 9 to 0 as the level rises, and the rise in level is what marks an
    // exceed.
    ShowCardHeroInfo level(Result(1, false, 1, 2, 9, 0));
    EXPECT_TRUE(level.IsExceed);
    EXPECT_EQ(level.OldExceedTimes, 1);
    EXPECT_EQ(level.ExceedTimes, 2);
}

TEST_F(ShowCardHeroInfoTest, DuplicateTurnedIntoItemsHasNoPicturesButItsFolders) {
    Voices({{VoiceUse::Exceed, "e1", "f1", "1"}});
    // Level and points are both unchanged, which sets this duplicate apart from the exceed cases.
    // The Exceed row above would reach level 2's fallback, yet it must not be used.
    auto data = Result(1, false, 2, 2, 5, 5);
    data->TransformItems = {std::make_shared<DrawCardTransformItem>(7, 1), std::make_shared<DrawCardTransformItem>(8, 2),
                            std::make_shared<DrawCardTransformItem>(9, 3)};
    ShowCardHeroInfo info(data);
    EXPECT_EQ(info.HeroBodyPath, "");
    EXPECT_EQ(info.ExceedHeroVoicePath, "");
    EXPECT_EQ(info.ExceedHeroFacePath, "");
    EXPECT_EQ(info.PreLoadPaths, Preloads());
    // With all picture and voice paths empty, the load list shrinks to the six preload folders.
    EXPECT_EQ(info.GetLoadResourceInfos().size(), Preloads().size());
    EXPECT_EQ(info.TransformItemAmount(), 3);
    // Indexes start at zero, so 2 is the last of three items. The assertion guards the dereference
    // that follows, and an index past either end yields null.
    ASSERT_NE(info.GetTransformItem(2), nullptr);
    EXPECT_EQ(info.GetTransformItem(2)->ItemId, 9u);
    EXPECT_EQ(info.GetTransformItem(3), nullptr);
    EXPECT_EQ(info.GetTransformItem(-1), nullptr);
}

TEST_F(ShowCardHeroInfoTest, WithoutResultOrHeroRowNothingIsNamed) {
    Voices({{VoiceUse::Draw_Card, "d", "fd", ""}});
    // A record built from no result still answers its getters, with false, zero or null.
    ShowCardHeroInfo none(nullptr);
    EXPECT_FALSE(none.IsNew());
    EXPECT_EQ(none.TransformItemAmount(), 0);
    EXPECT_EQ(none.GetTransformItem(0), nullptr);

    // Hero 404 has no row. What comes from the row is empty, zero or null, but the exceed level is
    // still 3 because it is read from the result.
    ShowCardHeroInfo unknown(Result(404, true, 0, 3));
    EXPECT_EQ(unknown.GetHeroXml(), nullptr);
    EXPECT_EQ(unknown.Name(), "");
    EXPECT_EQ(unknown.SubGroupID(), 0u);
    EXPECT_EQ(unknown.ExceedTimes, 3);
    // Without a row there is no sub-group to name folders by, so even the preload entries are
    // absent.
    EXPECT_TRUE(unknown.GetLoadResourceInfos().empty());
    EXPECT_EQ(unknown.GetHeroBody(), nullptr);
}

}  // namespace
}  // namespace Velmo::Testing
