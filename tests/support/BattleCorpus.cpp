/*
 * Builds a fixed list of battles, plays each through the battle driver, and converts the outcome
 * to and from a text file. A scenario becomes a create-battle request and a list of cleared
 * stages; the driver plays them, and its orders, rewards and final field are described as
 * single-line strings. Writing puts those strings beside the serialized battle-end message in hex,
 * and reading takes the same keys apart again, so the writer and the reader must change together.
 * Seeds, teams and ids all follow from a loop index or a counter, so a scenario gives the same
 * set-up on each run.
 */
#include "tests/support/BattleCorpus.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "core/Serialization/ObjectSerializer.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::BattleSystem::Testing {

using Model::BattleModel;
using Model::UsedTriggerReplay;
using Protocols::Structure::BattleKind;
using Protocols::Structure::BattleOrder;
using Protocols::Structure::OrderUnit;
using OrderType = BattleOrder::OrderType;

namespace {

// One fixed owner for the heroes, items and stage records made here, so no set-up depends on a
// random id.
const Velmo::Guid kAccount =
    Velmo::Guid(std::array<uint8_t, 16>{0x0A, 0xCC, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01});

// Packs the low 16 bits of n into the first two bytes and the kind into the third: Id(2, 300)
// starts with 44, 1, 2. The kinds in use are 1 for heroes, 2 for badges, 3 for crystals and 4 for
// monsters, which keeps equal counters of different kinds apart. Numbers above 65535 would repeat.
Velmo::Guid Id(uint32_t kind, uint32_t n) {
    std::array<uint8_t, 16> bytes{};
    bytes[0] = static_cast<uint8_t>(n);
    bytes[1] = static_cast<uint8_t>(n >> 8);
    bytes[2] = static_cast<uint8_t>(kind);
    bytes[15] = 0xB7;
    return Velmo::Guid(bytes);
}

// Built on first use and then shared, so writing and reading go through the same module list. The
// options hold a pointer to the module, which has to outlive the serializer.
const Velmo::Serialization::ObjectSerializer& Serializer() {
    static const Velmo::Serialization::ObjectSerializer serializer = [] {
        Velmo::Serialization::ObjectSerializerOptions options;
        options.Modules.push_back(&GameCoreModule());
        return Velmo::Serialization::ObjectSerializer(options);
    }();
    return serializer;
}

// Writes the high half of a byte first, so 165 becomes "a5"; Unhex relies on that order.
std::string Hex(std::span<const uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// Undoes Hex: "a5" gives 10 * 16 + 5 = 165. Only lower-case letters are accepted, as Hex writes no
// others. The file name serves the error texts alone.
std::vector<uint8_t> Unhex(const std::string& text, const std::string& file) {
    auto value = [&](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        throw std::runtime_error(file + ": the message holds a character that is not a hex digit");
    };
    // Checked before the loop, which reads two characters at a time and would otherwise run past
    // the last one.
    if (text.size() % 2 != 0) throw std::runtime_error(file + ": the message has an odd number of hex digits");
    std::vector<uint8_t> out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2)
        out.push_back(static_cast<uint8_t>(value(text[i]) * 16 + value(text[i + 1])));
    return out;
}

// A hero at position 2 reads "H2" and a monster there "M2". A missing unit reads "-", as for a
// skill order without a selected target.
std::string Unit(const OrderUnit* unit) {
    if (!unit) return "-";
    switch (unit->UnitType) {
    case OrderUnit::UnitTypeEnum::HERO: return "H" + std::to_string(unit->Position);
    case OrderUnit::UnitTypeEnum::MONSTER: return "M" + std::to_string(unit->Position);
    default: return "N" + std::to_string(unit->Position);
    }
}

// Three units at positions 1, 4 and 3 read "[1,4,3]". A null entry is written as 0 so that the
// later ones keep their place in the list.
std::string Positions(const Velmo::Array<Model::OrderUnitPtr>& units) {
    std::string out = "[";
    for (size_t i = 0; i < units.size(); ++i) out += (i ? "," : "") + std::to_string(units[i] ? units[i]->Position : 0);
    return out + "]";
}

// Two of item 7 and one of item 9 read "7x2,9x1". An empty list gives "-", so the field after the
// equals sign is not left blank.
std::string Items(const std::vector<Model::DropItemData>& items) {
    std::string out;
    for (const Model::DropItemData& item : items)
        out += (out.empty() ? "" : ",") + std::to_string(item.ItemId) + "x" + std::to_string(item.Amount);
    return out.empty() ? "-" : out;
}

// These are the two words ReadCorpusFile accepts. A further rule would need a name here and a
// branch there.
const char* RuleName(UsedTriggerReplay rule) { return rule == UsedTriggerReplay::TakeOff ? "TakeOff" : "KeepQueue"; }

}  // namespace

