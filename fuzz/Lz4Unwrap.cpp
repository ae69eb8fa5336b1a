// Hostile input for the LZ4 framings: the wrap frame and the chunk stream must reject malformed
// bytes with their errors, never crash or allocate beyond their limits, and whatever they accept
// must survive a wrap and unwrap unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/LZ4/LZ4Codec.h"
#include "core/LZ4/LZ4Stream.h"
#include "core/System/Errors.h"

using namespace Velmo;
using namespace Velmo::LZ4;

namespace {

// Small enough that a hostile length claim beyond it shows as a rejection, not a slow fuzz run.
constexpr int32_t kMaxUnwrap = 1 << 22;
constexpr size_t kMaxChunk = 1 << 20;

void CheckRoundTrip(std::span<const uint8_t> raw) {
    auto again = LZ4Codec::Unwrap(LZ4Codec::Wrap(raw));
    if (again.size() != raw.size() || (!raw.empty() && std::memcmp(again.data(), raw.data(), raw.size()) != 0))
        std::abort();
}

void FuzzUnwrap(std::span<const uint8_t> data) {
    ByteArray raw;
    try {
        raw = LZ4Codec::Unwrap(data, 0, kMaxUnwrap);
    } catch (const ArgumentException&) {
        return;
    }
    if (raw.size() > static_cast<size_t>(kMaxUnwrap) && raw.size() > data.size()) std::abort();
    CheckRoundTrip(raw);
}

void FuzzStream(std::span<const uint8_t> data) {
    MemoryStream inner(data);
    LZ4Stream stream(inner, LZ4StreamMode::Decompress, LZ4StreamFlags::None, 16, kMaxChunk);
    ByteArray all;
    uint8_t buf[4096];
    try {
        while (size_t n = stream.Read(buf)) all.insert(all.end(), buf, buf + n);
    } catch (const EndOfStreamException&) {
        return;
    } catch (const NotSupportedException&) {
        return;
    } catch (const FormatException&) {
        return;
    } catch (const ArgumentException&) {
        return;
    }
    CheckRoundTrip(all);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::span<const uint8_t> rest(data + 1, size - 1);
    if (data[0] & 1)
        FuzzStream(rest);
    else
        FuzzUnwrap(rest);
    return 0;
}
