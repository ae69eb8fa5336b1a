/*
 * Keeps pairs of tables under the same keys, one with load requests and one with the loaded
 * assets. The Add methods fill the request side from the battle model and the game data, and
 * GetLoadResourceInfos flattens it into one list for the preloader. Once that has loaded,
 * ResourceLink looks up each path and fills the asset side, which the getters read; before that
 * they find no assets. A request added after linking needs another load and link. Units reach
 * their art through a set shared by their sub-group, and ReleaseResource empties both sides.
 */
#include "battle/BattleLoadInfo.h"

#include <string_view>

#include "app/GData.h"
#include "core/Loggers/Logger.h"
#include "core/Serialization/Array.h"
#include "core/Utilities/Probability.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"
#include "gamecore/StageSystem/BattleBackgroundSetting.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "gamecore/battle/Model/BattleUnit.h"
#include "heroes/HeroExtensions.h"
#include "ui/Items/ItemKit.h"

using namespace GameCore;
using namespace GameCore::BattleSystem::Model;
using Velmo::Loggers::Logger;
using Type = LoadResourceInfo::ResourceType;

namespace {

// Folder names are appended to this directly, so any separator between them has to be part of the
// path itself.
const std::string& Root() { return GData::AssetBundlePath; }

LoadResourceInfo Request(Type type, std::string path) { return LoadResourceInfo{type, std::move(path)}; }

const HeroSystem::HeroBookSetting* HeroBook(const GameSettingContext& context, uint32_t subGroupId) {
    return context.HeroBook ? context.HeroBook->Find(subGroupId) : nullptr;
}

// The voice rows of a hero group for one use, in table order.
std::vector<const HeroSystem::VoiceSetting*> VoicesOf(const GameSettingContext& context, uint32_t subGroupId,
                                                      HeroSystem::VoiceUse use) {
    // The pointers borrow from the voice table, which keeps the rows alive. A missing table or
    // group gives an empty list.
    std::vector<const HeroSystem::VoiceSetting*> out;
    if (!context.Voice) return out;
    if (const auto* rows = context.Voice->Find(subGroupId))
        for (const auto& row : *rows)
            if (row && row->Use == use) out.push_back(row.get());
    return out;
}

// Declared without a body on purpose of the type system: only the asset types specialized below
// can be linked, and any other type fails the build instead of returning a wrong asset.
template <class Asset>
std::shared_ptr<Asset> Loaded(const LoadResourceManager& loader, const LoadResourceInfo& info);
template <>
std::shared_ptr<Velmo::Engine::Sprite> Loaded(const LoadResourceManager& loader, const LoadResourceInfo& info) {
    return loader.GetSprite(info.Path);
}
template <>
std::shared_ptr<Velmo::Engine::AudioClip> Loaded(const LoadResourceManager& loader, const LoadResourceInfo& info) {
    return loader.GetAudioClip(info.Path);
}
template <>
std::shared_ptr<Velmo::Engine::Prefab> Loaded(const LoadResourceManager& loader, const LoadResourceInfo& info) {
    return loader.GetGameObject(info.Path);
}
template <>
std::shared_ptr<Velmo::Engine::SpriteAtlas> Loaded(const LoadResourceManager& loader, const LoadResourceInfo& info) {
    return loader.GetSpriteAtlas(info.Path);
}

// An absent request or an empty path gives null without asking the loader. The inner call passes a
// plain request, so it picks a specialization above and not this overload again.
template <class Asset>
std::shared_ptr<Asset> Loaded(const LoadResourceManager& loader, const std::optional<LoadResourceInfo>& info) {
    return info && !info->Path.empty() ? Loaded<Asset>(loader, *info) : nullptr;
}

// The asset type is deduced from the target table, so the table a caller passes decides which
// loader lookup runs. The Hash pack accepts dictionaries with the default hash as well as a custom
// one.
template <class Key, class Asset, class... Hash>
void LinkAll(const LoadResourceManager& loader,
             const Velmo::Collections::Dictionary<Key, LoadResourceInfo, Hash...>& paths,
             Velmo::Collections::Dictionary<Key, std::shared_ptr<Asset>, Hash...>& assets) {
    for (const auto& [key, info] : paths) assets.Set(key, Loaded<Asset>(loader, info));
}

// Returns the stored pointer by value, so the caller shares ownership and the asset outlives a
// later clearing of the table. A key that is missing and a key whose asset is null look the same
// to the caller.
template <class Map, class Key>
auto FindValue(const Map& map, const Key& key) -> std::remove_cvref_t<decltype(*map.Find(key))> {
    const auto* found = map.Find(key);
    return found ? *found : nullptr;
}

template <class Map>
void AppendAll(const Map& map, std::vector<LoadResourceInfo>& out) {
    for (const auto& [key, info] : map) out.push_back(info);
}

}  // namespace

