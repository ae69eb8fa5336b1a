// Fills a game-data context from one path given as text, for servers and tools that share the
// core: a local folder of XML table files, a local snapshot file, a web folder of XML files, a web
// snapshot, or a marker that finds the client project's table folder above the working directory.
// The web fetch is behind ISettingWebClient because the shared core has no HTTP client of its own.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Settings/SettingContext.h"
#include "core/System/Stream.h"

namespace GameCore {

class ISettingWebClient {
public:
    virtual ~ISettingWebClient() = default;
    // Blocks until the whole body of a GET arrived; an HTTP or network failure throws.
    virtual std::unique_ptr<Velmo::Stream> Get(const std::string& url) = 0;
};

class SettingLoader {
public:
    static constexpr std::string_view GuessClientProjectSettingMarker = "{GUESS_CLIENT_PROJECT_SETTING}";

    // False only for an empty path (after a warning); true after a load. Every other problem
    // throws: an ArgumentException naming the path, or the load's own error. Web paths need
    // `web`; without one they fail with an InvalidOperationException naming the path.
    static bool LoadGameSetting(Velmo::Settings::SettingContext& context, const std::string& settingPath,
                                ISettingWebClient* web = nullptr);

    // The first "client/Assets/Resources/setting" folder found from the working directory upwards.
    static bool GuessClientProjectSetting(std::optional<std::string>& path);

    // The parts joined in order; a rooted part restarts the result.
    static std::string PathCombine(std::initializer_list<std::string_view> subs);

private:
    static void LoadFolder(Velmo::Settings::SettingContext& context, const std::string& folder);
};

}  // namespace GameCore
