/*
 * Collects what a scenario's rows need and later hands out the loaded assets. AddDialog turns each
 * row into keyed requests, and GetLoadResourceInfos flattens them into one list for the preloader.
 * Once that batch has loaded, ResourceLink walks the same request tables and stores each sprite or
 * clip under the key it was requested with, so the getters find it by the names the rows use.
 * Before ResourceLink the getters answer null. ReleaseResource empties both sides.
 */
#include "story/DialogLoadInfo.h"

#include "app/GData.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/GameSettingContext.h"
#include "heroes/HeroExtensions.h"
#include "story/DialogExtensions.h"

using Type = LoadResourceInfo::ResourceType;
using GameCore::DialogSetting;

namespace {

// An empty path (a name that is no plain token) requests nothing.
template <class K>
void Put(DialogLoadInfo::Table<K, LoadResourceInfo>& table, const K& key, Type type, const std::string& path) {
    if (path.empty()) return;
    table.Set(key, LoadResourceInfo{type, path});
}

template <class K, class V>
V Get(const DialogLoadInfo::Table<K, V>& table, const K& key) {
    // A missing key gives a default V, which for the sprite and clip tables is a null pointer.
    const V* held = table.Find(key);
    return held ? *held : V{};
}

const std::string& Str(const Velmo::String& s) { return Velmo::StrOrEmpty(s); }

}  // namespace

void DialogLoadInfo::AddBackgroundPath(const std::string& path) { Put(BackgroundPaths, path, Type::Sprite, path); }
void DialogLoadInfo::AddHeroPicPath(uint32_t heroGroup, const std::string& path) {
    Put(HeroPicPaths, heroGroup, Type::Sprite, path);
}
void DialogLoadInfo::AddHeroFacePath(uint32_t heroGroup, const std::string& face, const std::string& path) {
    // Checked before the hero's table is made, so an empty path leaves no empty face table behind.
    if (path.empty()) return;
    Table<std::string, LoadResourceInfo>* faces = HeroFacePaths.Find(heroGroup);
    // Set returns the stored table, so the Put below fills the one held in HeroFacePaths and not a
    // copy.
    if (!faces) faces = &HeroFacePaths.Set(heroGroup, {});
    Put(*faces, face, Type::Sprite, path);
}
void DialogLoadInfo::AddItemPath(uint32_t itemId, const std::string& path) {
    Put(ItemPaths, itemId, Type::Sprite, path);
}
void DialogLoadInfo::AddSoundPath(const std::string& soundName, const std::string& path) {
    Put(SoundPaths, soundName, Type::AudioClip, path);
}
void DialogLoadInfo::AddBgmPath(const std::string& name, const std::string& path) {
    Put(BgmPaths, name, Type::AudioClip, path);
}
void DialogLoadInfo::AddVoicePath(const std::string& voicePack, const std::string& voiceName, const std::string& path) {
    // Pack and name are joined because two packs may use the same voice name: "a" and "b" become
    // "a/b". GetVoice has to build its key the same way.
    Put(VoicePaths, voicePack + "/" + voiceName, Type::AudioClip, path);
}

void DialogLoadInfo::AddDialog(const DialogSetting& row) {
    if (DialogExtensions::HasBackground(row)) AddBackgroundPath(DialogExtensions::BGPath(row));
    const auto& books = GData::Settings().HeroBook;
    // HeroPicId 0, or an id absent from the hero book, requests no body or face; the rest of the
    // row is still collected.
    const auto* book = row.HeroPicId != 0 && books ? books->Find(row.HeroPicId) : nullptr;
    if (book) {
        if (book->HaveBody()) AddHeroPicPath(row.HeroPicId, HeroExtensions::GetBodyPath(*book));
        // The default face is requested even when the row names another, which gives
        // DialogHeroFirstDebut its fallback "01".
        if (book->HaveDefaultFace()) AddHeroFacePath(row.HeroPicId, "01", HeroExtensions::GetFacePath(*book, "01"));
        if (!Str(row.HeroFaceId).empty())
            AddHeroFacePath(row.HeroPicId, Str(row.HeroFaceId), HeroExtensions::GetFacePath(*book, Str(row.HeroFaceId)));
    }
    if (row.ItemId != 0) AddItemPath(row.ItemId, DialogExtensions::ItemPath(row.ItemId));
    if (!Str(row.BGM).empty()) AddBgmPath(Str(row.BGM), DialogExtensions::BgmPath(Str(row.BGM)));
    for (const Velmo::String* sound :
         {&row.HeroDebutSound, &row.HeroExitSound, &row.SceneInSound, &row.SceneOutSound, &row.SceneRepeatSound}) {
        const std::string& name = Str(*sound);
        // Comparing addresses tells which field is being looked at: the name "0" is skipped for
        // SceneRepeatSound, while in the other four fields it would be requested like any name.
        if (name.empty() || (sound == &row.SceneRepeatSound && name == "0")) continue;
        AddSoundPath(name, DialogExtensions::SoundPath(name));
    }
    if (!Str(row.VoicePack).empty() && !Str(row.Voice).empty())
        AddVoicePath(Str(row.VoicePack), Str(row.Voice), DialogExtensions::VoicePath(row));
}