// On false the callers skip just that asset and go on with the rest. They sort out or replace
// empty names beforehand, so a row that simply has no asset does not end up in the log.
bool BattleAssetName(const std::string& name, const std::string& row) {
    if (ItemKit::IsNameToken(name)) return true;
    Logger::Instance().Warning("Battle asset name '{0}' of {1} is not a plain name; nothing is loaded for it.", name,
                               row);
    return false;
}

// ---- VoiceLoadInfo ----------------------------------------------------------------------------

VoiceLoadInfo::VoiceLoadInfo(const HeroSystem::VoiceSetting* setting) {
    if (!setting) return;
    // Sound and face are independent: an empty path leaves only its own request unset, so a line
    // may have one without the other.
    if (std::string path = HeroExtensions::VoicePath(*setting); !path.empty())
        VoicePath = Request(Type::AudioClip, std::move(path));
    if (std::string path = HeroExtensions::FacePath(*setting); !path.empty())
        FacePath = Request(Type::Sprite, std::move(path));
}

// ---- BattleLoadUnit ---------------------------------------------------------------------------

BattleLoadUnit::BattleLoadUnit(const GameSettingContext& context, uint32_t subGroupId)
    : m_Context(&context), m_SubGroupId(subGroupId) {
    const std::string g = std::to_string(subGroupId);
    const std::string picFolder = HeroExtensions::GetPicFolder(subGroupId);
    // Without a book row the body, faces and skill pictures are left out, while the voices and the
    // SD atlas are still requested.
    const auto* book = HeroBook(context, subGroupId);
    if (book) {
        if (book->HaveBody()) HeroBodyPath = Request(Type::Sprite, HeroExtensions::GetBodyPath(subGroupId));
        // The name is both the key and the file name: "01" becomes "01.png" in the picture folder
        // and is later fetched as "01".
        if (book->HaveDefaultFace())
            for (const auto& name : NeedLoadFaces)
                HeroFacePaths.Set(name, Request(Type::Sprite, picFolder + name + ".png"));
    }
    // Each listed use gets an entry even when no row matches, so an empty list here means that the
    // group has no such voice.
    for (VoiceUse use : NeedLoadVoiceUses) {
        std::vector<VoiceLoadInfoPtr> entries;
        for (const auto* row : VoicesOf(context, subGroupId, use))
            entries.push_back(std::make_shared<VoiceLoadInfo>(row));
        Voices.Set(use, std::move(entries));
    }
    if (book) {
        const std::string skillFolder = HeroExtensions::GetSkillFolder(subGroupId);
        if (book->HaveSetin()) SkillSetinPath = Request(Type::Sprite, skillFolder + "setin.png");
        if (book->HaveLink()) LinkSetinPath = Request(Type::Sprite, skillFolder + "link.png");
    }
    // Not tied to a flag of the book. For group 101 the file is 101.spriteatlas in the group's SD
    // folder.
    SDAtlasPath = Request(Type::SpriteAtlas,
                          HeroExtensions::GetSDPath(subGroupId) + "/" + g + BattleLoadInfo::SpriteAtlasExtension);
}

// The list is a copy, but its entries are shared with this set, so assets linked later show up in
// them too.
std::vector<VoiceLoadInfoPtr> BattleLoadUnit::GetVoices(VoiceUse use) const {
    const auto* entries = Voices.Find(use);
    return entries ? *entries : std::vector<VoiceLoadInfoPtr>{};
}

VoiceLoadInfoPtr BattleLoadUnit::GetVoice(VoiceUse use) const {
    const auto* entries = Voices.Find(use);
    if (!entries || entries->empty()) return nullptr;
    // A single entry is returned without drawing, which leaves the shared generator's sequence
    // untouched.
    if (entries->size() == 1) return entries->front();
    // The draw is used directly as an index, so it must lie from 0 to size - 1: with three
    // entries, 0, 1 or 2.
    const int32_t index = Velmo::Utilities::Probability::GetRandomInt(static_cast<int32_t>(entries->size()));
    return (*entries)[static_cast<size_t>(index)];
}

std::shared_ptr<Velmo::Engine::Sprite> BattleLoadUnit::GetHeroFace(const std::string& name) const {
    return FindValue(HeroFaces, name);
}

std::shared_ptr<Velmo::Engine::Sprite> BattleLoadUnit::GetSkillWord(const std::string& name) const {
    return FindValue(SkillWords, name);
}

