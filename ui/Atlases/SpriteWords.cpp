/*
 * Turns rank, element and style values into the words sprite names use, and builds lists of such
 * names by putting each word into a format. The lists walk an enum's range through one shared
 * template, and Elements and Ranks pass them to Named to get an atlas.
 */
#include "ui/Atlases/SpriteWords.h"

#include "core/Text/Format.h"

using GameCore::BattleSystem::StyleType;
using GameCore::HeroSystem::Element;
using GameCore::HeroSystem::RankType;

namespace Atlases {

// The range check comes first so that a value outside N..UR gives the caller's `other` and does
// not reach the enum's formatter. The null pointer carries just a type, to pick the enum.
std::string_view RankWord(RankType rank, std::string_view other) {
    if (rank < RankType::N || rank > RankType::UR) return other;
    return VelmoXmlEnumOf(static_cast<RankType*>(nullptr)).Format(static_cast<int64_t>(rank));
}

// NONE has no case of its own and gets `other`, like an unknown value.
std::string_view ElementWord(Element element, std::string_view other) {
    switch (element) {
    case Element::LAND: return "Land";
    case Element::WATER: return "Water";
    case Element::FIRE: return "Fire";
    case Element::WIND: return "Wind";
    case Element::LIGHT: return "Light";
    case Element::DARK: return "Dark";
    case Element::DEITY: return "Deity";
    default: return other;
    }
}

std::string_view StyleWord(StyleType style) {
    switch (style) {
    case StyleType::ATTACK: return "Attack";
    case StyleType::CRIT: return "Crit";
    case StyleType::HAMMER: return "Hammer";
    case StyleType::GUARD: return "Guard";
    case StyleType::SUPPORT: return "Support";
    case StyleType::CURSE: return "Curse";
    case StyleType::SPECIAL: return "Special";
    default: return {};
    }
}

namespace {

// Steps through the integers from `first` to `last`, both included, so the enum's values should
// run without gaps: a gap would add a name made from the fallback word.
template <class Enum, class Word>
std::vector<std::string> Words(std::string_view format, Enum first, Enum last, Word word) {
    std::vector<std::string> names;
    for (int v = static_cast<int>(first); v <= static_cast<int>(last); ++v)
        names.push_back(Velmo::Text::Format(format, word(static_cast<Enum>(v))));
    return names;
}

}  // namespace

std::vector<std::string> RankWords(std::string_view format) {
    // A lambda is needed because RankWord's second parameter is left to its default, which a
    // function pointer cannot carry. StyleWord has one parameter and is passed directly.
    return Words(format, RankType::N, RankType::UR, [](RankType r) { return RankWord(r); });
}

std::vector<std::string> ElementWords(std::string_view format) {
    return Words(format, Element::LAND, Element::DEITY, [](Element e) { return ElementWord(e); });
}

std::vector<std::string> ElementWordsAndNone(std::string_view format) {
    return Join({{Velmo::Text::Format(format, ElementWord(Element::NONE))}, ElementWords(format)});
}

std::vector<std::string> StyleWords(std::string_view format) {
    return Words(format, StyleType::ATTACK, StyleType::SPECIAL, &StyleWord);
}

// Keeps order and duplicates: {"a"} and {"b", "a"} give a, b, a. The names are copied, as an
// initializer_list's elements are const.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> names;
    for (const auto& list : lists) names.insert(names.end(), list.begin(), list.end());
    return names;
}

// Includes the name for NONE. The formatted names are part of Named's key, so one atlas name with
// two formats gives two atlases.
AtlasPtr Elements(std::string name, std::string_view format) {
    return Named(std::move(name), ElementWordsAndNone(format));
}

AtlasPtr Ranks(std::string name, std::string_view format) { return Named(std::move(name), RankWords(format)); }

}  // namespace Atlases
