// Loading game data: from XML through the context's file steps, from the raw snapshot of the same
// tables, and pugixml's parse of the same XML texts with and without a read of every attribute (the
// floors under any XML load). Three sets of files: the test fixture (many small files), about
// 20,000 generated rows over several tables, and 20,000 hero rows. Each load benchmark reports the
// peak heap in use during one load beyond what was held before it (peak_MiB, from one untimed
// load), counting C++ and pugixml allocations.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

#include "gamecore/GameSettingContext.h"

namespace {

// Counting is on only for the untimed pass that measures a load's peak: the timed loops run on
// the plain allocator, so that the count's atomics do not weigh on allocation-heavy loads more
// than on pugixml's few large blocks.
std::atomic<bool> g_Counting{false};
std::atomic<int64_t> g_Current{0};
std::atomic<int64_t> g_Peak{0};

void* Track(size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p || !g_Counting.load(std::memory_order_relaxed)) return p;
    auto usable = static_cast<int64_t>(malloc_usable_size(p));
    int64_t now = g_Current.fetch_add(usable) + usable;
    int64_t peak = g_Peak.load();
    while (now > peak && !g_Peak.compare_exchange_weak(peak, now)) {}
    return p;
}

void Untrack(void* p) {
    if (!p) return;
    // A block counted before counting stopped is still taken off; the figure is only read while
    // counting, when every block in question was counted.
    if (g_Counting.load(std::memory_order_relaxed)) g_Current.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)));
    std::free(p);
}

// The peak heap above the level at the start of `work`, in MiB, counting only what `work` takes.
double PeakMiB(const std::function<void()>& work) {
    g_Current.store(0);
    g_Peak.store(0);
    g_Counting.store(true);
    work();
    g_Counting.store(false);
    return static_cast<double>(g_Peak.load()) / (1024.0 * 1024.0);
}

const char* const kElements[] = {"無", "地", "水", "火", "風", "光", "暗", "神性", "金錢"};
const char* const kParameterIds[] = {"1",   "2",   "3",   "4",   "5",   "11",  "12",  "13",  "14",  "15",  "21",  "22",
                                     "23",  "24",  "25",  "26",  "31",  "32",  "33",  "34",  "35",  "36",  "37",  "38",
                                     "39",  "40",  "41",  "42",  "101", "102", "103", "104", "105", "106", "200", "201",
                                     "281", "282", "283", "284", "285", "286", "287", "288", "289", "291", "292", "301",
                                     "302", "303", "304", "401", "402", "403", "404", "405", "406"};

std::string Doc(const std::string& node, int count, const std::function<std::string(int)>& attributes) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
    for (int i = 0; i < count; ++i) out += "  <" + node + " " + attributes(i) + " />\n";
    out += "</root>\n";
    return out;
}