void BattleLoadUnit::AddSkillWordPath(uint32_t subGroupId, const std::string& skillName) {
    const auto* book = HeroBook(*m_Context, subGroupId);
    if (!book || !book->HaveSetinWord()) return;
    // The replaced word is also the key, so a banner without a name of its own has to be fetched
    // as "skill" and not as an empty string.
    const std::string word = skillName.empty() ? "skill" : skillName;
    if (!BattleAssetName(word, "ultimate name banner of hero group " + std::to_string(subGroupId))) return;
    SkillWordPaths.Set(word, Request(Type::Sprite, HeroExtensions::GetSkillFolder(subGroupId) + word + ".png"));
}

// Repeats are not filtered here: two voice lines with the same face put that face's request into
// the list twice.
void BattleLoadUnit::AppendLoadResourceInfos(std::vector<LoadResourceInfo>& out) const {
    if (HeroBodyPath) out.push_back(*HeroBodyPath);
    AppendAll(HeroFacePaths, out);
    for (const auto& [use, entries] : Voices)
        for (const auto& entry : entries) {
            if (!entry) continue;
            if (entry->VoicePath) out.push_back(*entry->VoicePath);
            if (entry->FacePath) out.push_back(*entry->FacePath);
        }
    AppendAll(SkillWordPaths, out);
    if (SkillSetinPath) out.push_back(*SkillSetinPath);
    if (LinkSetinPath) out.push_back(*LinkSetinPath);
    if (SDAtlasPath) out.push_back(*SDAtlasPath);
}

// Asset fields without a request become null. The voice assets are written into the shared
// entries, so whoever already holds an entry sees them as well.
void BattleLoadUnit::ResourceLink(const LoadResourceManager& loader) {
    using namespace Velmo::Engine;
    HeroBody = Loaded<Sprite>(loader, HeroBodyPath);
    LinkAll(loader, HeroFacePaths, HeroFaces);
    for (const auto& [use, entries] : Voices)
        for (const auto& entry : entries) {
            if (!entry) continue;
            entry->Voice = Loaded<AudioClip>(loader, entry->VoicePath);
            entry->Face = Loaded<Sprite>(loader, entry->FacePath);
        }
    LinkAll(loader, SkillWordPaths, SkillWords);
    SkillSetin = Loaded<Sprite>(loader, SkillSetinPath);
    LinkSetin = Loaded<Sprite>(loader, LinkSetinPath);
    SDAtlas = Loaded<SpriteAtlas>(loader, SDAtlasPath);
}

// Drops the requests along with the assets, so linking this set again would find nothing to link.
// An asset is freed only when its last holder lets go, which may be the loader or a screen still
// showing it.
void BattleLoadUnit::ReleaseResource() {
    HeroBodyPath.reset();
    HeroBody.reset();
    SkillSetinPath.reset();
    SkillSetin.reset();
    LinkSetinPath.reset();
    LinkSetin.reset();
    SDAtlasPath.reset();
    SDAtlas.reset();
    HeroFacePaths.Clear();
    HeroFaces.Clear();
    SkillWordPaths.Clear();
    SkillWords.Clear();
    Voices.Clear();
}

// ---- BattleLoadInfo ---------------------------------------------------------------------------

BattleLoadInfo::BattleLoadInfo() : m_Context(&GData::Settings()) {}

// The settings are borrowed and also handed to each unit set, so they must outlive this object and
// those sets.
BattleLoadInfo::BattleLoadInfo(const GameSettingContext& context) : m_Context(&context) {}

// Adds to what is already there without clearing first. The units are only read during the call:
// their ids and shared art sets are kept, not the pointers.
void BattleLoadInfo::AddBattle(const BattleModel& model) {
    AddBackground(model.BackgroundId());
    AddBGM(model.AllBGM());
    for (const BattleHero* hero : model.AllHeros()) AddUnit(hero);
    for (const auto& wave : model.MonsterWaves)
        for (const auto& monster : wave.Monsters) AddUnit(monster.get());
}

void BattleLoadInfo::AddBackground(uint32_t backgroundId) {
    const auto* row = m_Context->BattleBackground ? m_Context->BattleBackground->Find(backgroundId) : nullptr;
    if (!row) return;
    const std::string folder = Root() + "BattleBackground/" + std::to_string(backgroundId) + "/";
    // Only layers flagged in the row are requested. The key is the bare layer name, so background
    // 3 with a floor stores BattleBackground/3/floor.png under "floor", and a second background
    // would take over the layers both have.
    const std::pair<bool, const char*> layers[] = {
        {row->HaveBack01(), Back01Path}, {row->HaveBack02(), Back02Path},         {row->HaveMid(), MidPath},
        {row->HaveFloor(), FloorPath},   {row->HaveFrontRight(), FrontRightPath}, {row->HaveFrontLeft(), FrontLeftPath},
    };
    for (const auto& [have, layer] : layers)
        if (have) BackgroundPaths.Set(layer, Request(Type::Sprite, folder + layer + ".png"));
}

