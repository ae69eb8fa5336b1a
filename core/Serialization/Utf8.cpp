#include "core/Serialization/Utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace Velmo::Serialization {
namespace {

// Length of the well-formed sequence at `i`, or of its longest well-formed prefix negated (at
// least -1) when it is malformed.
int SequenceAt(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t lead = byte(i);
    if (lead < 0x80) return 1;
    int trail;
    uint8_t lo = 0x80, hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        trail = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        trail = 2;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        trail = 3;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return -1;
    }
    for (int k = 1; k <= trail; ++k) {
        if (i + k >= s.size()) return -k;
        uint8_t b = byte(i + k);
        if (b < lo || b > hi) return -k;
        lo = 0x80;
        hi = 0xBF;
    }
    return trail + 1;
}

}  // namespace

bool Utf8::IsValid(std::string_view bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const uint8_t* end = p + bytes.size();
    auto trail = [](uint8_t b) { return (b & 0xC0) == 0x80; };
    auto word = [](const uint8_t* at) {
        uint64_t v;
        std::memcpy(&v, at, 8);
        return v;
    };
    // Short ASCII text (keys, names, paths) in two loads that may overlap.
    if (bytes.size() >= 4 && bytes.size() <= 8) {
        uint32_t first, last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, end - 4, 4);
        if (((first | last) & 0x80808080u) == 0) return true;
    }
    bool tailTried = bytes.size() < 8;
    while (p < end) {
        // Most text is ASCII: eight bytes at a time while no high bit is set, and past the ASCII
        // bytes before the first that has one (text that mixes scripts has many such runs). The
        // last few bytes of a longer text are one load ending at its end: what it takes in again
        // was read whole, and one high bit in it sends the rest to the byte loop.
        if (!tailTried && end - p < 8) {
            tailTried = true;
            if ((word(end - 8) & 0x8080808080808080ull) == 0) return true;
        }
        if (end - p >= 8) {
            uint64_t high = word(p) & 0x8080808080808080ull;
            if (high == 0) {
                p += 8;
                continue;
            }
            // Little-endian: the lowest set bit is in the first such byte.
            if constexpr (std::endian::native == std::endian::little) p += std::countr_zero(high) / 8;
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        // A run of multi-byte sequences, as most text in other scripts is, without going back to
        // the word-at-a-time look between them.
        do {
            uint8_t lead = *p;
            if (lead >= 0xE0 && lead <= 0xEF) {
                if (end - p < 3) return false;
                uint8_t second = p[1];
                if (!trail(second) || !trail(p[2])) return false;
                if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) return false;
                p += 3;
            } else if (lead >= 0xC2 && lead <= 0xDF) {
                if (end - p < 2 || !trail(p[1])) return false;
                p += 2;
            } else if (lead >= 0xF0 && lead <= 0xF4) {
                if (end - p < 4) return false;
                uint8_t second = p[1];
                if (!trail(second) || !trail(p[2]) || !trail(p[3])) return false;
                if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) return false;
                p += 4;
            } else {
                return false;
            }
        } while (p < end && *p >= 0x80);
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        int n = SequenceAt(bytes, i);
        if (n > 0) {
            out.append(bytes.substr(i, static_cast<size_t>(n)));
            i += static_cast<size_t>(n);
        } else {
            out.append("\xEF\xBF\xBD");
            i += static_cast<size_t>(-n);
        }
    }
    return out;
}

}  // namespace Velmo::Serialization
