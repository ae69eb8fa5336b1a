// The loading screen's own texts, read before the game's text table exists: one table of texts
// by id from "string.xml", with the game text lookup's fallbacks.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/Settings/SettingContext.h"
#include "core/Settings/SettingDictionary.h"
#include "core/Text/Format.h"
#include "gamecore/StringSettingBase.h"

class LocalSettingContext : public Velmo::Settings::SettingContext {
public:
    LocalSettingContext();

    std::shared_ptr<Velmo::Settings::SettingDictionary<uint32_t, GameCore::StringSetting>> String;

    // The row's text, or "string#" and the id.
    std::string GetString(uint32_t id) const;
    std::string GetString(uint32_t id, std::string_view ifNotFound) const;
    // The row's text as a composite format; a missing row gives "string#{id} " and the arguments'
    // texts joined by ",".
    std::string FormatArgs(uint32_t id, std::span<const Velmo::Text::FormatArg> args) const;
    template <class... Args>
    std::string Format(uint32_t id, const Args&... args) const {
        if constexpr (sizeof...(Args) == 0) {
            return FormatArgs(id, {});
        } else {
            const Velmo::Text::FormatArg list[] = {Velmo::Text::FormatArg(args)...};
            return FormatArgs(id, list);
        }
    }

protected:
    void RegisterTables(TableRegistry& tables) override;

private:
    const GameCore::StringSetting* Find(uint32_t id) const;
};