void BattleLoadInfo::AddBGM(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        // The empty test comes first so that an unset track is passed over without a log line. A
        // track named twice ends up under one key.
        if (name.empty() || !BattleAssetName(name, "battle music")) continue;
        BGMPaths.Set(name, Request(Type::AudioClip, Root() + "BGM/" + name + ".mp3"));
    }
}

void BattleLoadInfo::AddUnit(const BattleUnit* unit) {
    // Sub-group 0 means no art. Leaving here also skips the unit's skills and styles, and a later
    // lookup by its id finds no set.
    if (!unit || unit->SubGroupId() == 0) return;
    const uint32_t g = unit->SubGroupId();
    // Two monsters of group 12 share one set: the first creates it, the second finds it, and Units
    // then holds two ids that point to the same object.
    BattleLoadUnitPtr set = FindValue(BattleLoadUnits, g);
    if (!set) {
        set = std::make_shared<BattleLoadUnit>(*m_Context, g);
        BattleLoadUnits.Set(g, set);
    }
    Units.Set(unit->UniqueId(), set);

    // Runs for every unit, even when its set already existed, because units of one group may carry
    // different skills.
    for (const auto& skill : unit->GetAllSkills()) {
        if (!skill) continue;
        const uint32_t id = skill->Id();
        const std::string row = "skill " + std::to_string(id);
        // Keyed by skill id, so a skill that several units carry is requested once. The key test
        // comes first and spares the name check for skills already stored.
        if (!TimeLineSkillPaths.ContainsKey(id) && !skill->SkillPic().empty() && BattleAssetName(skill->SkillPic(), row))
            TimeLineSkillPaths.Set(id,
                                   Request(Type::GameObject, Root() + "Skill/" + skill->SkillPic() + PrefabExtension));
        if (!RecoverEffectPaths.ContainsKey(id) && !skill->RecoverPic().empty() &&
            BattleAssetName(skill->RecoverPic(), row))
            RecoverEffectPaths.Set(
                id, Request(Type::GameObject, Root() + "RecoverEffect/" + skill->RecoverPic() + PrefabExtension));
        // The banner belongs to the group's art, so it goes into the shared set and not into the
        // per-skill tables.
        if (skill->SkillType() == BattleSystem::SkillTypeEnum::UPANISHADS)
            set->AddSkillWordPath(g, skill->UpanishadsNamePic());
    }

    // Only heroes have styles. Both are prepared, because the effect must be at hand whichever
    // style the hero changes to.
    if (const BattleHero* hero = AsHero(unit))
        for (const BattleSystem::BattleStyleSetting* style : {hero->StyleA(), hero->StyleB()}) {
            if (!style) continue;
            const std::string& effect = Velmo::StrOrEmpty(style->EffectPath);
            // Keyed by effect name and not by style id, so styles that use the same effect share
            // one request.
            if (effect.empty() || ChangeStyleEffectPaths.ContainsKey(effect)) continue;
            if (!BattleAssetName(effect, "battle style " + std::to_string(style->Id))) continue;
            ChangeStyleEffectPaths.Set(effect, Request(Type::GameObject, Root() + "Skill/" + effect + PrefabExtension));
        }
}

// The list is a snapshot of copies: requests added afterwards are missing from it until it is
// built again.
std::vector<LoadResourceInfo> BattleLoadInfo::GetLoadResourceInfos() const {
    std::vector<LoadResourceInfo> out;
    for (const auto& [g, set] : BattleLoadUnits)
        if (set) set->AppendLoadResourceInfos(out);
    AppendAll(BackgroundPaths, out);
    AppendAll(BGMPaths, out);
    AppendAll(TimeLineSkillPaths, out);
    AppendAll(RecoverEffectPaths, out);
    AppendAll(ChangeStyleEffectPaths, out);
    return out;
}

void BattleLoadInfo::ResourceLink() {
    // Without a preloader the asset tables stay as they are.
    if (const LoadResourceManager* loader = GData::LoadResource()) ResourceLink(*loader);
}

