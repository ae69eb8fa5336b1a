/*
 * Turns atlas text into a SpriteAtlas and writes such text from a list of sprites. The reader
 * makes a single pass, cutting one line at a time off the front of the text, and builds the atlas
 * only after the last line has passed, so a bad line gives an exception and no partial atlas.
 */
#include "engine/Assets/SpriteAtlasText.h"

#include <charconv>
#include <set>
#include <stdexcept>

namespace Velmo::Engine {
namespace {

constexpr std::string_view Header = "VelmoSpriteAtlas 1";

[[noreturn]] void Refuse(std::size_t line, const std::string& what) {
    throw std::invalid_argument("Sprite atlas line " + std::to_string(line) + ": " + what + ".");
}

// Bytes above 0x7F pass, so UTF-8 names work. The cast matters: where plain char is signed, such
// bytes would be negative and fail the first test.
bool IsNameByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b > 0x20 && b != 0x7F;
}

int ParseSize(std::size_t line, std::string_view field, const char* what) {
    int value = 0;
    const bool digits = !field.empty() && field.find_first_not_of("0123456789") == std::string_view::npos;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // "12a" fails on its letter, "0" on the value, and "99999999999" on the range of a 32-bit int.
    if (!digits || error != std::errc() || end != field.data() + field.size() || value <= 0)
        Refuse(line, std::string(what) + " '" + std::string(field) + "' is not a positive whole number");
    return value;
}

}  // namespace

std::shared_ptr<SpriteAtlas> ParseSpriteAtlas(std::string name, std::string_view text) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::set<std::string, std::less<>> names;
    std::size_t number = 0;
    bool sawHeader = false;
    while (!text.empty()) {
        ++number;
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        // A final newline leaves the text empty and ends the loop, so it does not count as a blank
        // line.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!sawHeader) {
            if (line != Header) Refuse(number, "expected the header '" + std::string(Header) + "'");
            sawHeader = true;
            continue;
        }
        const std::size_t first = line.find(' ');
        // With no first space, first + 1 would wrap round to 0, so the second search is skipped.
        // In "wa_01 96 128" the spaces are at 5 and 8: the width is the 2 characters from 6, the
        // height starts at 9.
        const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
        if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos)
            Refuse(number, "expected a name, a width and a height");
        const std::string_view sprite = line.substr(0, first);
        if (sprite.empty()) Refuse(number, "the sprite name is empty");
        for (char c : sprite)
            if (!IsNameByte(c)) Refuse(number, "the sprite name has a control character");
        if (!names.emplace(sprite).second) Refuse(number, "sprite '" + std::string(sprite) + "' appears twice");
        const int width = ParseSize(number, line.substr(first + 1, second - first - 1), "width");
        const int height = ParseSize(number, line.substr(second + 1), "height");
        sprites.push_back(std::make_shared<Sprite>(std::string(sprite),
                                                   Vector2(static_cast<float>(width), static_cast<float>(height))));
    }
    // Empty text never enters the loop, so its missing header is reported here.
    if (!sawHeader) Refuse(1, "expected the header '" + std::string(Header) + "'");
    return std::make_shared<SpriteAtlas>(std::move(name), std::move(sprites));
}

std::string WriteSpriteAtlas(const std::vector<AtlasSprite>& sprites) {
    std::string text(Header);
    text += '\n';
    for (const AtlasSprite& sprite : sprites)
        text += sprite.name + ' ' + std::to_string(sprite.size.width) + ' ' + std::to_string(sprite.size.height) + '\n';
    return text;
}

}  // namespace Velmo::Engine
