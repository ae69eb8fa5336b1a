/*
 * Builds sprite atlases of two kinds: fixed ones made from a list of names, and table-backed ones
 * that answer through a callback whether the loaded game data gives a name. Factories turn what
 * they are asked for into a text key, and one process-wide map hands back the atlas already made
 * for that key. A table-backed atlas reads the tables when a sprite is asked about, not when it is
 * built: a collecting function fills a list, which is kept as a set until TablesLoaded moves a
 * shared counter or the settings object changes.
 */
#include "ui/Atlases/Atlases.h"

#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "ui/UIHost.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>

using namespace Velmo::Engine;

namespace Atlases {

namespace {

// The atlases made so far, by what they were made from: one per name and contents.
AtlasPtr Shared(std::string key, const std::function<AtlasPtr()>& make) {
    // The lock stays held while make() runs, so two threads asking for one key cannot build it
    // twice. For the same reason make must not call back into Shared: the mutex is not recursive.
    static std::mutex mutex;
    // The map holds owning pointers and drops none, so an atlas lives on after the last window
    // using it has gone.
    static std::map<std::string, AtlasPtr, std::less<>> made;
    std::lock_guard lock(mutex);
    auto it = made.find(key);
    if (it == made.end()) it = made.emplace(std::move(key), make()).first;
    return it->second;
}

// A key of the parts an atlas is made from; each part ends in a byte no name holds.
std::string Key(std::initializer_list<std::string_view> parts, const std::vector<std::string>& list, Vector2 size) {
    std::string key;
    // The end bytes keep neighbouring parts apart: without them "ab","c" and "a","bc" would give
    // one key. Named("A", {"x"}, {40, 20}) gets "named", 1f, "A", 1f, "x", 1e,
    // "40.000000x20.000000".
    for (std::string_view part : parts) key.append(part).push_back('\x1f');
    for (const std::string& name : list) key.append(name).push_back('\x1e');
    key.append(std::to_string(size.x)).push_back('x');
    key.append(std::to_string(size.y));
    return key;
}

}  // namespace

AtlasPtr Named(std::string name, std::vector<std::string> sprites, Vector2 cellSize) {
    // The key is made first because the lambda below moves `name` away. The lambda may capture by
    // reference since Shared runs it before returning, or not at all when the atlas exists.
    std::string key = Key({"named", name}, sprites, cellSize);
    return Shared(std::move(key), [&] {
        std::vector<std::shared_ptr<Sprite>> list;
        list.reserve(sprites.size());
        for (const auto& s : sprites) list.push_back(Sprite::Placeholder(s, cellSize));
        return std::make_shared<SpriteAtlas>(std::move(name), std::move(list));
    });
}

namespace {

// Counts loads of the game data. Its value has no meaning beyond being different from the one a
// TableNames stored at its last collection.
std::atomic<std::uint64_t> g_TablesGeneration{0};

// The names one atlas's tables give, collected once per load of the game data.
class TableNames {
public:
    explicit TableNames(Collect collect) : m_Collect(std::move(collect)) {}

