// The hero marks, the picture placement and the asset paths built from table rows, including the
// names that must never become part of a path.
#include "heroes/HeroExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GData.h"
#include "core/Loggers/Logger.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Scene/Scene.h"
#include "equipment/ItemManager.h"
#include "gacha/ShopManager.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using Engine::Image;
using Engine::Sprite;
using Engine::SpriteAtlas;
using GameCore::HeroSystem::Element;
using GameCore::HeroSystem::HeroBookSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::RankType;
using GameCore::HeroSystem::VoiceSetting;

// Holds a scene for the images and collects the text of log records, so that a test can tell a
// refused name from one that is just empty. Each test gets a fresh fixture, so m_Logs starts out
// empty.
class HeroExtensionsTest : public testing::Test {
protected:
    HeroExtensionsTest() {
        // The logger is one shared instance and the target captures this, so the destructor has to
        // detach it; otherwise later records would be written into a destroyed fixture.
        m_Token = Loggers::Logger::Instance().AttachTarget(
            [this](const Loggers::LogRecord& r) { m_Logs.push_back(r.Content); });
    }
    ~HeroExtensionsTest() override { Loggers::Logger::Instance().DetachTarget(m_Token); }

    Image& NewImage(const char* name) { return m_Scene.createObject(name).addComponent<Image>(); }

    // The fixed size of 12 by 34 makes an image sized by its sprite recognisable. The name "atlas"
    // turns up in the report text that one test looks for.
    static std::shared_ptr<SpriteAtlas> Atlas(const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (const auto& n : names) sprites.push_back(std::make_shared<Sprite>(n, Engine::Vector2{12.0f, 34.0f}));
        return std::make_shared<SpriteAtlas>("atlas", std::move(sprites));
    }

    Engine::Scene m_Scene;
    std::vector<std::string> m_Logs;
    Loggers::Logger::TargetToken m_Token = 0;
};

TEST_F(HeroExtensionsTest, ElementAndRankWordsNameTheSpriteAndSizeTheImage) {
    struct Case {
        int value;
        const char* element;
        const char* rank;
    };
    // The same number is used as Element and as RankType: 3 must pick Elem_Fire and Rank_SR.
    // Numbers without a word of their own fall back to None and N, for ranks already from 6 on.
    const Case cases[] = {
        {0, "None", "N"},   {1, "Land", "N"}, {2, "Water", "R"}, {3, "Fire", "SR"}, {4, "Wind", "SSR"},
        {5, "Light", "UR"}, {6, "Dark", "N"}, {7, "Deity", "N"}, {8, "None", "N"},  {99, "None", "N"},
    };
    auto atlas = Atlas({"Elem_None", "Elem_Land", "Elem_Water", "Elem_Fire", "Elem_Wind", "Elem_Light", "Elem_Dark",
                        "Elem_Deity", "Rank_N", "Rank_R", "Rank_SR", "Rank_SSR", "Rank_UR"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Image& element = NewImage("Element");
        // The word replaces {0} in the pattern, and the result is looked up in the atlas. The
        // image also takes over the sprite's size, seen here by its width of 12.
        HeroExtensions::SetElement(static_cast<Element>(c.value), &element, atlas, "Elem_{0}");
        EXPECT_EQ(element.spriteName(), std::string("Elem_") + c.element);
        EXPECT_EQ(element.transform().size().x, 12.0f);

        auto& renderer = m_Scene.createObject("Renderer").addComponent<Engine::SpriteRenderer>();
        HeroExtensions::SetElement(static_cast<Element>(c.value), &renderer, atlas, "Elem_{0}");
        EXPECT_EQ(renderer.sprite->name(), std::string("Elem_") + c.element);

        Image& rank = NewImage("Rank");
        HeroExtensions::SetRankPic(static_cast<RankType>(c.value), &rank, atlas, "Rank_{0}");
        EXPECT_EQ(rank.spriteName(), std::string("Rank_") + c.rank);
    }
}

TEST_F(HeroExtensionsTest, AMissingAtlasOrImageChangesNothingAndAMissingSpriteClearsIt) {
    // The audit is shared beyond this test, so its reports are saved here, then cleared and
    // entered again at the end. EXPECT does not end a test on failure, so the restore runs even
    // when a check fails.
    const std::vector<std::string> earlier = Engine::AssetAudit::Reports();
    Image& image = NewImage("Element");
    image.sprite = std::make_shared<Sprite>("before");
    HeroExtensions::SetElement(Element::FIRE, &image, nullptr, "{0}");
    HeroExtensions::SetRankPic(RankType::SR, &image, nullptr, "{0}");
    // The cast picks the Image overload; a bare nullptr would also fit the one for SpriteRenderer.
    HeroExtensions::SetElement(Element::FIRE, static_cast<Image*>(nullptr), Atlas({"Fire"}), "{0}");
    EXPECT_EQ(image.spriteName(), "before");

    // Here the atlas exists but lacks the word, and the image loses its old sprite. The missing
    // atlas above left the image as it was.
    HeroExtensions::SetElement(Element::FIRE, &image, Atlas({"Water"}), "{0}");
    EXPECT_EQ(image.sprite, nullptr);
    // The missing sprite is asked for on purpose: the audit reports it, and it is no asset's gap,
    // so the audit keeps only what came before.
    const std::vector<std::string> reports = Engine::AssetAudit::Reports();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "atlas 'atlas' has no sprite 'Fire'"), reports.end());
    Engine::AssetAudit::Clear();
    for (const std::string& gap : earlier) Engine::AssetAudit::Report(gap);
}

