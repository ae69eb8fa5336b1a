/*
 * Turns hero, voice, draw and favorability records into what the interface shows: atlas sprites,
 * asset paths, texts from the settings tables and the shop entry a draw uses. The functions keep
 * no state; they read GData's tables, stores and server time when called, so GData has to be
 * filled first. Names taken from records pass through Token before they enter a path, and an empty
 * string tells the caller there is no path or text. The draw functions at the end all rest on
 * GetDrawShop, which picks one entry from a list of shop ids.
 */
#include "heroes/HeroExtensions.h"

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"

#include <cmath>
#include <cstdlib>

#include "app/GData.h"
#include "equipment/ItemManager.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/ShopSystem/ShopBase/CharacterShopManagerBase.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "core/Loggers/Logger.h"
#include "core/Text/Format.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "ui/Atlases/Atlases.h"
#include "ui/Items/CostItemObj.h"
#include "ui/Items/ItemKit.h"

// The draw shops' limits are read through the shop store's shared base: the store is the draw
// feature's, above this one.
template <>
struct StoreSlotOf<GameCore::ShopSystem::ShopBase::ICharacterShopManagerBase> {
    // This specialization has to stand before the first GData::Get for this type, which is in
    // GetDrawShop below.
    static constexpr StoreSlot value = StoreSlot::ShopManager;
};

using namespace GameCore::HeroSystem;
using GameCore::GameSettingContextExtensions;
using GameCore::BattleSystem::StyleType;
using GameCore::HeroSystem::Protocols::Structure::DrawCardData;
using GameCore::HeroSystem::Protocols::Structure::DrawCardResultData;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using GameCore::ShopSystem::ShopItemSetting;
using GameCore::ShopSystem::ShopLimit;
using Velmo::Loggers::Logger;

