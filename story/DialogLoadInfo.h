// The asset set of one scenario: the load request of every picture and sound its rows need, keyed
// the way the players ask for them, and once the shared preloader's batch has ended, the loaded
// assets under the same keys. A key is requested once however many rows use it. Owned by the
// story window and shared with everything it shows; every lookup answers none for what it lacks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Assets/LoadResourceManager.h"
#include "core/Collections/Dictionary.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Sprite.h"

namespace GameCore {
class DialogSetting;
}

class DialogLoadInfo {
public:
    template <class K, class V>
    using Table = Velmo::Collections::Dictionary<K, V>;
    using SpritePtr = std::shared_ptr<Velmo::Engine::Sprite>;
    using ClipPtr = std::shared_ptr<Velmo::Engine::AudioClip>;

    Table<std::string, LoadResourceInfo> BackgroundPaths;
    Table<uint32_t, LoadResourceInfo> HeroPicPaths;
    Table<uint32_t, Table<std::string, LoadResourceInfo>> HeroFacePaths;
    Table<uint32_t, LoadResourceInfo> ItemPaths;
    Table<std::string, LoadResourceInfo> SoundPaths;
    Table<std::string, LoadResourceInfo> BgmPaths;
    Table<std::string, LoadResourceInfo> VoicePaths;

    Table<std::string, SpritePtr> Backgrounds;
    // Per hero group: the body under the group in decimal, each face under its name.
    Table<uint32_t, Table<std::string, SpritePtr>> HeroPics;
    Table<uint32_t, SpritePtr> Items;
    Table<std::string, ClipPtr> Sounds;
    Table<std::string, ClipPtr> Voices;
    Table<std::string, ClipPtr> Bgms;

    void AddBackgroundPath(const std::string& path);
    void AddHeroPicPath(uint32_t heroGroup, const std::string& path);
    void AddHeroFacePath(uint32_t heroGroup, const std::string& face, const std::string& path);
    void AddItemPath(uint32_t itemId, const std::string& path);
    void AddSoundPath(const std::string& soundName, const std::string& path);
    void AddBgmPath(const std::string& name, const std::string& path);
    void AddVoicePath(const std::string& voicePack, const std::string& voiceName, const std::string& path);

    // Every request of one row, in the fixed order: background, body, default face, the row's
    // face, prop, music, the five sounds, voice.
    void AddDialog(const GameCore::DialogSetting& row);

    // Backgrounds, bodies, faces (hero by hero), props, sounds, voices, music; each group in the
    // order its keys were first added.
    std::vector<LoadResourceInfo> GetLoadResourceInfos() const;
    // Fills the loaded tables from the shared preloader's batch.
    void ResourceLink();

    SpritePtr GetBackground(const std::string& backgroundName) const;
    SpritePtr GetHeroPic(uint32_t heroGroup, const std::string& picName) const;
    SpritePtr GetItem(uint32_t itemId) const;
    ClipPtr GetSound(const std::string& soundName) const;
    ClipPtr GetBgm(const std::string& bgmName) const;
    ClipPtr GetVoice(const std::string& voicePack, const std::string& voiceName) const;

    // Empties every table, then lets the shared preloader release its batch.
    void ReleaseResource();
};