// ---- The set-ups --------------------------------------------------------------------------------

std::vector<BattleScenario> CorpusScenarios() {
    // Teams over the six fixture heroes; Sela (6) brings a death skill and a death exemption.
    const std::vector<std::vector<uint32_t>> teams = {
        {1, 2, 3}, {6, 1, 4}, {2, 6, 3, 1}, {4, 3, 6, 2, 1}, {3, 1, 2, 6}, {1, 4, 2}, {6, 2, 4, 3}, {5, 6, 1},
    };
    const int32_t levels[] = {1, 8, 15, 25, 40};
    std::vector<BattleScenario> out;
    // Each choice below follows from i by a remainder, so a battle can be rebuilt from its number
    // alone. Raids fall on 7, 15 and so on up to 55, seven in all. As there are eight teams, a
    // raid always gets the last one; adding or removing a team changes that pairing and most of
    // the corpus.
    for (int32_t i = 0; i < 56; ++i) {
        BattleScenario s;
        s.Seed = 1000 + i * 7919;
        s.AppSeed = static_cast<uint32_t>(77 + i);
        const bool raid = i % 8 == 7;
        const std::vector<uint32_t>& team = teams[static_cast<size_t>(i) % teams.size()];
        // The level changes every third battle: 0 to 2 play at 1, 3 to 5 at 8, and battle 15
        // starts again at 1.
        const int32_t level = levels[static_cast<size_t>(i / 3) % std::size(levels)];
        for (size_t h = 0; h < team.size(); ++h) {
            CorpusHero hero;
            hero.HeroId = team[h];
            // Later members stand two levels higher each, so a team of three at level 8 has 8, 10
            // and 12.
            hero.Level = level + static_cast<int32_t>(h) * 2;
            hero.SkillLevel = i % 3 == 2 ? 2 : 1;
            // With teams of five or fewer, at most one hero per battle starts in style B: in
            // battle 1 the third, in battle 2 the second.
            hero.StyleB = (i + static_cast<int32_t>(h)) % 5 == 3;
            if (i % 2 == 0 && h == 0) hero.Badges = {7001};
            if (i % 2 == 0 && h == 1) hero.Badges = {7002};
            if (i % 3 == 0 && h == 0) hero.Crystals = {7101, 7102};
            if (i % 3 == 1 && h == 2) hero.Crystals = {7103};
            s.Heros.push_back(hero);
        }
        if (raid) {
            s.Kind = BattleKind::GUILD_CRUSADE;
            s.Stage = 7;
            // The three values of i / 8 for battles 7, 15 and 23 are 0, 1 and 2, giving weeks 1,
            // 2, 1 and recorded damage 0, 2500, 5000.
            s.CrusadeWeek = 1 + (i / 8) % 2;
            s.RecordDamage = (i / 8) % 3 * 2500;
            s.Waves = {{504, 501}};
        } else {
            // The same remainder picks the stage id and its waves, so a stage keeps its monsters
            // from battle to battle, apart from the extra wave.
            s.Stage = 10001 + static_cast<uint32_t>(i % 3);
            switch (i % 3) {
            case 0: s.Waves = {{501, 501}, {501, 502}}; break;
            case 1: s.Waves = {{502, 503, 505}, {503, 505}, {502}}; break;
            default: s.Waves = {{501, 503}, {504, 501}}; break;
            }
            // A wave of five: its fourth and fifth monsters fill the freed slots.
            if (i % 5 == 0) s.Waves.insert(s.Waves.begin() + 1, {501, 502, 503, 505, 501});
        }
        // Battle 3 counts stage 10001 as already cleared. Every raid number also leaves 3 when
        // divided by 4, so raids always carry group 7 here.
        if (i % 4 == 3) s.Cleared = {s.Kind == BattleKind::GUILD_CRUSADE ? 7u : s.Stage};
        s.Script.AutoSkill = i % 6 != 5;
        // The first condition wins where both hold, as in battle 25, which changes style every
        // third turn rather than every fifth. Zero turns the change off.
        s.Script.StyleChangeEvery = i % 4 == 1 ? 3 : (i % 7 == 4 ? 5 : 0);
        // A swap needs a hero in reserve, so teams of three get 0. Battle 2 has four heroes and
        // swaps on every sixth turn, 4 + 2.
        s.Script.HeroChangeEvery = team.size() > 3 && i % 4 != 1 ? 4 + i % 3 : 0;
        char name[64];
        // The number is padded to three digits so that names sort in list order, as in
        // "007-raid-7".
        std::snprintf(name, sizeof name, "%03d-%s-%u", i, raid ? "raid" : "stage", s.Stage);
        s.Name = name;
        out.push_back(std::move(s));
    }
    return out;
}

