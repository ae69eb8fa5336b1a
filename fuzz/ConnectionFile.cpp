// Hostile bytes for the connection file: malformed XML or columns are refused with the XML
// reader's errors, never a crash, and a row it picks always has a server id.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/Config/ServerOption.h"
#include "core/System/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<GameCore::ConnectionSetting> row;
    try {
        row = ServerOption::FirstConnection(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Velmo::InvalidOperationException&) {
        return 0;
    } catch (const Velmo::FormatException&) {
        return 0;
    } catch (const Velmo::OverflowException&) {
        return 0;
    } catch (const Velmo::ArgumentException&) {
        return 0;
    }
    if (row && row->Id == 0) std::abort();
    return 0;
}