// File name to content; about 20,000 rows in all.
const std::map<std::string, std::string>& Files() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> f;
        auto id = [](int i) { return std::to_string(i + 1); };
        f["string.xml"] = Doc("string", 8000,
                              [&](int i) { return "id=\"" + id(i) + "\" text=\"第 " + id(i) + " 號文字 {0} 與 {1}\""; });
        f["reserved.xml"] =
            Doc("reserved", 1000, [&](int i) { return "id=\"" + id(i) + "\" text=\"保留字" + id(i) + "\""; });
        f["filter.xml"] = Doc("filter", 1000, [&](int i) { return "id=\"" + id(i) + "\" text=\"過濾" + id(i) + "\""; });
        f["loading_comment.xml"] = Doc("loading_comment", 500,
                                       [&](int i) { return "id=\"" + id(i) + "\" text=\"提示：第 " + id(i) + " 條\""; });
        f["parameter.xml"] = Doc("parameter", static_cast<int>(std::size(kParameterIds)), [&](int i) {
            return std::string("id=\"") + kParameterIds[i] + "\" value=\"" + id(i * 7) + "\"";
        });
        f["environment_variable.xml"] = Doc("environment_variable", 7, [&](int i) {
            return "id=\"" + id(i) + "\" value=\"" +
                   (i == 0 ? std::string("9") : "https://example.test/" + id(i) + "/{0}") + "\"";
        });
        auto dialog = [&](int base) {
            return [base, id](int i) {
                int n = base + i;
                return "id=\"" + id(n) + "\" next_id=\"" + id(n + 1) +
                       "\" name_type=\"HERO\" name=\"莉可\" talk=\"{0}，這是第 " + id(n) +
                       " 句台詞。\" hero_pic_id=\"101\" hero_face_id=\"01\" hero_pos=\"LEFT\" hero_alpha_close=\"否\" "
                       "custom_hero_x=\"12.5\" custom_hero_y=\"-40\" hero_facing=\"OPPOSITE\" hero_debut=\"ALPHA_IN\" "
                       "hero_exit=\"ALPHA_OUT\" debut_time=\"0.5\" exit_time=\"0.25\" "
                       "debut_at_same_time_dialog=\"1;2\" "
                       "scene_in=\"BLACK_ALPHA_OUT\" scene_mirror=\"GOTOLEFT\" mirror_time=\"1.5\" facial=\"HAPPY\" "
                       "dialog_frame_effect=\"BIG_WORD\" bg_folder=\"Background\" bg_pic=\"forest\" bgm=\"bgm_01\" "
                       "vpack=\"hero101\" voice=\"v" +
                       id(n) + "\"";
            };
        };
        f["dialog_2.xml"] = Doc("dialog_2", 3000, dialog(0));
        f["dialog_1.xml"] = Doc("dialog_1", 3000, dialog(3000));
        auto skill = [&](int base) {
            return [base, id](int i) {
                return "id=\"" + id(base + i) + "\" group_id=\"" + id((base + i) / 5) + "\" level=\"" + id(i % 5) + "\"";
            };
        };
        f["skill_monster.xml"] = Doc("skill_monster", 1000, skill(0));
        f["skill_character.xml"] = Doc("skill_character", 1000, skill(1000));
        f["skill_badge.xml"] = Doc("skill_badge", 1000, skill(2000));
        f["buff_character.xml"] = Doc("buff_character", 250, [&](int i) { return "id=\"" + id(i) + "\""; });
        f["buff_common.xml"] = Doc("buff_common", 250, [&](int i) { return "id=\"" + id(250 + i) + "\""; });
        f["battle_style.xml"] = Doc("battle_style", 100, [&](int i) { return "id=\"" + id(i) + "\""; });
        f["element_counter.xml"] =
            Doc("element_counter", 9, [&](int i) { return std::string("element=\"") + kElements[i] + "\""; });
        f["monster_element_counter.xml"] =
            Doc("monster_element_counter", 9, [&](int i) { return std::string("element=\"") + kElements[i] + "\""; });
        return f;
    }();
    return files;
}

// About 20,000 rows of the hero table, every column set, as the widest common row.
const std::map<std::string, std::string>& HeroFiles() {
    static const std::map<std::string, std::string> files = [] {
        const char* const ranks[] = {"N", "R", "SR", "SSR", "UR"};
        const char* const elements[] = {"火", "水", "風", "地", "光", "暗"};
        std::map<std::string, std::string> f;
        f["hero.xml"] = Doc("hero", 20000, [&](int i) {
            std::string id = std::to_string(i + 1);
            std::string group = std::to_string(i / 5 + 1);
            return "id=\"" + id + "\" name=\"英雄" + id + "\" base_group_id=\"" + group + "\" sub_group_id=\"" + group +
                   "\" shadow_scale_x=\"1.2\" shadow_scale_y=\"0.8\" rank=\"" + ranks[i % 5] + "\" element=\"" +
                   elements[i % 6] + "\" feature1=\"人類\" feature2=\"女性\" style_a=\"1\" skill_a=\"" + id + "01#" +
                   id + "02\" change_upanishads_a=\"" + id +
                   "90\" change_upanishads_pass_stage_a=\"10102\" style_b=\"2\" skill_b=\"" + id + "02#" + id +
                   "03\" change_upanishads_b=\"0\" initial_hp=\"" + std::to_string(1000 + i % 977) +
                   "\" hp_coefficient=\"12.5\" hp_growth_curve=\"1\" initial_atk=\"" + std::to_string(200 + i % 311) +
                   "\" atk_coefficient=\"3.5\" atk_growth_curve=\"2\" speed=\"" + std::to_string(100 + i % 50) +
                   "\" damage_random_rate=\"0.05\" rank_up_id=\"" + std::to_string(i + 2) +
                   "\" rank_up_material_id=\"1\" exceed=\"1\" cost=\"" + std::to_string(5 + i % 9) +
                   "\" exceed_material_group=\"1\"";
        });
        return f;
    }();
    return files;
}

