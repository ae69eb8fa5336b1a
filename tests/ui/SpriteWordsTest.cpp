// The words rank, element and style pictures are named by: a value outside the named ones gets the
// window's own fallback (or no picture), and a format puts each word in its place.
#include "ui/Atlases/SpriteWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GameCore::BattleSystem::StyleType;
using GameCore::HeroSystem::Element;
using GameCore::HeroSystem::RankType;

TEST(SpriteWordsTest, EachValueNamesItsPictureAndOthersTakeTheFallback) {
    struct Case {
        // These are views, so a word must refer to storage that outlives the call that returned
        // it.
        std::string_view Word, Expected;
    };
    // A fallback passed by the caller replaces the built-in one: RankType::None gives "N" by
    // itself but "NoHeroBg" when that is passed, and the unnamed value 6 is handled the same way.
    // Element::MONEY is a named value without a picture of its own, so it also falls back to
    // "None". Styles fall back to an empty word.
    const Case cases[] = {
        {Atlases::RankWord(RankType::N), "N"},
        {Atlases::RankWord(RankType::SSR), "SSR"},
        {Atlases::RankWord(RankType::UR), "UR"},
        {Atlases::RankWord(RankType::None), "N"},
        {Atlases::RankWord(RankType::None, "NoHeroBg"), "NoHeroBg"},
        {Atlases::RankWord(static_cast<RankType>(6), "NoHeroBg"), "NoHeroBg"},
        {Atlases::ElementWord(Element::LAND), "Land"},
        {Atlases::ElementWord(Element::DEITY), "Deity"},
        {Atlases::ElementWord(Element::NONE), "None"},
        {Atlases::ElementWord(Element::MONEY), "None"},
        {Atlases::ElementWord(Element::ALL, ""), ""},
        {Atlases::StyleWord(StyleType::ATTACK), "Attack"},
        {Atlases::StyleWord(StyleType::SPECIAL), "Special"},
        {Atlases::StyleWord(StyleType::NONE), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.Word, c.Expected);
}

TEST(SpriteWordsTest, AFormatPutsEachWordInItsPlace) {
    // The lists have a fixed order, and RankType::None gets no entry.
    EXPECT_EQ(Atlases::RankWords("Frame_{0}"),
              (std::vector<std::string>{"Frame_N", "Frame_R", "Frame_SR", "Frame_SSR", "Frame_UR"}));
    // This variant puts the None picture first, before the seven elements.
    EXPECT_EQ(
        Atlases::ElementWordsAndNone("ActionFrame_{0}"),
        (std::vector<std::string>{"ActionFrame_None", "ActionFrame_Land", "ActionFrame_Water", "ActionFrame_Fire",
                                  "ActionFrame_Wind", "ActionFrame_Light", "ActionFrame_Dark", "ActionFrame_Deity"}));
    // The placeholder may also open the format; StyleType::NONE is left out.
    const std::vector<std::string> dark = Atlases::StyleWords("{0}_Dark");
    EXPECT_EQ(dark, (std::vector<std::string>{"Attack_Dark", "Crit_Dark", "Hammer_Dark", "Guard_Dark", "Support_Dark",
                                              "Curse_Dark", "Special_Dark"}));
    // Checks a word against the real atlas: a sprite of that name must exist.
    EXPECT_EQ(Atlases::Elements("ElementAtlas")->getSprite("Deity")->name(), "Deity");
}

}  // namespace
