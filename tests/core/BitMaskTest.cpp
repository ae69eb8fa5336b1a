/*
 * Checks testing, setting and clearing of flags on unsigned integers of 8, 16 and 32 bits, running
 * the same cases at each width.
 */
#include "core/Utilities/BitMask.h"

#include <gtest/gtest.h>

namespace Velmo::Utilities {
namespace {

template <typename T>
void CheckWidth() {
    // The top bit of the width, 0x80 for uint8_t, where a wrong cast or shift would show.
    const T high = static_cast<T>(T(1) << (sizeof(T) * 8 - 1));
    struct Case {
        T flags;
        T mask;
        bool has;
    };
    // Every bit of the mask must be present, so 1010 lacks 1110, while an empty mask is always
    // contained.
    const Case cases[] = {
        {0, 0, true},
        {high, 0, true},
        {0b1010, 0b1000, true},
        {0b1010, 0b1010, true},
        {0b1010, 0b1110, false},
        {high, high, true},
        {static_cast<T>(~T(0)), static_cast<T>(~T(0)), true},
        {static_cast<T>(high - 1), high, false},
    };
    for (const Case& c : cases) EXPECT_EQ(BitMask::HasFlag(c.flags, c.mask), c.has) << +c.flags << " " << +c.mask;

    T flags = 0b0101;
    BitMask::SetFlag(flags, static_cast<T>(high | 0b0010), true);
    EXPECT_EQ(flags, static_cast<T>(high | 0b0111));
    BitMask::SetFlag(flags, 0b0011, false);
    EXPECT_EQ(flags, static_cast<T>(high | 0b0100));
    BitMask::ClearFlag(flags, high);
    EXPECT_EQ(flags, T(0b0100));
    BitMask::ClearFlag(flags, 0);
    EXPECT_EQ(flags, T(0b0100));
}

TEST(BitMaskTest, FlagsAtEachWidth) {
    CheckWidth<uint8_t>();
    CheckWidth<uint16_t>();
    CheckWidth<uint32_t>();
}

}  // namespace
}  // namespace Velmo::Utilities
