/*
 * Answers text, parameter and word-check queries from the tables of the context passed in, keeping
 * no state of its own. Text look-ups share one helper that treats an unloaded table like a missing
 * row, and each caller then picks its own fallback. The reserved and filter checks share one
 * substring scan, while the special-character check needs no table at all.
 */
#include "gamecore/GameSettingContextExtensions.h"

namespace GameCore {
namespace {

const StringSetting* FindText(const GameSettingContext& settings, uint32_t id) {
    return settings.String ? settings.String->Find(id) : nullptr;
}

// Searches the word for each row's text, not the reverse: a row "abc" matches the word "xabcx" but
// not "ab".
template <class Table>
bool ContainsAnyRowText(const Table& table, std::string_view word) {
    if (!table) return false;
    for (const auto& row : *table) {
        // An empty text is found in every string, so a single blank row would otherwise reject
        // every word.
        if (!row->text || row->text->empty()) continue;
        if (word.find(*row->text) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace

std::string GameSettingContextExtensions::GetString(const GameSettingContext& settings, uint32_t id) {
    const StringSetting* row = FindText(settings, id);
    // Only a null text counts as missing; an empty one is returned as it is.
    if (!row || !row->text) return "string#" + std::to_string(id);
    return *row->text;
}

std::string GameSettingContextExtensions::GetString(const GameSettingContext& settings, uint32_t id,
                                                    std::string_view ifNotFound) {
    const StringSetting* row = FindText(settings, id);
    if (!row || !row->text) return std::string(ifNotFound);
    return *row->text;
}

std::string GameSettingContextExtensions::FormatArgs(const GameSettingContext& settings, uint32_t id,
                                                     std::span<const Velmo::Text::FormatArg> args) {
    const StringSetting* row = FindText(settings, id);
    // Unlike GetString, a row whose text is null does not take the "string#" fallback; it is
    // formatted as an empty text.
    if (row) return Velmo::Text::FormatArgs(Velmo::StrOrEmpty(row->text), args);
    std::string joined;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) joined += ',';
        joined += args[i].ToString();
    }
    // For id 7 with arguments 3 and 5 this gives "string#7 3,5"; with no arguments the space after
    // the id remains.
    return Velmo::Text::Format("string#{0} {1}", id, joined);
}

int32_t GameSettingContextExtensions::GetIntParameter(const GameSettingContext& settings, ParameterDefine define,
                                                      int32_t ifNotFound) {
    const ParameterSetting* row = settings.Parameter ? settings.Parameter->Find(define) : nullptr;
    // A stored 0 is returned as 0; the fallback stands in only for an absent row or table.
    return row ? row->Value : ifNotFound;
}

bool GameSettingContextExtensions::HaveSpecialWord(const GameSettingContext&, std::string_view word, bool isAllWord) {
    if (word.empty()) return false;
    // Every forbidden character is ASCII, and no byte of a multi-byte UTF-8 sequence is, so
    // scanning bytes finds exactly the UTF-16 units that match.
    static constexpr std::string_view kAlways = "'\"\\";
    static constexpr std::string_view kAllWord = "~`!@#$^&*()[]{}=+-_|%<>/?,:; ";
    for (char c : word) {
        if (kAlways.find(c) != std::string_view::npos) return true;
        // "a-b" is accepted when isAllWord is false and refused when it is true, since the hyphen
        // is only in the second set.
        if (isAllWord && kAllWord.find(c) != std::string_view::npos) return true;
    }
    return false;
}

bool GameSettingContextExtensions::HaveReservedWord(const GameSettingContext& settings, std::string_view word) {
    return ContainsAnyRowText(settings.Reserved, word);
}

bool GameSettingContextExtensions::HaveFilterWord(const GameSettingContext& settings, std::string_view word) {
    return ContainsAnyRowText(settings.Filter, word);
}

}  // namespace GameCore
