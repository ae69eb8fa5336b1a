/*
 * Converts platform values to names and back by a linear search of one table, so both directions
 * agree. Matching is exact, including case.
 */
#include "platform/Device/RuntimePlatform.h"

#include <array>
#include <utility>

namespace Velmo::Platform {

namespace {

// The size must equal the number of entries: a spare one would be zero-filled and make an empty
// name parse as OSXEditor.
constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 9> Names{{
    {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
    {RuntimePlatform::WebGLPlayer, "WebGLPlayer"},
}};

}  // namespace

std::string_view ToString(RuntimePlatform platform) {
    for (const auto& [value, name] : Names)
        if (value == platform) return name;
    return "Unknown";
}

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name) {
    for (const auto& [value, text] : Names)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Velmo::Platform
