// The headless client's settings: where its servers are, where it keeps its files, and how it
// answers the questions a player would. Read from a JSON object whose members are the field names;
// an unknown member or a value of the wrong type is refused with a message naming it.
#pragma once

#include <string>
#include <string_view>

#include "app/Config/ServerOption.h"

struct ClientSettings {
    std::string VersionCode = "100";
    std::string VersionName = "1.0.0";
    std::string DeviceId = "headless";
    ::ConnectionSource ConnectionSource = ConnectionSource::ConnectionXmlUrl;
    std::string ConnectionUrl;
    ::SettingSource SettingSource = SettingSource::SerializedPackageFileWithUrl;
    std::string SettingUrl;
    AssetSource AssetLoaderSource = AssetSource::AssetBundleUrl;
    std::string AssetBundleUrl;
    bool CheckVersion = true;
    bool CheckServerStatus = true;
    bool GuideEnable = true;
    // Preferences, the bundle cache and the streaming assets live below it.
    std::string DataFolder = "client-data";
    // Text files registered as built-in resources by their path without extension.
    std::string ResourcesFolder;
    bool AgreeTerms = true;
    bool AcceptDownloads = true;
    std::string TransferSalt = "KRT_mint";
    std::string AttributionDevKey;
    std::string AttributionAppId;
    // The game server's socket over TLS, verified against the system's trust store or, when
    // CaFile names a PEM file, against the certificates in it.
    bool UseWss = false;
    std::string CaFile;

    static ClientSettings FromJson(std::string_view text);

    // Makes the data folder and the folders the client keeps below it, and checks the resources
    // folder. A folder that is a file, cannot be made or read is refused with a message naming the
    // setting (ArgumentException).
    void PrepareFolders() const;
};