// Every file of the test fixture's game data, read once.
const std::map<std::string, std::string>& FixtureFiles() {
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> f;
        for (const auto& entry : std::filesystem::directory_iterator(VELMO_SERVER_DATA_DIR "/gamedata")) {
            if (entry.path().extension() != ".xml") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            f[entry.path().filename().string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return f;
    }();
    return files;
}

using FileSet = const std::map<std::string, std::string>& (*)();

// The row elements of the files, as any load reads them.
int64_t RowCount(FileSet files) {
    int64_t rows = 0;
    for (const auto& [name, text] : files()) {
        pugi::xml_document doc;
        doc.load_buffer(text.data(), text.size());
        for (pugi::xml_node row : doc.document_element().children())
            if (row.type() == pugi::node_element) ++rows;
    }
    return rows;
}

size_t ByteCount(FileSet files) {
    size_t bytes = 0;
    for (const auto& [name, text] : files()) bytes += text.size();
    return bytes;
}

void LoadXml(GameCore::GameSettingContext& context, FileSet files) {
    // The tables without a file in the set stay empty.
    context.LoadFromXmlFiles([files](const Velmo::Settings::LoadXmlFileStep& step) {
        auto file = files().find(step.FileName);
        if (file != files().end()) step.LoadXml(file->second);
    });
}

const std::vector<uint8_t>& SnapshotBytes(FileSet files) {
    static std::map<FileSet, std::vector<uint8_t>> cache;
    auto [it, made] = cache.try_emplace(files);
    if (made) {
        GameCore::GameSettingContext context(GameCore::GameSettingContext::ClientOptions());
        LoadXml(context, files);
        Velmo::MemoryStream out;
        context.SaveToSerializeStream(out);
        it->second = out.ToArray();
        context.Clear();
    }
    return it->second;
}

// A load is the context's construction and its load. The context's clear (what a reload does
// first) and its destruction are outside the load's time; BM_Clear measures them. Each iteration
// loads into a new context; one untimed load then gives the peak heap.
void TimeLoads(benchmark::State& state, const std::function<void(GameCore::GameSettingContext&)>& load) {
    for (auto _ : state) {
        auto* context = new GameCore::GameSettingContext(GameCore::GameSettingContext::ClientOptions());
        load(*context);
        state.PauseTiming();
        context->Clear();
        delete context;
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = PeakMiB([&load] {
        GameCore::GameSettingContext context(GameCore::GameSettingContext::ClientOptions());
        load(context);
        context.Clear();
    });
}

void BM_XmlLoad(benchmark::State& state, FileSet files) {
    TimeLoads(state, [files](GameCore::GameSettingContext& context) { LoadXml(context, files); });
    int64_t rows = RowCount(files);
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK_CAPTURE(BM_XmlLoad, fixture, &FixtureFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_XmlLoad, mixed20k, &Files)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_XmlLoad, hero20k, &HeroFiles)->Unit(benchmark::kMicrosecond);

void BM_SnapshotLoad(benchmark::State& state, FileSet files) {
    const std::vector<uint8_t>& bytes = SnapshotBytes(files);
    // One stream over the bytes, rewound for each load: its copy of the bytes is not the load's.
    Velmo::MemoryStream in(bytes);
    TimeLoads(state, [&in](GameCore::GameSettingContext& context) {
        in.SetPosition(0);
        context.LoadFromSerializeStream(in);
    });
    int64_t rows = RowCount(files);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["snapshot_MiB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK_CAPTURE(BM_SnapshotLoad, fixture, &FixtureFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SnapshotLoad, mixed20k, &Files)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SnapshotLoad, hero20k, &HeroFiles)->Unit(benchmark::kMicrosecond);

// The clear and destruction of a loaded context, which the loads above leave out of their time.
void BM_Clear(benchmark::State& state, FileSet files) {
    const std::vector<uint8_t>& bytes = SnapshotBytes(files);
    Velmo::MemoryStream in(bytes);
    for (auto _ : state) {
        state.PauseTiming();
        in.SetPosition(0);
        auto* context = new GameCore::GameSettingContext(GameCore::GameSettingContext::ClientOptions());
        context->LoadFromSerializeStream(in);
        state.ResumeTiming();
        context->Clear();
        delete context;
    }
}
BENCHMARK_CAPTURE(BM_Clear, fixture, &FixtureFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Clear, mixed20k, &Files)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Clear, hero20k, &HeroFiles)->Unit(benchmark::kMicrosecond);

void BM_SnapshotSave(benchmark::State& state, FileSet files) {
    GameCore::GameSettingContext context(GameCore::GameSettingContext::ClientOptions());
    LoadXml(context, files);
    for (auto _ : state) {
        Velmo::MemoryStream out;
        context.SaveToSerializeStream(out);
        benchmark::DoNotOptimize(out.Length());
    }
    context.Clear();
}
BENCHMARK_CAPTURE(BM_SnapshotSave, mixed20k, &Files)->Unit(benchmark::kMicrosecond);

// The documents parsed and dropped one after another, as a load reads them.
void BM_RawPugixmlParse(benchmark::State& state, FileSet files) {
    auto parseAll = [files] {
        for (const auto& [name, text] : files()) {
            pugi::xml_document doc;
            pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
            benchmark::DoNotOptimize(result.status);
        }
    };
    for (auto _ : state) parseAll();
    state.counters["xml_MiB"] = static_cast<double>(ByteCount(files)) / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = PeakMiB(parseAll);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ByteCount(files)));
}
BENCHMARK_CAPTURE(BM_RawPugixmlParse, fixture, &FixtureFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawPugixmlParse, mixed20k, &Files)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RawPugixmlParse, hero20k, &HeroFiles)->Unit(benchmark::kMicrosecond);

