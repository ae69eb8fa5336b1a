#include "story/StoryTalkText.h"

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "core/Text/Utf16.h"

namespace StoryTalkText {

std::string WithPlayerName(std::string_view talk) {
    constexpr std::string_view Mark = "{0}";
    if (talk.find(Mark) == std::string_view::npos) return std::string(talk);
    const std::string name = GData::Character().Data() ? GData::Character().Name() : std::string("Player");
    std::string out;
    size_t from = 0;
    for (size_t at = talk.find(Mark); at != std::string_view::npos; at = talk.find(Mark, from)) {
        out.append(talk.substr(from, at - from)).append(name);
        from = at + Mark.size();
    }
    out.append(talk.substr(from));
    return out;
}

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
        const size_t end = shown > p ? shown : p;
        steps.push_back(end);
        p = end + 1;
    }
    return steps;
}

}  // namespace StoryTalkText
