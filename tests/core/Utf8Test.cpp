#include <gtest/gtest.h>

#include <string>

#include "core/Serialization/Utf8.h"

namespace {

using Velmo::Serialization::Utf8;

// Long ASCII runs are checked a word at a time: a malformed byte must be found wherever it falls
// in or after such a run, and a well-formed sequence must still pass there.
TEST(Utf8Test, MalformedBytesAreFoundAtEveryPlaceInLongText) {
    const struct {
        const char* Name;
        std::string Inserted;
        bool Valid;
    } cases[] = {
        {"ASCII", "a", true},
        {"two-byte", "\xC3\xA9", true},
        {"three-byte", "\xE6\x96\x87", true},
        {"four-byte", "\xF0\x9F\x98\x80", true},
        {"invalid lead", "\xFF", false},
        {"overlong", "\xC0\xAF", false},
        {"lone trail", "\x80", false},
        {"encoded surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
    };
    for (const auto& c : cases)
        for (size_t at = 0; at <= 20; ++at) {
            std::string text = std::string(at, 'x') + c.Inserted + std::string(20 - at, 'y');
            EXPECT_EQ(Utf8::IsValid(text), c.Valid) << c.Name << " at " << at;
        }
    // A sequence cut by the end of the text, after a long run.
    for (size_t at = 0; at <= 20; ++at) EXPECT_FALSE(Utf8::IsValid(std::string(at, 'x') + "\xE6\x96")) << at;
    EXPECT_TRUE(Utf8::IsValid(""));
}

// Short text is checked in a load or two, and the last bytes of longer text in one load that
// ends at its end: a malformed byte is found at every place of every length around those sizes.
TEST(Utf8Test, ShortTextAndTheLastBytesAreCheckedAtEveryPlace) {
    for (size_t length = 0; length <= 19; ++length) {
        std::string text(length, 'k');
        EXPECT_TRUE(Utf8::IsValid(text)) << length;
        for (size_t at = 0; at < length; ++at) {
            for (const char* bad : {"\xFF", "\x80", "\xC3"}) {
                std::string broken = text;
                broken[at] = bad[0];
                EXPECT_FALSE(Utf8::IsValid(broken)) << length << " at " << at;
            }
            // A well-formed two-byte sequence there still passes.
            if (at + 1 < length) {
                std::string accented = text;
                accented.replace(at, 2, "\xC3\xA9");
                EXPECT_TRUE(Utf8::IsValid(accented)) << length << " at " << at;
            }
        }
    }
}

// Text that mixes scripts: short ASCII runs between multi-byte sequences, skipped within a word.
TEST(Utf8Test, MixedScriptTextIsCheckedAtEveryByte) {
    std::string text;
    for (int i = 0; i < 6; ++i) text += std::string(static_cast<size_t>(i), 'a') + "\xE6\x96\x87";
    EXPECT_TRUE(Utf8::IsValid(text));
    for (size_t at = 0; at <= text.size(); ++at) {
        std::string broken = text;
        broken.insert(broken.begin() + static_cast<std::ptrdiff_t>(at), '\xFF');
        EXPECT_FALSE(Utf8::IsValid(broken)) << at;
        // A lone trail byte is malformed anywhere; inside a sequence it breaks that sequence.
        broken[at] = '\x80';
        EXPECT_FALSE(Utf8::IsValid(broken)) << at;
    }
}

// Every combination of bytes from each class of the form (ASCII, each trail range, each lead and
// the bytes never allowed), four at a time: alone, cut to three, and between a multi-byte
// sequence with an ASCII run and a long ASCII run (the word-at-a-time paths on both sides). Valid
// exactly when sanitizing leaves the text as it is.
TEST(Utf8Test, AgreesWithTheSanitizerOnEveryFourBytesOfEveryClass) {
    const uint8_t classes[] = {0x00, 0x41, 0x7F, 0x80, 0x81, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                               0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    const std::string before = "\xC3\xA9" + std::string(13, 'a'), after(20, 'b');
    size_t failures = 0;
    for (uint8_t a : classes)
        for (uint8_t b : classes)
            for (uint8_t c : classes)
                for (uint8_t d : classes) {
                    const std::string four{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                                           static_cast<char>(d)};
                    for (const std::string& text : {four, before + four + after, four.substr(0, 3)}) {
                        bool expected = Utf8::Sanitize(text) == text;
                        if (Utf8::IsValid(text) != expected && ++failures <= 10)
                            ADD_FAILURE() << std::hex << int{a} << ' ' << int{b} << ' ' << int{c} << ' ' << int{d}
                                          << " in " << text.size() << " bytes: expected " << expected;
                    }
                }
    EXPECT_EQ(failures, 0u);
}

}  // namespace
