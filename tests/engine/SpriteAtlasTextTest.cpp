// The text form of sprite atlases: what it reads, what it refuses and why, and that the writer's
// text reads back.
#include "engine/Assets/SpriteAtlasText.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Velmo::Engine {
namespace {

TEST(SpriteAtlasTextTest, ReadsSpritesInPackingOrder) {
    // Mixes what the reader must accept: line ends with a carriage return and a last line without
    // any. wa_02 stands first although it sorts after wa_01, so a reader that sorted by name would
    // fail.
    const auto atlas = ParseSpriteAtlas("101", "VelmoSpriteAtlas 1\r\nwa_02 96 128\r\nwa_01 48 64");
    EXPECT_EQ(atlas->name(), "101");
    ASSERT_EQ(atlas->spriteCount(), 2u);
    EXPECT_EQ(atlas->sprites()[0]->name(), "wa_02");
    EXPECT_EQ(atlas->getSprite("wa_01")->nativeSize(), Vector2(48.0f, 64.0f));
    EXPECT_EQ(ParseSpriteAtlas("empty", "VelmoSpriteAtlas 1\n")->spriteCount(), 0u);

    // The round trip compares names and sizes, not the written text, so the writer's layout may
    // change as long as the reader accepts it.
    const std::string written = WriteSpriteAtlas({{"h_01", {1, 2}}, {"h_02", {3, 4}}});
    const auto back = ParseSpriteAtlas("h", written);
    ASSERT_EQ(back->spriteCount(), 2u);
    EXPECT_EQ(back->getSprite("h_02")->nativeSize(), Vector2(3.0f, 4.0f));
}

TEST(SpriteAtlasTextTest, RefusesMalformedTextNamingTheLine) {
    // Lines count from 1, the header included. Every single space separates: "wa_01  96 128" has
    // four fields and fails the count, while " 96 128" has three, the first empty, and gets as far
    // as the name check. Sizes must be plain positive numbers in range, so a sign, a trailing unit
    // and 99999999999 are refused. Some messages are given only by their beginning.
    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1: expected the header"},
        {"wa_01 96 128\n", "line 1: expected the header"},
        {"VelmoSpriteAtlas 2\nwa_01 96 128\n", "line 1: expected the header"},
        {"VelmoSpriteAtlas 1\nwa_01 96\n", "line 2: expected a name, a width and a height"},
        {"VelmoSpriteAtlas 1\nwa_01 96 128 7\n", "line 2: expected a name, a width and a height"},
        {"VelmoSpriteAtlas 1\n\nwa_01 96 128\n", "line 2: expected a name, a width and a height"},
        {"VelmoSpriteAtlas 1\nwa_01  96 128\n", "line 2: expected a name, a width and a height"},
        {"VelmoSpriteAtlas 1\n 96 128\n", "line 2: the sprite name is empty"},
        {"VelmoSpriteAtlas 1\nwa\t01 96 128\n", "line 2: the sprite name has a control character"},
        {"VelmoSpriteAtlas 1\nwa_01 1 1\nwa_01 2 2\n", "line 3: sprite 'wa_01' appears twice"},
        {"VelmoSpriteAtlas 1\nwa_01 0 128\n", "line 2: width '0' is not"},
        {"VelmoSpriteAtlas 1\nwa_01 -5 128\n", "line 2: width '-5' is not"},
        {"VelmoSpriteAtlas 1\nwa_01 +5 128\n", "line 2: width '+5' is not"},
        {"VelmoSpriteAtlas 1\nwa_01 96 99999999999\n", "line 2: height '99999999999' is not"},
        {"VelmoSpriteAtlas 1\nwa_01 96 12px\n", "line 2: height '12px' is not"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseSpriteAtlas("x", text);
            // A non-fatal failure, so the remaining cases still run. An exception of another type
            // isn't caught below and fails the test.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument& e) {
            // Looks for the expected words anywhere in the message, so text before or after them
            // may change.
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << text << " -> " << e.what();
        }
    }
}

}  // namespace
}  // namespace Velmo::Engine
