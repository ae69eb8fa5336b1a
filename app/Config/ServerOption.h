// The start-up scene's configuration component: where the connection file, the game data and the
// assets come from, and whether the version check and the maintenance probe run. LoadConnection
// reads the connection file afresh on every connect.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Config/ConnectionSetting.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"

enum class ConnectionSource : uint8_t { LocalResource = 0, ConnectionXmlUrl = 1 };
enum class SettingSource : uint8_t { LocalResource = 0, SerializedPackageFileWithUrl = 1, WebPathOfXmlFiles = 2 };
enum class AssetSource : uint8_t { AssetDatabase = 0, AssetBundleUrl = 1 };

class ServerOption : public Velmo::Engine::Component {
public:
    // The built-in resource read when ConnectionSource is LocalResource.
    static constexpr const char* LocalConnectionPath = "connection/connection";

    ::ConnectionSource ConnectionSource = ConnectionSource::LocalResource;
    // "{0}" stands for the app's version code; "?v=" and the timestamp are appended.
    std::string ConnectionUrl = "http://127.0.0.1/qz5/frontend/connection.xml";
    bool CheckVersion = true;
    bool CheckServerStatus = true;
    ::SettingSource SettingSource = SettingSource::LocalResource;
    std::string SettingUrl = "http://127.0.0.1/qz5/setting.dat";
    AssetSource AssetLoaderSource = AssetSource::AssetDatabase;
    // "{0}" the platform name in lower case, "{1}" the app's version code.
    std::string AssetBundleUrl = "http://127.0.0.1/qz5/res";

    // The active option: the one that woke last. None before any woke or after it was destroyed.
    static ServerOption* Instance();
    static void SetInstance(ServerOption* option);

    // Whole tenths of a second since 1970-01-01 00:00:00 UTC.
    int64_t Timestamp() const { return TimestampNow(); }
    static int64_t TimestampNow();

    // A routine that calls onSuccess at most once, with the connection file's first row whose Id
    // is not 0. On every failure it logs and ends without calling it, malformed XML included
    // (logged with the XML reader's error). An unknown source fails with
    // NotSupportedException("Unknow connection source type.").
    Velmo::Engine::Routine LoadConnection(std::function<void(std::shared_ptr<GameCore::ConnectionSetting>)> onSuccess);

    // The first row of a connection file, in document order, that passes the load check (its Id is
    // not 0); none when no row does. Malformed XML throws the XML reader's error, which
    // LoadConnection logs.
    static std::shared_ptr<GameCore::ConnectionSetting> FirstConnection(std::string_view xml);

protected:
    void awake() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine ReadLocalConnection(std::optional<std::string>& text);
    Velmo::Engine::Routine DownloadConnection(std::optional<std::string>& text);
};