    // Whether the tables give `sprite`; none while there are no tables to tell.
    std::optional<bool> Holds(std::string_view sprite) {
        UIHost* host = UIHost::Current();
        const GameCore::GameSettingContext* settings = host ? host->Settings() : nullptr;
        // No answer differs from false here: the caller treats nullopt as "cannot tell yet" and
        // accepts the name.
        if (!settings) return std::nullopt;
        // Read before collecting, so a load announced in the middle of a collection leaves an
        // older number stored and the next call collects again.
        const std::uint64_t generation = g_TablesGeneration.load();
        std::lock_guard lock(m_Mutex);
        // The pointer alone would miss tables reloaded into the same settings object, which the
        // generation catches. An empty set is collected again on every call, so tables filled
        // without a TablesLoaded call are still noticed.
        if (settings != m_Settings || generation != m_Generation || m_Names.empty()) {
            std::vector<std::string> names;
            m_Collect(*settings, names);
            // The set drops duplicates, so collecting functions may add one name many times. Its
            // transparent comparison lets a string_view be looked up without making a string.
            m_Names = std::set<std::string, std::less<>>(std::make_move_iterator(names.begin()),
                                                         std::make_move_iterator(names.end()));
            m_Settings = settings;
            m_Generation = generation;
        }
        // Tables that give no name at all have not been loaded yet.
        if (m_Names.empty()) return std::nullopt;
        return m_Names.contains(sprite);
    }

private:
    Collect m_Collect;
    std::mutex m_Mutex;
    const GameCore::GameSettingContext* m_Settings = nullptr;
    std::uint64_t m_Generation = 0;
    std::set<std::string, std::less<>> m_Names;
};

}  // namespace

// Touches no atlas itself; each one sees the new number at its next table lookup.
void TablesLoaded() { ++g_TablesGeneration; }

namespace {

AtlasPtr MakeFromTables(std::string name, Collect collect, std::vector<std::string> extra, Vector2 cellSize) {
    // TableNames holds a mutex and cannot be copied. Keeping it behind a shared_ptr leaves the
    // lambda copyable, and its copies share one collected set.
    auto names = std::make_shared<TableNames>(std::move(collect));
    auto atlas = std::make_shared<SpriteAtlas>(
        std::move(name), [names = std::move(names), extra = std::move(extra)](std::string_view sprite) {
            // Fixed names come first and so hold even with no tables loaded. An empty sprite name
            // is refused unless `extra` lists it, even if a table row gave one.
            if (std::find(extra.begin(), extra.end(), sprite) != extra.end()) return true;
            if (sprite.empty()) return false;
            // Before the tables load the atlas cannot tell a name it lacks: it is no gap, and the
            // name's placeholder stands until the tables say otherwise.
            return names->Holds(sprite).value_or(true);
        });
    atlas->setPlaceholderSize(cellSize);
    return atlas;
}

using CollectFunction = void (*)(const GameCore::GameSettingContext&, std::vector<std::string>&);

// The number is good for telling functions apart within one run, not for storing.
std::string Address(const void* p) { return std::to_string(reinterpret_cast<std::uintptr_t>(p)); }

}  // namespace

AtlasPtr FromTables(std::string name, Collect collect, std::vector<std::string> extra, Vector2 cellSize) {
    // target() gives a pointer only when `collect` wraps exactly this function-pointer type.
    // Lambdas have no address to compare, so they take the unshared way on the next line.
    const CollectFunction* function = collect.target<CollectFunction>();
    if (!function || !*function) return MakeFromTables(std::move(name), std::move(collect), std::move(extra), cellSize);
    // The function's address is part of the key, so HeroIcons("X") and MonsterIcons("X") are two
    // atlases though their names match. `function` points into `collect`, so it must be read
    // before `collect` is moved.
    std::string key = Key({"tables", name, Address(reinterpret_cast<const void*>(*function))}, extra, cellSize);
    return Shared(std::move(key),
                  [&] { return MakeFromTables(std::move(name), std::move(collect), std::move(extra), cellSize); });
}

// Goes to Shared directly, because its collecting lambda captures the folder and FromTables would
// not share it. The folder stands in the key instead. Folder names must match exactly, case
// included.
AtlasPtr ItemIcons(std::string name, std::string folder, Vector2 cellSize) {
    std::string key = Key({"items", name, folder}, {}, cellSize);
    return Shared(std::move(key), [&] {
        return MakeFromTables(
            std::move(name),
            [folder = std::move(folder)](const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
                if (!s.Item) return;
                for (const auto& row : *s.Item)
                    if (row && Velmo::StrOrEmpty(row->FolderName) == folder)
                        names.push_back(Velmo::StrOrEmpty(row->Icon));
            },
            {}, cellSize);
    });
}

AtlasPtr HeroItemIcons(std::string name, Vector2 cellSize) {
    return FromTables(std::move(name), Columns::HeroItemIcons, {}, cellSize);
}

namespace {

// A plain function rather than a lambda, so that FromTables can share the atlas. The erase comes
// last because it works on the whole list: "101", "0", "12" becomes "101", "12".
void HeroPictureIds(const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
    Columns::HeroBooks(s, names);
    Columns::HeroBaseGroups(s, names);
    Columns::HeroSubGroups(s, names);
    // 0 is no group.
    std::erase(names, "0");
}

// Both tables' ids land in one set, so a number used by a hero and a monster is one name.
void UnitIds(const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
    Columns::HeroSubGroups(s, names);
    Columns::MonsterSubGroups(s, names);
}

}  // namespace

AtlasPtr HeroPictures(std::string name) { return FromTables(std::move(name), HeroPictureIds); }

namespace {

// Each row's name through `name`, from one table of the loaded game data.
template <class Table, class Name>
void Column(const Table& table, std::vector<std::string>& names, Name name) {
    if (!table) return;
    for (const auto& row : *table)
        if (row) names.push_back(name(*row));
}

template <class Number>
std::string Id(Number id) {
    return std::to_string(id);
}

}  // namespace

namespace Columns {

void HeroSubGroups(const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
    Column(s.Hero, names, [](const auto& row) { return Id(row.SubGroupID); });
}

void HeroBaseGroups(const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
    Column(s.Hero, names, [](const auto& row) { return Id(row.BaseGroupID); });
}

void HeroBooks(const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
    Column(s.HeroBook, names, [](const auto& row) { return Id(row.Id); });
}

void MonsterSubGroups(const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
    Column(s.Monster, names, [](const auto& row) { return Id(row.SubGroupId); });
}

void BuffIcons(const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
    Column(s.Buff, names, [](const auto& row) { return Velmo::StrOrEmpty(row.Icon); });
}

void SkillIcons(const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
    Column(s.Skill, names, [](const auto& row) { return Velmo::StrOrEmpty(row.Icon); });
}

void ItemIcons(const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
    Column(s.Item, names, [](const auto& row) { return Velmo::StrOrEmpty(row.Icon); });
}

// Filters rows by feature, which Column has no way to do, and so repeats its null checks for the
// table and the row.
void HeroItemIcons(const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
    if (!s.Item) return;
    for (const auto& row : *s.Item)
        if (row && row->ItemFeature == GameCore::ItemSystem::ItemFeature::GetHero)
            names.push_back(Velmo::StrOrEmpty(row->Icon));
}

void StageBackgrounds(const GameCore::GameSettingContext& s, std::vector<std::string>& names) {
    Column(s.Stage, names, [](const auto& row) { return Id(row.BackgroundId); });
}

}  // namespace Columns

// This and the factories below pass plain functions, so a second call with the same name gives
// back the same atlas.
AtlasPtr HeroIcons(std::string name) { return FromTables(std::move(name), Columns::HeroSubGroups); }

AtlasPtr UnitIcons(std::string name) { return FromTables(std::move(name), UnitIds); }

AtlasPtr MonsterIcons(std::string name) { return FromTables(std::move(name), Columns::MonsterSubGroups); }

AtlasPtr BuffIcons(std::string name) { return FromTables(std::move(name), Columns::BuffIcons); }

AtlasPtr SkillIcons(std::string name) { return FromTables(std::move(name), Columns::SkillIcons); }

AtlasPtr AnyItemIcons(std::string name) { return FromTables(std::move(name), Columns::ItemIcons); }

AtlasPtr StageBackgrounds(std::string name) { return FromTables(std::move(name), Columns::StageBackgrounds); }

// Both ends count: "Rank_{0}" over 1..3 gives Rank_1, Rank_2, Rank_3. A `first` above `last` gives
// an empty list. Just the first {0} is replaced, and a format without one is repeated unchanged
// for each number.
std::vector<std::string> Numbered(std::string_view format, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        std::string s(format);
        const auto at = s.find("{0}");
        if (at != std::string::npos) s.replace(at, 3, std::to_string(i));
        names.push_back(std::move(s));
    }
    return names;
}

}  // namespace Atlases
