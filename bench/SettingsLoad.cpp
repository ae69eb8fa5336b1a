// Loading about 20,000 generated game-data rows over the present tables: from XML through the
// context's file steps, from the raw snapshot of the same tables, and pugixml's parse of the same
// XML texts with and without a read of every attribute (the floors under any XML load). Each
// benchmark reports the peak heap in use during one load beyond what was held before it
// (peak_MiB), counting C++ and pugixml allocations.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <atomic>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "gamecore/GameSettingContext.h"

namespace {

std::atomic<int64_t> g_Current{0};
std::atomic<int64_t> g_Peak{0};

void* Track(size_t size) {
    // A header in front of each block remembers its size.
    void* p = std::malloc(size + 16);
    if (!p) return nullptr;
    *static_cast<size_t*>(p) = size;
    int64_t now = g_Current.fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size);
    int64_t peak = g_Peak.load();
    while (now > peak && !g_Peak.compare_exchange_weak(peak, now)) {}
    return static_cast<char*>(p) + 16;
}

void Untrack(void* p) {
    if (!p) return;
    void* block = static_cast<char*>(p) - 16;
    g_Current.fetch_sub(static_cast<int64_t>(*static_cast<size_t*>(block)));
    std::free(block);
}

// Measures the peak above the level at construction.
class PeakScope {
public:
    PeakScope() : m_Base(g_Current.load()) { g_Peak.store(m_Base); }
    double MiB() const { return static_cast<double>(g_Peak.load() - m_Base) / (1024.0 * 1024.0); }

private:
    int64_t m_Base;
};

const char* const kElements[] = {"無", "地", "水", "火", "風", "光", "暗", "神性", "金錢"};
const char* const kParameterIds[] = {"1", "2", "3", "4", "5", "11", "12", "13", "14", "15", "21", "22", "23", "24", "25", "26",
                                     "31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "101", "102", "103",
                                     "104", "105", "106", "200", "201", "281", "282", "283", "284", "285", "286", "287", "288",
                                     "289", "291", "292", "301", "302", "303", "304", "401", "402", "403", "404", "405", "406"};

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
        f["string.xml"] = Doc("string", 8000, [&](int i) { return "id=\"" + id(i) + "\" text=\"第 " + id(i) + " 號文字 {0} 與 {1}\""; });
        f["reserved.xml"] = Doc("reserved", 1000, [&](int i) { return "id=\"" + id(i) + "\" text=\"保留字" + id(i) + "\""; });
        f["filter.xml"] = Doc("filter", 1000, [&](int i) { return "id=\"" + id(i) + "\" text=\"過濾" + id(i) + "\""; });
        f["loading_comment.xml"] = Doc("loading_comment", 500, [&](int i) { return "id=\"" + id(i) + "\" text=\"提示：第 " + id(i) + " 條\""; });
        f["parameter.xml"] = Doc("parameter", static_cast<int>(std::size(kParameterIds)),
                                 [&](int i) { return std::string("id=\"") + kParameterIds[i] + "\" value=\"" + id(i * 7) + "\""; });
        f["environment_variable.xml"] = Doc("environment_variable", 7, [&](int i) {
            return "id=\"" + id(i) + "\" value=\"" + (i == 0 ? std::string("9") : "https://example.test/" + id(i) + "/{0}") + "\"";
        });
        auto dialog = [&](int base) {
            return [base, id](int i) {
                int n = base + i;
                return "id=\"" + id(n) + "\" next_id=\"" + id(n + 1) +
                       "\" name_type=\"HERO\" name=\"莉可\" talk=\"{0}，這是第 " + id(n) +
                       " 句台詞。\" hero_pic_id=\"101\" hero_face_id=\"01\" hero_pos=\"LEFT\" hero_alpha_close=\"否\" "
                       "custom_hero_x=\"12.5\" custom_hero_y=\"-40\" hero_facing=\"OPPOSITE\" hero_debut=\"ALPHA_IN\" "
                       "hero_exit=\"ALPHA_OUT\" debut_time=\"0.5\" exit_time=\"0.25\" debut_at_same_time_dialog=\"1;2\" "
                       "scene_in=\"BLACK_ALPHA_OUT\" scene_mirror=\"GOTOLEFT\" mirror_time=\"1.5\" facial=\"HAPPY\" "
                       "dialog_frame_effect=\"BIG_WORD\" bg_folder=\"Background\" bg_pic=\"forest\" bgm=\"bgm_01\" "
                       "vpack=\"hero101\" voice=\"v" + id(n) + "\"";
            };
        };
        f["dialog_2.xml"] = Doc("dialog_2", 3000, dialog(0));
        f["dialog_1.xml"] = Doc("dialog_1", 3000, dialog(3000));
        auto skill = [&](int base) {
            return [base, id](int i) { return "id=\"" + id(base + i) + "\" group_id=\"" + id((base + i) / 5) + "\" level=\"" + id(i % 5) + "\""; };
        };
        f["skill_monster.xml"] = Doc("skill_monster", 1000, skill(0));
        f["skill_character.xml"] = Doc("skill_character", 1000, skill(1000));
        f["skill_badge.xml"] = Doc("skill_badge", 1000, skill(2000));
        f["buff_character.xml"] = Doc("buff_character", 250, [&](int i) { return "id=\"" + id(i) + "\""; });
        f["buff_common.xml"] = Doc("buff_common", 250, [&](int i) { return "id=\"" + id(250 + i) + "\""; });
        f["battle_style.xml"] = Doc("battle_style", 100, [&](int i) { return "id=\"" + id(i) + "\""; });
        f["element_counter.xml"] = Doc("element_counter", 9, [&](int i) { return std::string("element=\"") + kElements[i] + "\""; });
        f["monster_element_counter.xml"] =
            Doc("monster_element_counter", 9, [&](int i) { return std::string("element=\"") + kElements[i] + "\""; });
        return f;
    }();
    return files;
}