Model::CreateBattleDataPtr MakeCreateBattleData(const BattleScenario& scenario) {
    auto data = std::make_shared<Protocols::Structure::CreateBattleData>();
    data->Seed = scenario.Seed;
    data->Kind = scenario.Kind;
    data->Parameter = scenario.Stage;
    data->CrusadeWeek = scenario.CrusadeWeek;
    data->RecordDamage = scenario.RecordDamage;
    // Runs on across heroes, and badges and crystals share it. In battle 0 the first hero's badge
    // takes 1 and its crystals 2 and 3, and the second hero's badge takes 4.
    uint32_t items = 0;
    for (size_t h = 0; h < scenario.Heros.size(); ++h) {
        const CorpusHero& pick = scenario.Heros[h];
        auto entry = std::make_shared<Protocols::Structure::CreateBattleHero>();
        entry->Hero = std::make_shared<HeroSystem::Protocols::Structure::HeroData>(Id(1, static_cast<uint32_t>(h + 1)),
                                                                                   kAccount, pick.HeroId);
        entry->Hero->Level = pick.Level;
        entry->Hero->NowStyle = pick.StyleB ? HeroSystem::Protocols::Structure::NowBattleStyle::StyleB
                                            : HeroSystem::Protocols::Structure::NowBattleStyle::StyleA;
        // Skill entries are added only above level 1; a hero at skill level 1 is sent with none.
        // The same three groups are used for each hero.
        if (pick.SkillLevel > 1) {
            for (uint32_t group : {1003u, 1004u, 1007u})
                entry->Hero->Skills.push_back(
                    std::make_shared<HeroSystem::Protocols::Structure::HeroSkill>(group, pick.SkillLevel));
        }
        // Style A's badge position is 0, style B's 5; crystals of style A sit in 1 to 4.
        for (uint32_t badge : pick.Badges) {
            auto item = std::make_shared<ItemSystem::Protocols::Structure::ItemData>(Id(2, ++items), kAccount, badge, 1);
            item->EquipPosition = pick.StyleB ? 5 : 0;
            entry->Badges.push_back(item);
        }
        // Starts again for each hero, so crystals 7101 and 7102 sit in positions 1 and 2.
        int32_t position = 1;
        for (uint32_t crystal : pick.Crystals) {
            auto item =
                std::make_shared<ItemSystem::Protocols::Structure::ItemData>(Id(3, ++items), kAccount, crystal, 1);
            item->EquipPosition = position++;
            entry->Crystals.push_back(item);
        }
        data->Heros.push_back(entry);
    }
    // Counts through all waves, so two monsters with the same MonsterId still get different unique
    // ids. Waves of two and five monsters take 1 to 2 and 3 to 7.
    uint32_t monsters = 0;
    for (const std::vector<uint32_t>& wave : scenario.Waves) {
        auto entry = std::make_shared<Protocols::Structure::MonsterWave>();
        for (uint32_t monsterId : wave) {
            auto monster = std::make_shared<Protocols::Structure::CreateBattleMonster>();
            monster->UniqueId = Id(4, ++monsters);
            monster->MonsterId = monsterId;
            entry->Waves.push_back(monster);
        }
        data->Monsters.push_back(entry);
    }
    return data;
}

