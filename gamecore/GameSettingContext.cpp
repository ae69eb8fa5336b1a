/*
 * Keeps track of which game-data context is current and decides which row indexes look-ups and
 * load checks use. A load fills the registered tables while row checks file rows into the loading
 * context's own indexes; OnLoadFinished then publishes the context, parses the time zone and hands
 * its text to the products. Look-ups made without a context go through the one published pointer,
 * and fall back to a process-wide set when it is null. Destroying the current context withdraws
 * it.
 */
#include "gamecore/GameSettingContext.h"

#include <atomic>
#include <charconv>
#include <string>
#include <string_view>

#include "gamecore/GameCoreModule.h"
#include "gamecore/GameSettingRowIndexes.h"
#include "gamecore/IAPSystem/IAPSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"

namespace GameCore {
namespace {

// Not an owner: the destructor resets it. The release store pairs with the acquire load in
// Current(), so a thread that sees the pointer also sees the tables loaded before it.
std::atomic<GameSettingContext*> g_Current{nullptr};

// Rows checked outside any load while no context is current.
GameSettingContext::RowIndexes& LooseRows() {
    // Built on first use and untouched by OnClear, which empties a context's own indexes only.
    static GameSettingContext::RowIndexes rows;
    return rows;
}

// int.TryParse with the integer style: surrounding white space, a leading sign, decimal digits.
int ParseTimeZone(const Velmo::String& value) {
    if (!value) return 0;
    std::string_view t = *value;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!t.empty() && space(t.front())) t.remove_prefix(1);
    while (!t.empty() && space(t.back())) t.remove_suffix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // from_chars accepts a minus sign itself, so without this digit check "+-5" would give -5
    // instead of 0.
    if (t.empty() || t.front() < '0' || t.front() > '9') return 0;
    // Held in 64 bits because the sign is applied afterwards: "-2147483648" has a magnitude one
    // above INT32_MAX yet is a valid result, while "2147483648" fails the range check and gives 0.
    int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    if (ec != std::errc() || end != t.data() + t.size()) return 0;
    int64_t v = negative ? -magnitude : magnitude;
    if (v < INT32_MIN || v > INT32_MAX) return 0;
    return static_cast<int>(v);
}

}  // namespace

GameSettingContext::GameSettingContext(Velmo::Settings::SettingContextOptions options)
    : SettingContext(std::move(options)), m_Indexes(std::make_unique<RowIndexes>()) {}

GameSettingContext::~GameSettingContext() {
    GameSettingContext* self = this;
    // Clears the pointer only if it still names this context, so destroying an old context after a
    // newer load leaves the newer one current. The exchange overwrites its expected value on
    // failure, hence the local copy of this.
    g_Current.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

GameSettingContext* GameSettingContext::Current() { return g_Current.load(std::memory_order_acquire); }

GameSettingContext::RowIndexes& GameSettingContext::IndexesInUse() {
    GameSettingContext* current = Current();
    return current ? *current->m_Indexes : LooseRows();
}

GameSettingContext::RowIndexes& GameSettingContext::IndexesForLoadCheck() {
    // A context is not yet current while its rows load, so IndexesInUse() would file them under
    // the previous one. The cast yields null when nothing is loading or the loading context is of
    // another class.
    if (auto* loading = dynamic_cast<GameSettingContext*>(Velmo::Settings::SettingContext::Loading()))
        return *loading->m_Indexes;
    return IndexesInUse();
}

Velmo::Settings::SettingContextOptions GameSettingContext::ClientOptions() {
    Velmo::Serialization::ObjectSerializerOptions serializer;
    // The module must be added before the serializer options are moved into the context options.
    serializer.Modules.push_back(&GameCoreModule());
    Velmo::Settings::SettingContextOptions options(std::move(serializer));
    options.SerializeCompressed = false;
    return options;
}

void GameSettingContext::RegisterTables(TableRegistry& tables) {
    tables.Add("Dialog", Dialog);
    tables.Add("EnvironmentVariable", EnvironmentVariable);
    tables.Add("Filter", Filter);
    tables.Add("Guide", Guide);
    tables.Add("LoadingComment", LoadingComment);
    tables.Add("LoginGift", LoginGift);
    tables.Add("Parameter", Parameter);
    tables.Add("Reserved", Reserved);
    tables.Add("String", String);
    RegisterBattleTables(tables);
    RegisterGuildTables(tables);
    RegisterHeroTables(tables);
    RegisterHeroBookTables(tables);
    RegisterItemTables(tables);
    RegisterStageTables(tables);
    RegisterExploreTables(tables);
    RegisterQuestTables(tables);
    RegisterShopTables(tables);
    RegisterIAPTables(tables);
    RegisterFriendTables(tables);
    RegisterJiugonggeTables(tables);
}

void GameSettingContext::OnLoadFinished() {
    // Published before the steps below, so the context stays current even if the row is missing or
    // a product's TimeInitialize throws.
    g_Current.store(this, std::memory_order_release);
    const EnvironmentVariableSetting* row =
        EnvironmentVariable ? EnvironmentVariable->Find(EnvironmentVariableDefine::TimeZone) : nullptr;
    if (!row) return;
    TimeZone = ParseTimeZone(row->Value);
    // Product windows are written in the game's zone; they read the unparsed text. A failure of a
    // row ends the step and reaches whoever ran the load.
    const std::string timeZone = Velmo::StrOrEmpty(row->Value);
    if (ShopItem)
        for (const auto& product : *ShopItem) product->TimeInitialize(timeZone);
    if (IAP)
        for (const auto& product : *IAP) product->TimeInitialize(timeZone);
}

// Emptied in place, so references handed out by Indexes() stay valid.
void GameSettingContext::OnClear() { m_Indexes->Clear(); }

}  // namespace GameCore