int64_t RowCount(GameCore::GameSettingContext& c) {
    return c.String->Count() + c.Reserved->Count() + c.Filter->Count() + c.LoadingComment->Count() + c.Parameter->Count() +
           c.EnvironmentVariable->Count() + c.Dialog->Count() + c.Skill->Count() + c.Buff->Count() + c.BattleStyle->Count() +
           c.ElementCounter->Count() + c.MonsterElementCounter->Count();
}

void LoadXml(GameCore::GameSettingContext& context) {
    // The synthetic files cover the tables counted here; the context's other tables stay empty.
    context.LoadFromXmlFiles([](const Velmo::Settings::LoadXmlFileStep& step) {
        auto file = Files().find(step.FileName);
        if (file != Files().end()) step.LoadXml(file->second);
    });
}

const std::vector<uint8_t>& SnapshotBytes() {
    static const std::vector<uint8_t> bytes = [] {
        GameCore::GameSettingContext context(GameCore::GameSettingContext::ClientOptions());
        LoadXml(context);
        Velmo::MemoryStream out;
        context.SaveToSerializeStream(out);
        return out.ToArray();
    }();
    return bytes;
}

void BM_XmlLoad(benchmark::State& state) {
    double peak = 0;
    int64_t rows = 0;
    for (auto _ : state) {
        PeakScope scope;
        GameCore::GameSettingContext context(GameCore::GameSettingContext::ClientOptions());
        LoadXml(context);
        rows = RowCount(context);
        peak = std::max(peak, scope.MiB());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_MiB"] = peak;
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_XmlLoad)->Unit(benchmark::kMillisecond);

void BM_SnapshotLoad(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = SnapshotBytes();
    double peak = 0;
    int64_t rows = 0;
    for (auto _ : state) {
        PeakScope scope;
        GameCore::GameSettingContext context(GameCore::GameSettingContext::ClientOptions());
        Velmo::MemoryStream in(bytes);
        context.LoadFromSerializeStream(in);
        rows = RowCount(context);
        peak = std::max(peak, scope.MiB());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["snapshot_MiB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = peak;
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_SnapshotLoad)->Unit(benchmark::kMillisecond);

void BM_SnapshotSave(benchmark::State& state) {
    GameCore::GameSettingContext context(GameCore::GameSettingContext::ClientOptions());
    LoadXml(context);
    for (auto _ : state) {
        Velmo::MemoryStream out;
        context.SaveToSerializeStream(out);
        benchmark::DoNotOptimize(out.Length());
    }
}
BENCHMARK(BM_SnapshotSave)->Unit(benchmark::kMillisecond);

// The documents parsed and dropped one after another, as a load reads them.
void BM_RawPugixmlParse(benchmark::State& state) {
    size_t bytes = 0;
    for (const auto& [name, text] : Files()) bytes += text.size();
    double peak = 0;
    for (auto _ : state) {
        PeakScope scope;
        for (const auto& [name, text] : Files()) {
            pugi::xml_document doc;
            pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
            benchmark::DoNotOptimize(result.status);
        }
        peak = std::max(peak, scope.MiB());
    }
    state.counters["xml_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = peak;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_RawPugixmlParse)->Unit(benchmark::kMillisecond);

// The parse plus a read of every attribute's text: what any row load must do at the least.
void BM_PugixmlParseAndReadAttributes(benchmark::State& state) {
    size_t bytes = 0;
    for (const auto& [name, text] : Files()) bytes += text.size();
    int64_t attributes = 0;
    for (auto _ : state) {
        attributes = 0;
        for (const auto& [name, text] : Files()) {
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
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_PugixmlParseAndReadAttributes)->Unit(benchmark::kMillisecond);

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