// Each id becomes a record of the fixed account with one win; an empty list means a player who has
// cleared nothing.
std::vector<Model::StageDataPtr> MakeStages(std::span<const uint32_t> cleared) {
    std::vector<Model::StageDataPtr> stages;
    for (uint32_t id : cleared) {
        auto stage = std::make_shared<StageSystem::Protocols::Structure::StageData>(kAccount, id);
        stage->WinTimes = 1;
        stages.push_back(stage);
    }
    return stages;
}

CorpusBattle PlayScenario(const GameSettingContext& context, const BattleScenario& scenario) {
    CorpusBattle battle;
    battle.Name = scenario.Name;
    battle.Cleared = scenario.Cleared;
    // The result and the driver share this one set-up object, so the message written later holds
    // it as it stands after the play.
    battle.Data = MakeCreateBattleData(scenario);
    BattleDriver driver(context, battle.Data, MakeStages(scenario.Cleared), scenario.AppSeed, scenario.Script);
    driver.Play();
    battle.Orders = driver.Orders();
    battle.OrdersText = DescribeOrders(battle.Orders);
    battle.ResultText = DescribeResult(driver.Rewards());
    // The model is owned by the driver, so the field has to be described before the driver goes
    // out of scope.
    battle.FieldText = DescribeField(driver.Model());
    return battle;
}

// ---- Descriptions -------------------------------------------------------------------------------

std::string DescribeOrders(std::span<const Model::BattleOrderPtr> orders) {
    // Orders are joined by single spaces and contain no line break, since the corpus file keeps
    // them on one line. A wave start, hero 1 using skill 5 on monster 2 and a round end read "WI
    // U:H1.5>M2 RE". Null and unknown orders get a mark of their own rather than being skipped, so
    // the count still shows.
    std::string out;
    for (const Model::BattleOrderPtr& order : orders) {
        if (!out.empty()) out += ' ';
        if (!order) {
            out += "null";
            continue;
        }
        switch (order->Order) {
        case OrderType::WAVE_INITIALIZE: out += "WI"; break;
        case OrderType::WAVE_END: out += "WE"; break;
        case OrderType::ROUND_INITIALIZE: out += "RI"; break;
        case OrderType::ROUND_END: out += "RE"; break;
        case OrderType::USE_SKILL:
            out += "U:" + Unit(order->Unit.get()) + "." + std::to_string(order->Parameter) + ">" +
                   Unit(order->SelectTarget.get());
            break;
        case OrderType::CHANGE_STYLE:
            out += "CS:" + Unit(order->Unit.get()) + "=" + std::to_string(order->Parameter);
            break;
        case OrderType::CHANGE_HERO: out += "CH:" + Positions(order->ActivtiyHeros) + Positions(order->AllHeros); break;
        default: out += "?" + std::to_string(static_cast<int>(order->Order)); break;
        }
    }
    return out;
}

std::string DescribeResult(const Structure::BattleEndReslutData& result) {
    // Any result other than WIN is written as LOSE. For the updated heroes only their number is
    // kept.
    std::ostringstream out;
    out << (result.Result == Structure::BattleEndResultType::WIN ? "WIN" : "LOSE") << " money=" << result.AddMoney
        << " playerExp=" << result.CharacterExp << " heroExp=" << result.HeroExp << " drops=" << Items(result.DropItems)
        << " heroes=" << result.UpdateHeros.size() << " firstPass=" << Items(result.FirstPassItems)
        << " damage=" << result.AccumulationDamage;
    return out.str();
}

std::string DescribeField(const BattleModel& model) {
    std::ostringstream out;
    out << "wave=" << model.NowWave << " round=" << model.Round << " ruling=" << static_cast<int>(model.Result)
        << " stolen=" << model.StealTotalMoney << " drops=" << model.MonsterDropItemAmount()
        << " queue=" << model.TriggerSkillInfos.size() << " cooldown=" << model.ChangeHeroCooldownTime() << " |";
    // Heroes in reserve are listed here too; the slots after "field" tell which of them stand in
    // the battle.
    for (const Model::BattleHero* hero : model.AllHeros())
        out << " h" << hero->HeroId() << ":" << hero->HP() << "/" << hero->ZOL() << (hero->IsStyleA() ? "a" : "b");
    out << " | field";
    // An empty slot is written as "-" instead of being left out, so "h1 - h3" shows that the
    // middle one is free.
    for (int32_t slot = 0; slot < 3; ++slot) {
        const Model::BattleHero* hero = model.GetActivityHero(slot);
        out << " " << (hero ? "h" + std::to_string(hero->HeroId()) : "-");
    }
    for (int32_t slot = 0; slot < 3; ++slot) {
        const Model::BattleMonster* monster = model.GetActivityMonster(slot);
        out << " "
            << (monster ? "m" + std::to_string(monster->MonsterId()) + ":" + std::to_string(monster->HP()) + "/" +
                              std::to_string(monster->Point())
                        : "-");
    }
    return out.str();
}