// The parse plus a read of every attribute's text: what any row load must do at the least. The
// anchor of the XML loads.
void BM_PugixmlParseAndReadAttributes(benchmark::State& state, FileSet files) {
    int64_t attributes = 0;
    for (auto _ : state) {
        attributes = 0;
        for (const auto& [name, text] : files()) {
            pugi::xml_document doc;
            doc.load_buffer(text.data(), text.size());
            size_t length = 0;
            for (pugi::xml_node row : doc.document_element().children())
                for (pugi::xml_attribute attribute : row.attributes()) {
                    length += std::char_traits<char>::length(attribute.value());
                    ++attributes;
                }
            benchmark::DoNotOptimize(length);
        }
    }
    state.counters["attributes"] = static_cast<double>(attributes);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(ByteCount(files)));
}
BENCHMARK_CAPTURE(BM_PugixmlParseAndReadAttributes, fixture, &FixtureFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PugixmlParseAndReadAttributes, mixed20k, &Files)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PugixmlParseAndReadAttributes, hero20k, &HeroFiles)->Unit(benchmark::kMicrosecond);

const bool g_PugiHooked = [] {
    pugi::set_memory_management_functions(&Track, &Untrack);
    return true;
}();

}  // namespace

void* operator new(size_t size) {
    if (void* p = Track(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { Untrack(p); }
void operator delete[](void* p) noexcept { Untrack(p); }
void operator delete(void* p, size_t) noexcept { Untrack(p); }
void operator delete[](void* p, size_t) noexcept { Untrack(p); }

BENCHMARK_MAIN();
