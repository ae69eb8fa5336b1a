// The asset set of one scenario as the players read it: pictures and clips by the keys the rows
// name. Filled by the story window's preload; a key it does not hold answers none.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Collections/Dictionary.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Sprite.h"

class DialogLoadInfo {
public:
    template <class K, class V>
    using Table = Velmo::Collections::Dictionary<K, V>;
    using SpritePtr = std::shared_ptr<Velmo::Engine::Sprite>;
    using ClipPtr = std::shared_ptr<Velmo::Engine::AudioClip>;

    Table<std::string, SpritePtr> Backgrounds;
    Table<uint32_t, Table<std::string, SpritePtr>> HeroPics;
    Table<uint32_t, SpritePtr> Items;
    Table<std::string, ClipPtr> Sounds;
    Table<std::string, ClipPtr> Bgms;

    SpritePtr GetBackground(const std::string& path) const { return Get(Backgrounds, path); }
    SpritePtr GetHeroPic(uint32_t heroGroup, const std::string& picName) const {
        const auto* hero = HeroPics.Find(heroGroup);
        return picName.empty() || !hero ? nullptr : Get(*hero, picName);
    }
    SpritePtr GetItem(uint32_t itemId) const { return Get(Items, itemId); }
    ClipPtr GetSound(const std::string& name) const { return name.empty() ? nullptr : Get(Sounds, name); }
    ClipPtr GetBgm(const std::string& name) const { return name.empty() ? nullptr : Get(Bgms, name); }

private:
    template <class K, class V>
    static V Get(const Table<K, V>& table, const K& key) {
        const V* v = table.Find(key);
        return v ? *v : nullptr;
    }
};