namespace HeroExtensions {

namespace {

const std::string& Root() { return GData::AssetBundlePath; }

// True for a name that may become part of a path; the refusal of any other non-empty name is logged.
bool Token(std::string_view what, std::string_view name) {
    // An empty name is refused without a log entry, since a record may simply have none.
    if (ItemKit::IsNameToken(name)) return true;
    if (!name.empty())
        Logger::Instance().Warning("HeroExtensions: {0} '{1}' is not a plain name, no path.", what, name);
    return false;
}

// Serves both images and sprite renderers. The word replaces {0} in the format: "icon_{0}" with
// "x" looks up "icon_x". The atlas must not be null; the callers check it.
template <class Target>
void SetSprite(Target* target, const AtlasPtr& atlas, std::string_view format, std::string_view word) {
    target->sprite = atlas->getSprite(Velmo::Text::Format(format, word));
}

}  // namespace

void SetElement(Element element, Velmo::Engine::Image* image, const AtlasPtr& atlas, std::string_view format) {
    if (!image || !atlas) return;
    SetSprite(image, atlas, format, ElementWord(element));
    // The size comes from the sprite, so it is set after the sprite has been replaced.
    image->setNativeSize();
}

void SetStylePic(const GameCore::BattleSystem::BattleStyleSetting* style, Velmo::Engine::Image* image,
                 const AtlasPtr& atlas, std::string_view format) {
    // Without an atlas the call ends before the button is touched, so its state stays as it was.
    if (!image || !atlas) return;
    const std::string_view word = style ? StyleWord(style->Style) : std::string_view();
    // A style the hero lacks shows nothing and is nothing to choose.
    if (auto* button = image->sceneObject().getComponent<Velmo::Engine::Button>())
        button->setInteractable(!word.empty());
    // An image reused for another hero would keep the earlier style's picture if the sprite were
    // not cleared.
    if (word.empty()) {
        image->sprite = nullptr;
        return;
    }
    SetSprite(image, atlas, format, word);
    image->setNativeSize();
}

void SetElement(Element element, Velmo::Engine::SpriteRenderer* renderer, const AtlasPtr& atlas, std::string_view format) {
    if (!renderer || !atlas) return;
    SetSprite(renderer, atlas, format, ElementWord(element));
}

// Despite its name, prefix is a whole format: without {0} in it every rank would look up the same
// sprite.
void SetRankPic(RankType rank, Velmo::Engine::Image* image, const AtlasPtr& atlas, std::string_view prefix) {
    if (!image || !atlas) return;
    SetSprite(image, atlas, prefix, RankWord(rank));
    image->setNativeSize();
}

// ClickSound is set after GiveAssets, so this clip holds whatever GiveAssets put there. Each slot
// gets a clip object of its own.
void GiveCostSlot(CostItemObj& slot) {
    CostItemObj::GiveAssets(slot);
    slot.ClickSound = std::make_shared<Velmo::Engine::AudioClip>("ClickMaterial", 0.2f);
}

// The signs differ on purpose of the data: BodyX and FaceY are negated, the other two are not. The
// values 20 and 5 put the body at (-20, 5) and the face at (20, -5). Either image may be null.
void SetHeroPicPosition(const HeroBookSetting& setting, Velmo::Engine::Image* body, Velmo::Engine::Image* face) {
    if (body) body->transform().setLocalPosition({-setting.BodyX, setting.BodyY, 0.0f});
    if (face) face->transform().setLocalPosition({setting.FaceX, -setting.FaceY, 0.0f});
}

// The group is both folder and file name: 12 gives "HeroPic/12/12.png" after the root. The root is
// joined without a separator, so it has to end in one; the other builders that use it rely on the
// same.
std::string GetBodyPath(uint32_t group) { return Velmo::Text::Format("{0}HeroPic/{1}/{1}.png", Root(), group); }

// A refused face gives an empty path; otherwise group 12 and "smile" give "HeroPic/12/smile.png"
// after the root.
std::string GetFacePath(uint32_t group, std::string_view face) {
    if (!Token("face", face)) return {};
    return Velmo::Text::Format("{0}HeroPic/{1}/{2}.png", Root(), group, face);
}

std::string GetPicFolder(uint32_t group) { return Velmo::Text::Format("{0}HeroPic/{1}/", Root(), group); }

std::string GetSkillFolder(uint32_t group) { return Velmo::Text::Format("{0}HeroSkill/{1}/", Root(), group); }

// Unlike the folders above, this path has no trailing slash, and it has no file extension either.
std::string GetSDPath(uint32_t group) { return Velmo::Text::Format("{0}HeroSD/{1}", Root(), group); }

// A book's Id is the same number as a hero's SubGroupID, so the overloads for books and for heroes
// lead to the same files.
std::string GetBodyPath(const HeroBookSetting& setting) { return GetBodyPath(setting.Id); }

std::string GetFacePath(const HeroBookSetting& setting, std::string_view face) { return GetFacePath(setting.Id, face); }

std::string GetBodyPath(const HeroSetting& hero) { return GetBodyPath(hero.SubGroupID); }

std::string GetFacePath(const HeroSetting& hero, std::string_view face) { return GetFacePath(hero.SubGroupID, face); }

std::string GetSpinePath(const HeroBookSetting& setting) {
    return Velmo::Text::Format("{0}HeroSpinePic/{1}/ani", Root(), setting.Id);
}

std::string GetSPPath(const HeroBookSetting& heroBook) {
    return Velmo::Text::Format("{0}HeroSP/{1}.png", Root(), heroBook.Id);
}

std::string GetSDPath(const HeroSetting& hero) { return GetSDPath(hero.SubGroupID); }

std::string VoicePath(const VoiceSetting& setting) {
    const std::string& file = Velmo::StrOrEmpty(setting.FileName);
    if (file.empty() || !Token("voice file", file)) return {};
    return Root() + "Voice/" + file + ".mp3";
}

// Parameter1 is read as the face name, and the result has the same form as GetFacePath's for that
// group.
std::string FacePath(const VoiceSetting& setting) {
    const std::string& face = Velmo::StrOrEmpty(setting.Parameter1);
    if (face.empty() || !Token("voice face", face)) return {};
    return GetPicFolder(setting.HeroGroup) + face + ".png";
}

// Ranks below SR get no background even if the book names one. The comparison depends on the order
// of the RankType values.
std::string GetDrawCardBackgroundPath(const HeroBookSetting& heroBook, RankType rank) {
    const std::string& background = Velmo::StrOrEmpty(heroBook.DrawCardBackground);
    if (rank < RankType::SR || background.empty() || !Token("draw background", background)) return {};
    return Root() + "DialogBackground/" + background + ".png";
}

// This path is relative: unlike the others it carries neither the root nor an extension.
std::string BannerPath(const DrawCardData& data) {
    const std::string& banner = Velmo::StrOrEmpty(data.Banner);
    if (!Token("banner", banner)) return {};
    return "DrawCard/" + banner;
}

namespace {

const HeroSetting* HeroRow(uint32_t heroId) {
    const auto& table = GData::Settings().Hero;
    return table ? table->Find(heroId) : nullptr;
}

std::string Text(uint32_t id) { return GameSettingContextExtensions::GetString(GData::Settings(), id); }

template <class... Args>
std::string FormatText(uint32_t id, const Args&... args) {
    return GameSettingContextExtensions::Format(GData::Settings(), id, args...);
}

// Names the effects whose value is a fraction to be shown as a percentage. A new rate effect has
// to be added here, or GetFavorabilityComment returns an empty text for it.
bool IsRate(FavorabilityBuffEffect effect) {
    switch (effect) {
    case FavorabilityBuffEffect::HP_RATE:
    case FavorabilityBuffEffect::ATK_RATE:
    case FavorabilityBuffEffect::DEF:
    case FavorabilityBuffEffect::CRIT:
    case FavorabilityBuffEffect::CRIT_DAMAGE:
    case FavorabilityBuffEffect::NEGATIVE_BUFF_HIT:
    case FavorabilityBuffEffect::ANIT_NEGATIVE_BUFF: return true;
    default: return false;
    }
}

}  // namespace

// 0 stands for both a null record and a hero without a row.
uint32_t SubGroupId(const HeroData* data) {
    const HeroSetting* row = data ? HeroRow(data->HeroId) : nullptr;
    return row ? row->SubGroupID : 0;
}

// Not the same as comparing SubGroupId's result: a null record or unknown hero gives false even
// when subGroupID is 0.
bool IsSameSubGroup(const DrawCardResultData* data, uint32_t subGroupID) {
    const HeroSetting* row = data ? HeroRow(data->HeroId) : nullptr;
    return row && row->SubGroupID == subGroupID;
}

std::string GetTeamName(const GameCore::EditTeamSystem::Protocols::Structure::EditTeamData& data) {
    const std::string& name = Velmo::StrOrEmpty(data.TeamName);
    if (!name.empty()) return name;
    // A team without a name of its own gets a numbered text: team 1 uses text 3016.
    return Text(static_cast<uint32_t>(3015 + data.Team));
}

// Text ids follow the enum's numbers, so renumbering FavorabilityBuffEffect would shift the texts.
// Flat effects and SKILL_GET read IntValue, rates read FloatValue, and any other effect gives an
// empty string.
std::string GetFavorabilityComment(FavorabilityBuffEffect effect, int32_t IntValue, float FloatValue) {
    const auto id = 1600u + static_cast<uint32_t>(effect);
    if (effect == FavorabilityBuffEffect::SKILL_GET) {
        // For this effect IntValue is a skill id, not an amount; an unknown skill gives an empty
        // text.
        const auto& skills = GData::Settings().Skill;
        const auto* skill = skills ? skills->Find(static_cast<uint32_t>(IntValue)) : nullptr;
        return skill ? FormatText(1611, skill->Name, skill->Level) : std::string();
    }
    if (effect == FavorabilityBuffEffect::HP || effect == FavorabilityBuffEffect::ATK ||
        effect == FavorabilityBuffEffect::SPEED) {
        // One sign, then the magnitude: the value's own text would bring a second minus.
        const std::string sign = IntValue < 0 ? "-" : "+";
        // Widening before taking the magnitude matters for -2147483648, whose positive counterpart
        // does not fit in an int32.
        return FormatText(id, sign + std::to_string(std::llabs(static_cast<long long>(IntValue))));
    }
    if (IsRate(effect)) {
        // A value of -0.25 becomes "-" and 25; no percent sign is added here.
        const float percent = FloatValue * 100.0f;
        const std::string sign = FloatValue < 0 ? "-" : "+";
        return FormatText(id, sign + Velmo::Text::Format("{0}", std::fabs(percent)));
    }
    return {};
}

// Each half passes 0 for the parameter it does not use. A half without text is left out, and the
// ideographic comma is placed only between two that have one.
std::string GetComment(const FavorabilityBuffSetting& setting) {
    std::string first = GetFavorabilityComment(setting.EffectInt, setting.ParameterInt, 0.0f);
    std::string second = GetFavorabilityComment(setting.EffectFloat, 0, setting.ParameterFloat);
    if (second.empty()) return first;
    if (first.empty()) return second;
    return first + "\u3001" + second;
}

// The trailing space separates this part from whatever GetEffectComment appends; an effect not
// handled here adds no space either.
std::string GetExceedEffectComment(ExceedEffect effect, int32_t pararmeter) {
    switch (effect) {
    case ExceedEffect::HP: return FormatText(651, pararmeter) + " ";
    case ExceedEffect::ATTACK: return FormatText(652, pararmeter) + " ";
    default: return {};
    }
}

// Styles 1 to 7 map to texts 51 to 57. Outside that range the result is empty, which
// GetEffectComment takes as having no style part.
std::string GetExceedStyleWord(StyleType style) {
    const auto value = static_cast<uint32_t>(style);
    if (value < 1 || value > 7) return {};
    return Text(50 + value);
}

// Effects 1 to 8 map to texts 654 to 661; text 653, just before them, is the sentence these words
// are put into.
std::string GetExceedStyleEffectWord(ExceedStyleEffect effect) {
    const auto value = static_cast<uint32_t>(effect);
    if (value < 1 || value > 8) return {};
    return Text(653 + value);
}

std::string GetEffectComment(const ExceedSetting& xml, StyleType styleA, StyleType styleB) {
    std::string text = GetExceedEffectComment(xml.Effect1, xml.EffectParameter1) +
                       GetExceedEffectComment(xml.Effect2, xml.EffectParameter2);
    std::string word;
    if (xml.Style == ExceedStyle::B)
        word = GetExceedStyleWord(styleB);
    else if (xml.Style == ExceedStyle::A)
        word = GetExceedStyleWord(styleA);
    if (word.empty()) return text;
    // Fractions of a percent are cut off, not rounded: 0.125 becomes 12.5 and is shown as 12%.
    const float percent = std::floor(xml.StyleEffectParameter * 100.0f);
    return text +
           FormatText(653, word, GetExceedStyleEffectWord(xml.StyleEffect), Velmo::Text::Format("{0}", percent) + "%");
}

// A LIMIT entry with purchases left wins at once; otherwise MONTH goes before WEEK, WEEK before
// DAY and DAY before NONE. Within one kind the first in the list wins, because level must be lower
// than the kind's own. For NONE, DAY, MONTH in that order the candidate moves through all three
// and MONTH is returned. Null means that no entry can be used.
const ShopItemSetting* GetDrawShop(std::span<const uint32_t> shopIds) {
    const auto& table = GData::Settings().ShopItem;
    if (!table) return nullptr;
    const Velmo::DateTime now = GData::ServerTime();
    const auto& shops = GData::Get<GameCore::ShopSystem::ShopBase::ICharacterShopManagerBase>();
    const ShopItemSetting* candidate = nullptr;
    int level = 0;
    // No record counts as nothing bought, and from RefreshTime on the recorded amount no longer
    // counts. With a LimitAmount of 3, an amount of 3 blocks the entry until that time.
    auto available = [&](const ShopItemSetting& entry) {
        auto record = shops.GetShop(entry.Id);
        return !record || now >= record->RefreshTime || record->Amount < entry.LimitAmount;
    };
    for (uint32_t id : shopIds) {
        const ShopItemSetting* entry = table->Find(id);
        if (!entry) continue;
        switch (entry->LimitType) {
        case ShopLimit::NONE:
            // Level stays 0 here, so a later periodic entry can still replace this one, while the
            // test keeps it from displacing one already chosen.
            if (!candidate) candidate = entry;
            break;
        case ShopLimit::DAY:
            if (level == 0 && available(*entry)) candidate = entry, level = 1;
            break;
        case ShopLimit::WEEK:
            if (level < 2 && available(*entry)) candidate = entry, level = 2;
            break;
        case ShopLimit::MONTH:
            if (level < 3 && available(*entry)) candidate = entry, level = 3;
            break;
        case ShopLimit::LIMIT: {
            // A LIMIT entry with amount 0 is passed over even without a record. The check below
            // ignores RefreshTime, so a used-up entry does not come back with time.
            if (entry->LimitAmount == 0) break;
            auto record = shops.GetShop(entry->Id);
            if (!record || record->Amount < entry->LimitAmount) return entry;
            break;
        }
        default: break;
        }
    }
    return candidate;
}

const ShopItemSetting* GetOneDrawShop(const DrawCardData& data) { return GetDrawShop(data.OneDrawShops.Items()); }
const ShopItemSetting* GetTenDrawShop(const DrawCardData& data) { return GetDrawShop(data.TenDrawShops.Items()); }
const ShopItemSetting* GetExtraOneDrawShop(const DrawCardData& data) {
    return GetDrawShop(data.ExtraOneDrawShops.Items());
}

bool HaveDrawShop(const DrawCardData& data) {
    return GetOneDrawShop(data) || GetTenDrawShop(data) || GetExtraOneDrawShop(data);
}

// True as soon as one of the three chosen entries is paid with an item, can still be bought and is
// covered by the amount held. Entries with another coin type do not count.
bool TicketDrawCanDraw(const DrawCardData& data) {
    const Velmo::DateTime now = GData::ServerTime();
    for (const ShopItemSetting* entry : {GetOneDrawShop(data), GetTenDrawShop(data), GetExtraOneDrawShop(data)}) {
        if (!entry || entry->CoinType != GameCore::ShopSystem::CoinType::ITEM) continue;
        if (GData::Get<GameCore::ShopSystem::ShopBase::ICharacterShopManagerBase>().GetCanBuyAmount(entry, now, 1) == 0)
            continue;
        // For item-priced entries CoinParameter is the id of the item. The amount has to cover one
        // purchase: with a Price of 10, holding 9 is not enough.
        auto item = GData::Get<ItemManager>().GetItem(static_cast<uint32_t>(entry->CoinParameter));
        if (item && item->Amount >= entry->Price) return true;
    }
    return false;
}

}  // namespace HeroExtensions