std::vector<LoadResourceInfo> DialogLoadInfo::GetLoadResourceInfos() const {
    std::vector<LoadResourceInfo> list;
    // A generic lambda, since the tables have different key types; the key is dropped and the
    // request copied.
    const auto add = [&list](const auto& table) {
        for (const auto& [key, info] : table) list.push_back(info);
    };
    add(BackgroundPaths);
    add(HeroPicPaths);
    for (const auto& [group, faces] : HeroFacePaths) add(faces);
    add(ItemPaths);
    add(SoundPaths);
    add(VoicePaths);
    add(BgmPaths);
    return list;
}

// Without a loader every requested key is still stored, but with a null asset, so callers see the
// same answer as for an unknown key.
void DialogLoadInfo::ResourceLink() {
    LoadResourceManager* loader = GData::LoadResource();
    const auto sprite = [loader](const LoadResourceInfo& info) {
        return loader ? loader->GetSprite(info.Path) : SpritePtr{};
    };
    const auto clip = [loader](const LoadResourceInfo& info) {
        return loader ? loader->GetAudioClip(info.Path) : ClipPtr{};
    };
    // Body and faces of a hero share one inner table. Whichever is linked first creates it, so a
    // hero with faces but no body works too.
    const auto pics = [this](uint32_t group) -> Table<std::string, SpritePtr>& {
        Table<std::string, SpritePtr>* held = HeroPics.Find(group);
        return held ? *held : HeroPics.Set(group, {});
    };
    for (const auto& [path, info] : BackgroundPaths) Backgrounds.Set(path, sprite(info));
    // The decimal group number is the body's name: the body of hero 12 is fetched with
    // GetHeroPic(12, "12"), and its default face with GetHeroPic(12, "01").
    for (const auto& [group, info] : HeroPicPaths) pics(group).Set(std::to_string(group), sprite(info));
    for (const auto& [group, faces] : HeroFacePaths)
        for (const auto& [face, info] : faces) pics(group).Set(face, sprite(info));
    for (const auto& [id, info] : ItemPaths) Items.Set(id, sprite(info));
    for (const auto& [name, info] : SoundPaths) Sounds.Set(name, clip(info));
    for (const auto& [name, info] : VoicePaths) Voices.Set(name, clip(info));
    for (const auto& [name, info] : BgmPaths) Bgms.Set(name, clip(info));
}

DialogLoadInfo::SpritePtr DialogLoadInfo::GetBackground(const std::string& backgroundName) const {
    return Get(Backgrounds, backgroundName);
}

DialogLoadInfo::SpritePtr DialogLoadInfo::GetHeroPic(uint32_t heroGroup, const std::string& picName) const {
    if (picName.empty()) return nullptr;
    const auto* pics = HeroPics.Find(heroGroup);
    // A hero without any linked picture has no inner table, so that is checked before the name is
    // looked up.
    return pics ? Get(*pics, picName) : nullptr;
}

DialogLoadInfo::SpritePtr DialogLoadInfo::GetItem(uint32_t itemId) const { return Get(Items, itemId); }

DialogLoadInfo::ClipPtr DialogLoadInfo::GetSound(const std::string& soundName) const {
    return soundName.empty() ? nullptr : Get(Sounds, soundName);
}

DialogLoadInfo::ClipPtr DialogLoadInfo::GetBgm(const std::string& bgmName) const {
    return bgmName.empty() ? nullptr : Get(Bgms, bgmName);
}

DialogLoadInfo::ClipPtr DialogLoadInfo::GetVoice(const std::string& voicePack, const std::string& voiceName) const {
    if (voicePack.empty() || voiceName.empty()) return nullptr;
    return Get(Voices, voicePack + "/" + voiceName);
}

void DialogLoadInfo::ReleaseResource() {
    // These four share one table type and fit in a single list; the others differ in key or value
    // type and are cleared one by one.
    for (auto* table : {&BackgroundPaths, &SoundPaths, &BgmPaths, &VoicePaths}) table->Clear();
    HeroPicPaths.Clear();
    HeroFacePaths.Clear();
    ItemPaths.Clear();
    Backgrounds.Clear();
    HeroPics.Clear();
    Items.Clear();
    Sounds.Clear();
    Voices.Clear();
    Bgms.Clear();
    // Comes last, when the tables above no longer hold their shared pointers to the batch's
    // assets.
    if (LoadResourceManager* loader = GData::LoadResource()) loader->ReleaseResource();
}
