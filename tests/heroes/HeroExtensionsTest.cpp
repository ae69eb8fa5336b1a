// The hero marks, the picture placement and the asset paths built from table rows, including the
// names that must never become part of a path.
#include "heroes/HeroExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Loggers/Logger.h"
#include "engine/Scene/Scene.h"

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

class HeroExtensionsTest : public testing::Test {
protected:
    HeroExtensionsTest() {
        m_Token = Loggers::Logger::Instance().AttachTarget([this](const Loggers::LogRecord& r) { m_Logs.push_back(r.Content); });
    }
    ~HeroExtensionsTest() override { Loggers::Logger::Instance().DetachTarget(m_Token); }

    Image& NewImage(const char* name) { return m_Scene.createObject(name).addComponent<Image>(); }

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
    const Case cases[] = {
        {0, "None", "N"}, {1, "Land", "N"}, {2, "Water", "R"}, {3, "Fire", "SR"}, {4, "Wind", "SSR"},
        {5, "Light", "UR"}, {6, "Dark", "N"}, {7, "Deity", "N"}, {8, "None", "N"}, {99, "None", "N"},
    };
    auto atlas = Atlas({"Elem_None", "Elem_Land", "Elem_Water", "Elem_Fire", "Elem_Wind", "Elem_Light", "Elem_Dark",
                        "Elem_Deity", "Rank_N", "Rank_R", "Rank_SR", "Rank_SSR", "Rank_UR"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Image& element = NewImage("Element");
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
    Image& image = NewImage("Element");
    image.sprite = std::make_shared<Sprite>("before");
    HeroExtensions::SetElement(Element::FIRE, &image, nullptr, "{0}");
    HeroExtensions::SetRankPic(RankType::SR, &image, nullptr, "{0}");
    HeroExtensions::SetElement(Element::FIRE, static_cast<Image*>(nullptr), Atlas({"Fire"}), "{0}");
    EXPECT_EQ(image.spriteName(), "before");

    HeroExtensions::SetElement(Element::FIRE, &image, Atlas({"Water"}), "{0}");
    EXPECT_EQ(image.sprite, nullptr);
}

TEST_F(HeroExtensionsTest, BodyAndFaceArePlacedWithOppositeSigns) {
    HeroBookSetting book;
    book.BodyX = 10;
    book.BodyY = 20;
    book.FaceX = 30;
    book.FaceY = 40;
    Image& body = NewImage("Body");
    Image& face = NewImage("Face");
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
    struct Case {
        const char* file;
        const char* face;
        const char* voicePath;
        const char* facePath;
        bool logged;
    };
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

}  // namespace
}  // namespace Velmo::Testing
