/*
 * Packs, converts and prints decimals whose value is a 96-bit integer divided by ten to the power
 * of the scale. The text path works on the integer words alone, so it is exact. The double path
 * rounds once the magnitude needs more than 53 bits, and may round in each division.
 */
#include "core/System/Decimal.h"

#include <algorithm>

#include "core/System/Errors.h"

namespace Velmo {

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, uint8_t scale) {
    if (scale > 28)
        throw ArgumentOutOfRangeException("Decimal's scale value must be between 0 and 28, inclusive.", "scale");
    return Decimal(lo, mid, hi, (static_cast<uint32_t>(scale) << 16) | (negative ? 0x8000'0000u : 0u));
}

double Decimal::ToDouble() const {
    double mag = static_cast<double>(Hi) * 18446744073709551616.0 + static_cast<double>(Mid) * 4294967296.0 + Lo;
    for (int i = 0; i < Scale(); ++i) mag /= 10.0;
    return IsNegative() ? -mag : mag;
}

std::string Decimal::ToString() const {
    // Long division of the 96-bit magnitude by 10, collecting digits.
    uint32_t words[3] = {Hi, Mid, Lo};
    std::string digits;
    auto nonZero = [&] { return words[0] || words[1] || words[2]; };
    // Running the body once before the test gives a zero magnitude its "0" digit.
    do {
        uint64_t rem = 0;
        for (uint32_t& w : words) {
            // The remainder is at most 9, so each quotient fits back into 32 bits.
            uint64_t cur = (rem << 32) | w;
            w = static_cast<uint32_t>(cur / 10);
            rem = cur % 10;
        }
        digits.push_back(static_cast<char>('0' + rem));
    } while (nonZero());
    // Padding leaves a digit before the point: 5 at scale 2 becomes "005", then "0.05".
    int scale = Scale();
    while (static_cast<int>(digits.size()) <= scale) digits.push_back('0');
    std::reverse(digits.begin(), digits.end());
    if (scale > 0) digits.insert(digits.end() - scale, '.');
    bool zero = std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == '.'; });
    if (IsNegative() && !zero) digits.insert(digits.begin(), '-');
    return digits;
}

}  // namespace Velmo
