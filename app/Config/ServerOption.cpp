/*
 * Keeps track of the active option and loads the connection row in steps. LoadConnection picks a
 * reader by ConnectionSource, the reader fills a text that stays unset on failure, and
 * FirstConnection turns that text into a row for the callback. awake and onDestroy maintain the
 * shared g_Instance, which DownloadConnection also consults for its URL.
 */
#include "app/Config/ServerOption.h"

#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "core/Settings/XmlSettingSerializer.h"
#include "core/System/DateTime.h"
#include "core/System/Errors.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"

using Velmo::Engine::Console;
using Velmo::Engine::Routine;

namespace {

Velmo::Engine::Ref<ServerOption> g_Instance;

}  // namespace

ServerOption* ServerOption::Instance() { return g_Instance.get(); }

void ServerOption::SetInstance(ServerOption* option) { g_Instance = option; }

void ServerOption::awake() {
    ServerOption* earlier = g_Instance.get();
    // The newcomer wins: the older component is destroyed, not this one.
    if (earlier && earlier != this) Velmo::Engine::destroy(earlier);
    g_Instance = this;
}

void ServerOption::onDestroy() {
    // The test matters when a replaced option is destroyed after its successor took over: it must
    // not clear the successor's registration.
    if (g_Instance.get() == this) g_Instance = nullptr;
}

int64_t ServerOption::TimestampNow() {
    const int64_t epoch = Velmo::DateTime(1970, 1, 1, 0, 0, 0, 0, Velmo::DateTimeKind::Utc).Ticks();
    // A tick is 100 ns, so 1,000,000 of them make a tenth of a second: 12,500,000 ticks give 12.
    return (Velmo::DateTime::UtcNow().Ticks() - epoch) / 1'000'000;
}

std::shared_ptr<GameCore::ConnectionSetting> ServerOption::FirstConnection(std::string_view xml) {
    // Rows with Ids 0, 3 and 5 yield the row with Id 3.
    for (auto& row : Velmo::Settings::XmlSettingSerializer::ReadXml<GameCore::ConnectionSetting>(xml, "connection"))
        if (row && row->OnLoadFinished()) return row;
    return nullptr;
}

Routine ServerOption::LoadConnection(std::function<void(std::shared_ptr<GameCore::ConnectionSetting>)> onSuccess) {
    // The readers write through a reference to this local, which stays alive because this routine
    // awaits them to the end. Unset means a failure the reader has already logged; an empty file
    // still counts as set and goes on to the parser.
    std::optional<std::string> text;
    // No co_await inside a switch: GCC 12 destroys the case's locals twice across a suspension.
    if (ConnectionSource == ConnectionSource::LocalResource) {
        Routine read = ReadLocalConnection(text);
        co_await std::move(read);
    } else if (ConnectionSource == ConnectionSource::ConnectionXmlUrl) {
        Routine download = DownloadConnection(text);
        co_await std::move(download);
    } else {
        throw Velmo::NotSupportedException("Unknow connection source type.");
    }
    if (!text) co_return;
    Console::log(*text);
    std::shared_ptr<GameCore::ConnectionSetting> row;
    try {
        row = FirstConnection(*text);
    } catch (const std::exception& e) {
        // No row: the caller takes its no-connection road (the login's alert, and the next touch
        // reads the file again).
        Console::error(std::string("Connection file cannot be read: ") + e.what());
        co_return;
    }
    if (!row) {
        Console::error("Not Connection item");
        co_return;
    }
    if (onSuccess) onSuccess(std::move(row));
}

Routine ServerOption::ReadLocalConnection(std::optional<std::string>& text) {
    auto request = Velmo::Engine::AssetCatalogue::instance().loadAsync(LocalConnectionPath);
    co_await request;
    auto asset = request->asset<Velmo::Engine::TextAsset>();
    if (!asset) {
        Console::error("Load connection fail with local source.");
        co_return;
    }
    text = std::string(asset->text());
}

Routine ServerOption::DownloadConnection(std::optional<std::string>& text) {
    ServerOption* active = Instance();
    // The active option's URL takes precedence over this object's own.
    const std::string& format = active ? active->ConnectionUrl : ConnectionUrl;
    // A URL ending in "c/{0}.xml" with version 12 and timestamp 34 ends in "c/12.xml?v=34"; the
    // changing number keeps a cached copy of an earlier request from matching.
    const std::string url =
        Velmo::Text::Format(format + "?v={1}", PlatformNative::Instance().VersionCode(), std::to_string(Timestamp()));
    std::shared_ptr<Velmo::Platform::HttpRequest> request = PlatformServices::RequireHttp().Get(url);
    // Polled without a condition object: GCC 12 destroys a braced temporary with a non-trivial
    // capture twice across the suspension.
    while (!request->IsDone()) co_await Velmo::Engine::NextFrame{};
    if (!request->Error().empty()) {
        Console::error("Load connection fail with url.");
        Console::error("Error Msg : " + request->Error());
        co_return;
    }
    text = request->Body();
}
