/*
 * Turns a line of text into the prefix lengths its typing shows. The offsets table is built first,
 * and the other functions reach the bytes through it, so multi-byte characters stay whole.
 */
#include "story/StoryTalkText.h"

#include <algorithm>

#include "core/Text/Utf16.h"

namespace StoryTalkText {

std::vector<size_t> CharacterOffsets(std::string_view text) {
    std::vector<size_t> offsets;
    size_t pos = 0;
    while (pos < text.size()) {
        offsets.push_back(pos);
        Velmo::Text::NextCodePoint(text, pos);
    }
    offsets.push_back(text.size());
    return offsets;
}

size_t ColourRunEnd(std::string_view text, const std::vector<size_t>& offsets, size_t at) {
    const size_t length = offsets.size() - 1;
    // The length test comes first because the last offset is the text's size, where there is no
    // character to read.
    if (at + 1 >= length || text[offsets[at]] != '<' || text[offsets[at + 1]] != 'c') return at;
    for (size_t k = at + 17; k < length; ++k)
        if (text[offsets[k]] == '/') return std::min(k + 7, length);
    return length;
}

std::vector<size_t> TypingSteps(std::string_view text) {
    const std::vector<size_t> offsets = CharacterOffsets(text);
    const size_t length = offsets.size() - 1;
    std::vector<size_t> steps;
    for (size_t p = 0; p <= length;) {
        const size_t shown = ColourRunEnd(text, offsets, p);
        // A run from character 2 to 27 gives steps 0, 1, 27, 28.
        const size_t end = shown > p ? shown : p;
        steps.push_back(end);
        p = end + 1;
    }
    return steps;
}

}  // namespace StoryTalkText
