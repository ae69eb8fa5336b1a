// The platform the client runs on, as the engine names it.
#pragma once

#include <optional>
#include <string_view>

namespace Velmo::Platform {

enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer,
    LinuxEditor,
    WebGLPlayer,
};

// The member's name, e.g. "LinuxPlayer".
std::string_view ToString(RuntimePlatform platform);
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view name);

}  // namespace Velmo::Platform
