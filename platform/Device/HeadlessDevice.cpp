/*
 * Reads the headless device's identity from JSON text and guards its clipboard with a mutex.
 * Parsing starts from the default settings and overwrites the fields that are present, so an empty
 * object yields the defaults. The first bad entry ends it with an exception and no settings are
 * returned.
 */
#include "platform/Device/HeadlessDevice.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace Velmo::Platform {

HeadlessDeviceSettings HeadlessDeviceSettings::FromJson(std::string_view text) {
    const auto fail = [](const std::string& why) -> void { throw std::invalid_argument("Device settings: " + why); };
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // Rethrown as invalid_argument, so callers handle malformed JSON and bad fields through
        // the same exception type.
        throw std::invalid_argument(std::string("Device settings: not JSON: ") + e.what());
    }
    if (!root.is_object()) fail("the root is not an object");

    HeadlessDeviceSettings settings;
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) fail("\"" + key + "\" is not text");
        const std::string& field = value.get_ref<const std::string&>();
        if (key == "VersionCode") {
            // Signs, spaces and dots are refused, so "12" passes and "1.2" does not. Empty text
            // passes, since all_of is true for an empty range.
            if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
                fail("\"VersionCode\" is not decimal digits: \"" + field + "\"");
            settings.VersionCode = field;
        } else if (key == "VersionName") {
            settings.VersionName = field;
        } else if (key == "DeviceId") {
            settings.DeviceId = field;
        } else if (key == "Platform") {
            const auto platform = ParseRuntimePlatform(field);
            // fail throws, so the dereference below is reached only with a value.
            if (!platform) fail("\"Platform\" names no platform: \"" + field + "\"");
            settings.Platform = *platform;
        } else if (key == "OperatingSystem") {
            settings.OperatingSystem = field;
        } else if (key == "DeviceModel") {
            settings.DeviceModel = field;
        } else {
            fail("unknown field \"" + key + "\"");
        }
    }
    return settings;
}

void HeadlessDevice::SetClipboard(std::string_view text) {
    std::lock_guard lock(m_ClipboardMutex);
    m_Clipboard = text;
}

// Returns a copy made under the lock; a reference could be read while another thread writes.
std::string HeadlessDevice::Clipboard() const {
    std::lock_guard lock(m_ClipboardMutex);
    return m_Clipboard;
}

}  // namespace Velmo::Platform