// Call it once the preloader has finished, since it only looks assets up and loads nothing.
// Walking the sub-group table is enough, because Units refers to the same sets.
void BattleLoadInfo::ResourceLink(const LoadResourceManager& loader) {
    for (const auto& [g, set] : BattleLoadUnits)
        if (set) set->ResourceLink(loader);
    LinkAll(loader, BackgroundPaths, Backgrounds);
    LinkAll(loader, BGMPaths, BGMs);
    LinkAll(loader, TimeLineSkillPaths, TimeLineSkills);
    LinkAll(loader, RecoverEffectPaths, RecoverEffects);
    LinkAll(loader, ChangeStyleEffectPaths, ChangeStyleEffects);
}

// The name is one of the layer constants, such as "back01", and not a path.
std::shared_ptr<Velmo::Engine::Sprite> BattleLoadInfo::GetBackground(const std::string& name) const {
    return FindValue(Backgrounds, name);
}

std::shared_ptr<Velmo::Engine::AudioClip> BattleLoadInfo::GetBGM(const std::string& name) const {
    return FindValue(BGMs, name);
}

// Null for an id that was never added or whose unit has no sub-group. The unit getters built on
// this pass that on as null or an empty list.
BattleLoadUnitPtr BattleLoadInfo::GetUnit(const Velmo::Guid& uniqueId) const { return FindValue(Units, uniqueId); }

std::vector<VoiceLoadInfoPtr> BattleLoadInfo::GetVoices(const Velmo::Guid& uniqueId, HeroSystem::VoiceUse use) const {
    const auto set = GetUnit(uniqueId);
    return set ? set->GetVoices(use) : std::vector<VoiceLoadInfoPtr>{};
}

VoiceLoadInfoPtr BattleLoadInfo::GetVoice(const Velmo::Guid& uniqueId, HeroSystem::VoiceUse use) const {
    const auto set = GetUnit(uniqueId);
    return set ? set->GetVoice(use) : nullptr;
}

std::shared_ptr<Velmo::Engine::SpriteAtlas> BattleLoadInfo::GetSDAtlas(const Velmo::Guid& uniqueId) const {
    const auto set = GetUnit(uniqueId);
    return set ? set->SDAtlas : nullptr;
}

std::shared_ptr<Velmo::Engine::Prefab> BattleLoadInfo::GetTimeLineSkill(uint32_t skillId) const {
    return FindValue(TimeLineSkills, skillId);
}

std::shared_ptr<Velmo::Engine::Prefab> BattleLoadInfo::GetRecoverEffect(uint32_t skillId) const {
    return FindValue(RecoverEffects, skillId);
}

// The name is the effect path from the style's row, the same string AddUnit used as key.
std::shared_ptr<Velmo::Engine::Prefab> BattleLoadInfo::GetChangeStyleEffect(const std::string& name) const {
    return FindValue(ChangeStyleEffects, name);
}

std::shared_ptr<Velmo::Engine::Sprite> BattleLoadInfo::GetUnitBody(const Velmo::Guid& uniqueId) const {
    const auto set = GetUnit(uniqueId);
    return set ? set->HeroBody : nullptr;
}

// Only faces listed in NeedLoadFaces are ever requested, so with the present list any name but
// "01" gives null.
std::shared_ptr<Velmo::Engine::Sprite> BattleLoadInfo::GetUnitFace(const Velmo::Guid& uniqueId,
                                                                   const std::string& faceName) const {
    const auto set = GetUnit(uniqueId);
    return set ? set->GetHeroFace(faceName) : nullptr;
}

std::shared_ptr<Velmo::Engine::Sprite> BattleLoadInfo::GetLinkSetin(const Velmo::Guid& uniqueId) const {
    const auto set = GetUnit(uniqueId);
    return set ? set->LinkSetin : nullptr;
}

void BattleLoadInfo::ReleaseResource() { ReleaseResource(GData::LoadResource()); }

// The sets are emptied one by one before the tables, because someone may still hold a set from
// GetUnit, and clearing the tables alone would leave its assets referenced. The loader comes last,
// after this object has let go of its own references; with a null loader only this object is
// emptied. The settings pointer stays, so a new battle can be added afterwards.
void BattleLoadInfo::ReleaseResource(LoadResourceManager* loader) {
    for (const auto& [g, set] : BattleLoadUnits)
        if (set) set->ReleaseResource();
    BattleLoadUnits.Clear();
    Units.Clear();
    BackgroundPaths.Clear();
    Backgrounds.Clear();
    BGMPaths.Clear();
    BGMs.Clear();
    TimeLineSkillPaths.Clear();
    TimeLineSkills.Clear();
    RecoverEffectPaths.Clear();
    RecoverEffects.Clear();
    ChangeStyleEffectPaths.Clear();
    ChangeStyleEffects.Clear();
    if (loader) loader->ReleaseResource();
}
