/*
 * Turns the JSON text of the client's settings into a checked `ClientSettings` and prepares the
 * folders it names. `FromJson` starts from the defaults in the struct and overwrites a field for
 * each member it meets, so an empty object yields the defaults. Nothing on disk is touched until
 * `PrepareFolders` is called on the result. Both report a bad setting by throwing
 * `ArgumentException`, so a caller never gets a half-filled object.
 */
#include "app/Boot/ClientSettings.h"

#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/System/Errors.h"

namespace {

// Compares the text with the given names exactly, case included: "localresource" does not match
// "LocalResource" and ends in the exception. The names live only in the lists passed by
// `FromJson`, so a new enum value needs an entry there before a settings file can use it.
template <class E>
E ParseEnum(const std::string& field, const std::string& value, std::initializer_list<std::pair<const char*, E>> names) {
    for (const auto& [name, e] : names)
        if (value == name) return e;
    throw Velmo::ArgumentException("Client settings: \"" + field + "\" has no value \"" + value + "\".", field);
}

}  // namespace

ClientSettings ClientSettings::FromJson(std::string_view text) {
    nlohmann::json json;
    // The library's parse error is turned into `ArgumentException`, so callers have one exception
    // type to handle for bad text and bad members alike.
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw Velmo::ArgumentException(std::string("Client settings are no JSON: ") + e.what());
    }
    // Valid JSON can also be an array, a number or null; those have no named members to read and
    // stop here.
    if (!json.is_object()) throw Velmo::ArgumentException("Client settings must be a JSON object.");
    ClientSettings s;
    for (const auto& [key, value] : json.items()) {
        // These two helpers check the type before reading, so a wrong type is reported with the
        // member's name and not as a library exception. Inside the loop `text` is this helper and
        // hides the parameter of the same name.
        const auto text = [&]() -> std::string {
            if (!value.is_string())
                throw Velmo::ArgumentException("Client settings: \"" + key + "\" must be text.", key);
            return value.get<std::string>();
        };
        const auto flag = [&]() -> bool {
            if (!value.is_boolean())
                throw Velmo::ArgumentException("Client settings: \"" + key + "\" must be true or false.", key);
            return value.get<bool>();
        };
        if (key == "VersionCode")
            s.VersionCode = text();
        else if (key == "VersionName")
            s.VersionName = text();
        else if (key == "DeviceId")
            s.DeviceId = text();
        else if (key == "ConnectionSource")
            s.ConnectionSource =
                ParseEnum<::ConnectionSource>(key, text(),
                                              {{"LocalResource", ConnectionSource::LocalResource},
                                               {"ConnectionXmlUrl", ConnectionSource::ConnectionXmlUrl}});
        else if (key == "ConnectionUrl")
            s.ConnectionUrl = text();
        else if (key == "SettingSource")
            s.SettingSource =
                ParseEnum<::SettingSource>(key, text(),
                                           {{"LocalResource", SettingSource::LocalResource},
                                            {"SerializedPackageFileWithUrl", SettingSource::SerializedPackageFileWithUrl},
                                            {"WebPathOfXmlFiles", SettingSource::WebPathOfXmlFiles}});
        else if (key == "SettingUrl")
            s.SettingUrl = text();
        else if (key == "AssetLoaderSource")
            s.AssetLoaderSource = ParseEnum<AssetSource>(
                key, text(),
                {{"AssetDatabase", AssetSource::AssetDatabase}, {"AssetBundleUrl", AssetSource::AssetBundleUrl}});
        else if (key == "AssetBundleUrl")
            s.AssetBundleUrl = text();
        else if (key == "CheckVersion")
            s.CheckVersion = flag();
        else if (key == "CheckServerStatus")
            s.CheckServerStatus = flag();
        else if (key == "GuideEnable")
            s.GuideEnable = flag();
        else if (key == "DataFolder")
            s.DataFolder = text();
        else if (key == "ResourcesFolder")
            s.ResourcesFolder = text();
        else if (key == "AgreeTerms")
            s.AgreeTerms = flag();
        else if (key == "AcceptDownloads")
            s.AcceptDownloads = flag();
        else if (key == "TransferSalt")
            s.TransferSalt = text();
        else if (key == "AttributionDevKey")
            s.AttributionDevKey = text();
        else if (key == "AttributionAppId")
            s.AttributionAppId = text();
        else if (key == "UseWss")
            s.UseWss = flag();
        else if (key == "CaFile")
            s.CaFile = text();
        else
            throw Velmo::ArgumentException("Client settings: unknown member \"" + key + "\".", key);
    }
    return s;
}

void ClientSettings::PrepareFolders() const {
    namespace fs = std::filesystem;
    const auto refuse = [](const char* field, const std::string& path, const std::string& why) {
        throw Velmo::ArgumentException(std::string("Client settings: \"") + field + "\" (" + path + ") " + why, field);
    };
    // Tested first because an empty path would make the folders below it land in the working
    // directory.
    if (DataFolder.empty()) refuse("DataFolder", DataFolder, "is empty.");
    std::error_code error;
    const fs::path data(DataFolder);
    // A path that does not exist yet passes this check, as the loop below creates it; an existing
    // file is refused here with a clearer reason than a failed creation would give.
    if (fs::exists(data, error) && !fs::is_directory(data, error)) refuse("DataFolder", DataFolder, "is not a folder.");
    for (const char* part : {"streaming", "bundles"}) {
        // Creates missing parents too, the data folder among them, and a folder that already
        // exists is no error, so repeated starts are fine.
        fs::create_directories(data / part, error);
        if (error) refuse("DataFolder", DataFolder, "cannot be made: " + error.message() + ".");
    }
    // An empty name means no resources folder is used. Unlike the data folder it is not created,
    // since it must already hold the files to read.
    if (!ResourcesFolder.empty() && !fs::is_directory(ResourcesFolder, error))
        refuse("ResourcesFolder", ResourcesFolder,
               error ? "cannot be read: " + error.message() + "." : "is not a folder.");
}