TEST_F(HeroExtensionsTest, BodyAndFaceArePlacedWithOppositeSigns) {
    HeroBookSetting book;
    book.BodyX = 10;
    book.BodyY = 20;
    book.FaceX = 30;
    book.FaceY = 40;
    Image& body = NewImage("Body");
    Image& face = NewImage("Face");
    // Body x is negated and y kept, while face x is kept and y negated: body (10, 20) lands at
    // (-10, 20) and face (30, 40) at (30, -40). One rule for both would misplace one of them.
    HeroExtensions::SetHeroPicPosition(book, &body, &face);
    const Engine::Vector3 b = body.transform().localPosition();
    const Engine::Vector3 f = face.transform().localPosition();
    EXPECT_EQ((std::vector<float>{b.x, b.y, b.z}), (std::vector<float>{-10.0f, 20.0f, 0.0f}));
    EXPECT_EQ((std::vector<float>{f.x, f.y, f.z}), (std::vector<float>{30.0f, -40.0f, 0.0f}));
}

TEST_F(HeroExtensionsTest, PathsOfBookAndHeroRows) {
    HeroBookSetting book;
    book.Id = 1101;
    HeroSetting hero;
    hero.SubGroupID = 2202;
    // A book row names the folder by its Id, a hero row by its SubGroupID. The body picture
    // repeats that number as its file name, while a face uses the name passed in.
    EXPECT_EQ(HeroExtensions::GetBodyPath(book), "Assets/Bundles/HeroPic/1101/1101.png");
    EXPECT_EQ(HeroExtensions::GetFacePath(book, "03"), "Assets/Bundles/HeroPic/1101/03.png");
    EXPECT_EQ(HeroExtensions::GetBodyPath(hero), "Assets/Bundles/HeroPic/2202/2202.png");
    EXPECT_EQ(HeroExtensions::GetFacePath(hero, "01"), "Assets/Bundles/HeroPic/2202/01.png");
    EXPECT_EQ(HeroExtensions::GetSpinePath(book), "Assets/Bundles/HeroSpinePic/1101/ani");
    EXPECT_EQ(HeroExtensions::GetSPPath(book), "Assets/Bundles/HeroSP/1101.png");
    EXPECT_EQ(HeroExtensions::GetSDPath(hero), "Assets/Bundles/HeroSD/2202");
    EXPECT_EQ(HeroExtensions::GetFacePath(hero, "../x"), "");
}