// ---- Files --------------------------------------------------------------------------------------

std::filesystem::path CorpusDir() { return std::filesystem::path(VELMO_TEST_DATA_DIR) / "battles"; }

// Writes one "key value" pair per line. The message carries the set-up and orders in full, while
// the texts beside it let a difference be seen without decoding the hex.
std::string WriteCorpusText(const CorpusBattle& battle) {
    Protocols::C2M_BattleEnd message;
    message.Data = battle.Data;
    for (const Model::BattleOrderPtr& order : battle.Orders) message.Orders.push_back(order);
    // Joined by commas, as in "10001,10002". No cleared stage is written as "-", which the reader
    // turns back into an empty list.
    std::string cleared;
    for (uint32_t id : battle.Cleared) cleared += (cleared.empty() ? "" : ",") + std::to_string(id);
    std::ostringstream out;
    out << "name " << battle.Name << "\n"
        << "rule " << RuleName(battle.Rule) << "\n"
        << "cleared " << (cleared.empty() ? "-" : cleared) << "\n"
        << "result " << battle.ResultText << "\n"
        << "field " << battle.FieldText << "\n"
        << "orders " << battle.OrdersText << "\n"
        << "message " << Hex(Serializer().Serialize(message)) << "\n";
    return out.str();
}

// Lines may stand in any order, a repeated key keeps its last value, and unknown keys are ignored.
// The file is opened as binary, so a carriage return would stay in the value and, for instance,
// make the rule unknown.
CorpusBattle ReadCorpusFile(const std::filesystem::path& path) {
    const std::string file = path.filename().string();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::map<std::string, std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // Only the first space splits, so "result WIN money=5" gives the key "result" and the
        // value "WIN money=5". A blank line has no space and is refused.
        const size_t space = line.find(' ');
        if (space == std::string::npos) throw std::runtime_error(file + ": a line without a value: " + line);
        lines[line.substr(0, space)] = line.substr(space + 1);
    }
    // Returns a reference into the map, which stays valid because the map is not changed after the
    // loop above.
    auto take = [&](const char* key) -> const std::string& {
        auto it = lines.find(key);
        if (it == lines.end()) throw std::runtime_error(file + ": no " + key + " line");
        return it->second;
    };
    CorpusBattle battle;
    battle.Name = take("name");
    const std::string& rule = take("rule");
    if (rule == "TakeOff")
        battle.Rule = UsedTriggerReplay::TakeOff;
    else if (rule == "KeepQueue")
        battle.Rule = UsedTriggerReplay::KeepQueue;
    else
        throw std::runtime_error(file + ": unknown replay rule " + rule);
    const std::string& cleared = take("cleared");
    if (cleared != "-") {
        std::istringstream ids(cleared);
        std::string id;
        while (std::getline(ids, id, ',')) battle.Cleared.push_back(static_cast<uint32_t>(std::stoul(id)));
    }
    // The three texts are taken as saved, not worked out again from the message, so they can be
    // held against a fresh replay.
    battle.ResultText = take("result");
    battle.FieldText = take("field");
    battle.OrdersText = take("orders");
    const std::vector<uint8_t> bytes = Unhex(take("message"), file);
    auto message = Serializer().Deserialize<Protocols::C2M_BattleEnd>(bytes);
    if (!message || !message->Data) throw std::runtime_error(file + ": the message holds no battle set-up");
    battle.Data = message->Data;
    battle.Orders.assign(message->Orders.begin(), message->Orders.end());
    return battle;
}

// A missing folder gives an empty list rather than an error.
std::vector<std::filesystem::path> CorpusFiles() {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(CorpusDir())) return files;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusDir()))
        if (entry.path().extension() == ".battle") files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting gives the same sequence on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace GameCore::BattleSystem::Testing
