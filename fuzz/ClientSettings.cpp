// Hostile text for the client settings file: anything that is not a JSON object of known members
// with values of their types is refused with an ArgumentException, never a crash.
#include <cstdint>
#include <string_view>

#include "app/Boot/ClientSettings.h"
#include "core/System/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)ClientSettings::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Velmo::ArgumentException&) {}
    return 0;
}