TEST_F(HeroExtensionsTest, VoiceAndFacePathsTakePlainNamesOnly) {
    // When logged is set, both names of the case are refused, so two records are expected, one
    // from each path.
    struct Case {
        const char* file;
        const char* face;
        const char* voicePath;
        const char* facePath;
        bool logged;
    };
    // Empty names give empty paths without a log record. A slash, a backslash, a colon or a name
    // of just two dots is refused and logged, and the path comes back empty rather than repaired.
    const Case cases[] = {
        {"v_1101_01", "02", "Assets/Bundles/Voice/v_1101_01.mp3", "Assets/Bundles/HeroPic/1101/02.png", false},
        {"", "", "", "", false},
        {"../../etc/passwd", "a/b", "", "", true},
        {"sub\\v", "..", "", "", true},
        {"http:v", "C:face", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        m_Logs.clear();
        VoiceSetting row;
        // The face folder comes from HeroGroup, whereas the voice path is built from the file name
        // alone.
        row.HeroGroup = 1101;
        row.FileName = c.file;
        row.Parameter1 = c.face;
        EXPECT_EQ(HeroExtensions::VoicePath(row), c.voicePath);
        EXPECT_EQ(HeroExtensions::FacePath(row), c.facePath);
        EXPECT_EQ(m_Logs.size(), c.logged ? 2u : 0u);
    }
    VoiceSetting none;
    EXPECT_EQ(HeroExtensions::VoicePath(none), "");
    EXPECT_EQ(HeroExtensions::FacePath(none), "");
}

TEST_F(HeroExtensionsTest, DrawBackgroundAndBannerPaths) {
    HeroBookSetting book;
    book.DrawCardBackground = "bg_1101";
    // Rank R gets no background even though the book names one; the ranks SR, SSR and UR use it.
    EXPECT_EQ(HeroExtensions::GetDrawCardBackgroundPath(book, RankType::R), "");
    for (RankType rank : {RankType::SR, RankType::SSR, RankType::UR})
        EXPECT_EQ(HeroExtensions::GetDrawCardBackgroundPath(book, rank), "Assets/Bundles/DialogBackground/bg_1101.png");
    book.DrawCardBackground = "../bg";
    EXPECT_EQ(HeroExtensions::GetDrawCardBackgroundPath(book, RankType::UR), "");

    GameCore::HeroSystem::Protocols::Structure::DrawCardData pool;
    pool.Banner = "banner_01";
    // The banner path has neither the Assets prefix nor an extension, but its name is checked too:
    // x/../../y gives an empty path.
    EXPECT_EQ(HeroExtensions::BannerPath(pool), "DrawCard/banner_01");
    pool.Banner = "x/../../y";
    EXPECT_EQ(HeroExtensions::BannerPath(pool), "");
    EXPECT_FALSE(m_Logs.empty());
}

// Texts of rows the tests do not add read "string#{id} {arguments}", which shows the arguments.
class HeroTextsTest : public HeroExtensionsTest {
protected:
    HeroTextsTest() {
        GData::UninstallAll();
        GData::Install<ShopManager>();
        GData::Install<ItemManager>();
        GData::Reset();
        // A fixed noon lets the shop test place refresh times clearly before and after the server
        // time, whatever the real clock says.
        GData::SetServerTime(DateTime(2026, 3, 10, 12, 0, 0, 0, DateTimeKind::Utc));
    }
    ~HeroTextsTest() override { GData::Reset(); }
};

TEST_F(HeroTextsTest, FavorabilityBonusesCarryOneSign) {
    using E = GameCore::HeroSystem::FavorabilityBuffEffect;
    auto skill = std::make_shared<GameCore::BattleSystem::SkillSetting>();
    skill->Id = 7001;
    skill->Level = 2;
    skill->Name = "Blaze";
    AddRow(GData::Settings().Skill, skill);
    struct Case {
        E effect;
        int32_t i;
        float f;
        const char* text;
    };
    // HP and SPEED read the whole number. HP_RATE, CRIT, DEF and ANIT_NEGATIVE_BUFF read the
    // fraction times 100, so 0.125 becomes +12.5. Zero and above get a plus, while a negative
    // number brings its own sign. A granted skill shows name and level; without a skill row, or
    // for NONE, the text is empty.
    const Case cases[] = {
        {E::HP, 120, 0, "string#1601 +120"},
        {E::HP, -3, 0, "string#1601 -3"},
        {E::SPEED, 0, 0, "string#1606 +0"},
        {E::HP_RATE, 0, 0.05f, "string#1602 +5"},
        {E::CRIT, 0, 0.125f, "string#1607 +12.5"},
        {E::DEF, 0, -0.05f, "string#1605 -5"},
        {E::ANIT_NEGATIVE_BUFF, 0, 0.2f, "string#1610 +20"},
        {E::SKILL_GET, 7001, 0, "string#1611 Blaze,2"},
        {E::SKILL_GET, 9999, 0, ""},
        {E::NONE, 5, 0.5f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HeroExtensions::GetFavorabilityComment(c.effect, c.i, c.f), c.text);
    }

    // A row carries up to two bonuses, one whole-number and one fractional, joined by a separator.
    // A half set to NONE takes the separator with it, so no stray mark stays at either end.
    GameCore::HeroSystem::FavorabilityBuffSetting row;
    row.EffectInt = E::ATK;
    row.ParameterInt = 30;
    row.EffectFloat = E::CRIT;
    row.ParameterFloat = 0.1f;
    EXPECT_EQ(HeroExtensions::GetComment(row), "string#1603 +30\u3001string#1607 +10");
    row.EffectInt = E::NONE;
    EXPECT_EQ(HeroExtensions::GetComment(row), "string#1607 +10");
    row.EffectInt = E::ATK;
    row.EffectFloat = E::NONE;
    EXPECT_EQ(HeroExtensions::GetComment(row), "string#1603 +30");
}

TEST_F(HeroTextsTest, ExceedStepTexts) {
    using GameCore::BattleSystem::StyleType;
    using GameCore::HeroSystem::ExceedEffect;
    using GameCore::HeroSystem::ExceedStyle;
    using GameCore::HeroSystem::ExceedStyleEffect;
    GameCore::HeroSystem::ExceedSetting row;
    row.Effect1 = ExceedEffect::HP;
    row.EffectParameter1 = 500;
    row.Effect2 = ExceedEffect::ATTACK;
    row.EffectParameter2 = 40;
    row.StyleEffect = ExceedStyleEffect::CRIT;
    row.StyleEffectParameter = 0.15f;
    const std::string effects = "string#651 500 string#652 40 ";
    // The row names no style yet, so the style effect is left out although it has a value. Each
    // effect text keeps its trailing space, also the last one.
    EXPECT_EQ(HeroExtensions::GetEffectComment(row, StyleType::ATTACK, StyleType::GUARD), effects);
    // Style A reads the first StyleType argument and B the second, so ATTACK gives string#51 here
    // and GUARD gives string#54 below.
    row.Style = ExceedStyle::A;
    EXPECT_EQ(HeroExtensions::GetEffectComment(row, StyleType::ATTACK, StyleType::GUARD),
              effects + "string#653 string#51,string#656,15%");
    row.Style = ExceedStyle::B;
    // The percentage is cut off, not rounded: 0.259 gives 25%, where rounding would give 26%.
    row.StyleEffectParameter = 0.259f;
    EXPECT_EQ(HeroExtensions::GetEffectComment(row, StyleType::ATTACK, StyleType::GUARD),
              effects + "string#653 string#54,string#656,25%");
    // The row is for style B, but the second style passed in is NONE, so the style part is
    // dropped.
    EXPECT_EQ(HeroExtensions::GetEffectComment(row, StyleType::ATTACK, StyleType::NONE), effects);
    EXPECT_EQ(HeroExtensions::GetExceedStyleWord(StyleType::SPECIAL), "string#57");
    EXPECT_EQ(HeroExtensions::GetExceedStyleEffectWord(ExceedStyleEffect::INITIATIVE_SKILL_DAMAGE), "string#661");
    EXPECT_EQ(HeroExtensions::GetExceedStyleEffectWord(ExceedStyleEffect::NONE), "");
}

TEST_F(HeroTextsTest, TeamNameFallsBackToTheTeamsText) {
    GameCore::EditTeamSystem::Protocols::Structure::EditTeamData team;
    // Without a name the text depends on the team number; a name that is set takes its place.
    team.Team = 2;
    EXPECT_EQ(HeroExtensions::GetTeamName(team), "string#3017");
    team.TeamName = "Vanguard";
    EXPECT_EQ(HeroExtensions::GetTeamName(team), "Vanguard");
}

TEST_F(HeroTextsTest, DrawShopChoice) {
    using GameCore::ShopSystem::CoinType;
    using GameCore::ShopSystem::ShopItemSetting;
    using GameCore::ShopSystem::ShopLimit;
    // LimitAmount is how many purchases are allowed within the period of LimitType; for LIMIT that
    // is the entry's lifetime.
    auto entry = [](uint32_t id, ShopLimit limit, uint32_t limitAmount) {
        auto row = std::make_shared<ShopItemSetting>();
        row->Id = id;
        row->LimitType = limit;
        row->LimitAmount = limitAmount;
        AddRow(GData::Settings().ShopItem, row);
    };
    entry(1, ShopLimit::NONE, 0);
    entry(2, ShopLimit::NONE, 0);
    entry(10, ShopLimit::DAY, 1);    // used up until tomorrow
    entry(11, ShopLimit::DAY, 1);    // free
    entry(20, ShopLimit::WEEK, 1);   // free
    entry(30, ShopLimit::MONTH, 1);  // free
    entry(31, ShopLimit::MONTH, 1);  // used up, but its refresh has passed
    entry(40, ShopLimit::LIMIT, 2);  // one of two bought
    entry(41, ShopLimit::LIMIT, 1);  // bought
    entry(42, ShopLimit::LIMIT, 0);
    // Amount is how often the entry was bought, and for a periodic entry it counts only until
    // RefreshTime. Entry 31 has used its one purchase, but its refresh lies before the server
    // time, so it can be bought again. Entries without a record count as not bought.
    auto record = [](uint32_t id, uint32_t amount, DateTime refresh) {
        auto r = std::make_shared<ShopManager::ShopRecord>();
        r->ShopId = id;
        r->Amount = amount;
        r->RefreshTime = refresh;
        return r;
    };
    const DateTime tomorrow(2026, 3, 11, 0, 0, 0, 0, DateTimeKind::Utc);
    const DateTime yesterday(2026, 3, 9, 0, 0, 0, 0, DateTimeKind::Utc);
    std::vector<std::shared_ptr<ShopManager::ShopRecord>> records{record(10, 1, tomorrow), record(31, 1, yesterday),
                                                                  record(40, 1, tomorrow), record(41, 1, tomorrow)};
    GData::Get<ShopManager>().UpdateShop(records);

    struct Case {
        std::vector<uint32_t> ids;
        uint32_t chosen;  // 0: none
    };
    // List order decides only among entries of one kind. For {11, 30} the monthly 30 is taken
    // although 11 is free and comes first; for {30, 40} the lifetime 40, with one of its two
    // purchases left, beats the free monthly 30.
    const Case cases[] = {
        {{1, 10}, 1},                        // unlimited, then a used-up daily
        {{10}, 0},          {{11, 30}, 30},  // the longer period wins
        {{30, 20, 11}, 30},                  // whatever the order
        {{20, 11}, 20},     {{31, 30}, 31},  // within one kind the first available
        {{1, 2}, 1},        {{999, 2}, 2},   // no row: skipped
        {{30, 40}, 40},                      // purchases left on a lifetime entry win at once
        {{41, 30}, 30},     {{42}, 0},       // a lifetime entry without a limit is skipped
        {{11, 1}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.ids));
        const ShopItemSetting* shop = HeroExtensions::GetDrawShop(c.ids);
        // A null result means that none of the ids can be used; it is turned into 0, which no
        // entry here has as its id.
        EXPECT_EQ(shop ? shop->Id : 0u, c.chosen);
    }

    GameCore::HeroSystem::Protocols::Structure::DrawCardData pool;
    // A pool without shop ids offers nothing; one available entry in ExtraOneDrawShops is enough
    // to change that.
    EXPECT_FALSE(HeroExtensions::HaveDrawShop(pool));
    pool.ExtraOneDrawShops = Velmo::Array<uint32_t>{11};
    EXPECT_TRUE(HeroExtensions::HaveDrawShop(pool));
    // Paid with points: never a ticket draw.
    EXPECT_FALSE(HeroExtensions::TicketDrawCanDraw(pool));
}

}  // namespace
}  // namespace Velmo::Testing
