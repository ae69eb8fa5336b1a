#include "heroes/HeroExtensions.h"

#include "app/GData.h"
#include "core/Loggers/Logger.h"
#include "core/Text/Format.h"
#include "ui/Items/ItemKit.h"

using namespace GameCore::HeroSystem;
using Velmo::Loggers::Logger;

namespace HeroExtensions {

namespace {

const std::string& Root() { return GData::AssetBundlePath; }

// True for a name that may become part of a path; the refusal of any other non-empty name is logged.
bool Token(std::string_view what, std::string_view name) {
    if (ItemKit::IsNameToken(name)) return true;
    if (!name.empty())
        Logger::Instance().Warning("HeroExtensions: {0} '{1}' is not a plain name, no path.", what, name);
    return false;
}

template <class Target>
void SetSprite(Target* target, const AtlasPtr& atlas, std::string_view format, std::string_view word) {
    target->sprite = atlas->getSprite(Velmo::Text::Format(format, word));
}

}  // namespace

std::string_view ElementWord(Element element) {
    switch (element) {
        case Element::LAND: return "Land";
        case Element::WATER: return "Water";
        case Element::FIRE: return "Fire";
        case Element::WIND: return "Wind";
        case Element::LIGHT: return "Light";
        case Element::DARK: return "Dark";
        case Element::DEITY: return "Deity";
        default: return "None";
    }
}

std::string_view RankWord(RankType rank) {
    switch (rank) {
        case RankType::R: return "R";
        case RankType::SR: return "SR";
        case RankType::SSR: return "SSR";
        case RankType::UR: return "UR";
        default: return "N";
    }
}

void SetElement(Element element, Velmo::Engine::Image* image, const AtlasPtr& atlas, std::string_view format) {
    if (!image || !atlas) return;
    SetSprite(image, atlas, format, ElementWord(element));
    image->setNativeSize();
}

void SetElement(Element element, Velmo::Engine::SpriteRenderer* renderer, const AtlasPtr& atlas,
                std::string_view format) {
    if (!renderer || !atlas) return;
    SetSprite(renderer, atlas, format, ElementWord(element));
}

void SetRankPic(RankType rank, Velmo::Engine::Image* image, const AtlasPtr& atlas, std::string_view prefix) {
    if (!image || !atlas) return;
    SetSprite(image, atlas, prefix, RankWord(rank));
    image->setNativeSize();
}

void SetHeroPicPosition(const HeroBookSetting& setting, Velmo::Engine::Image* body, Velmo::Engine::Image* face) {
    if (body) body->transform().setLocalPosition({-setting.BodyX, setting.BodyY, 0.0f});
    if (face) face->transform().setLocalPosition({setting.FaceX, -setting.FaceY, 0.0f});
}

std::string GetBodyPath(const HeroBookSetting& setting) {
    return Velmo::Text::Format("{0}HeroPic/{1}/{1}.png", Root(), setting.Id);
}

std::string GetFacePath(const HeroBookSetting& setting, std::string_view face) {
    if (!Token("face", face)) return {};
    return Velmo::Text::Format("{0}HeroPic/{1}/{2}.png", Root(), setting.Id, face);
}

std::string GetBodyPath(const HeroSetting& hero) {
    return Velmo::Text::Format("{0}HeroPic/{1}/{1}.png", Root(), hero.SubGroupID);
}

std::string GetFacePath(const HeroSetting& hero, std::string_view face) {
    if (!Token("face", face)) return {};
    return Velmo::Text::Format("{0}HeroPic/{1}/{2}.png", Root(), hero.SubGroupID, face);
}

std::string GetSpinePath(const HeroBookSetting& setting) {
    return Velmo::Text::Format("{0}HeroSpinePic/{1}/ani", Root(), setting.Id);
}

std::string GetSPPath(const HeroBookSetting& heroBook) {
    return Velmo::Text::Format("{0}HeroSP/{1}.png", Root(), heroBook.Id);
}

std::string GetSDPath(const HeroSetting& hero) {
    return Velmo::Text::Format("{0}HeroSD/{1}", Root(), hero.SubGroupID);
}

std::string VoicePath(const VoiceSetting& setting) {
    const std::string& file = Velmo::StrOrEmpty(setting.FileName);
    if (file.empty() || !Token("voice file", file)) return {};
    return Root() + "Voice/" + file + ".mp3";
}

std::string FacePath(const VoiceSetting& setting) {
    const std::string& face = Velmo::StrOrEmpty(setting.Parameter1);
    if (face.empty() || !Token("voice face", face)) return {};
    return Velmo::Text::Format("{0}HeroPic/{1}/{2}.png", Root(), setting.HeroGroup, face);
}

}  // namespace HeroExtensions
