// The prefixes a story line's typing shows step by step, a colour run ('<' 'c' ... closing tag)
// always whole. Lengths count characters (code points), never bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace StoryTalkText {

// The text's character boundaries as byte offsets: entry k is where character k starts, the last
// entry the text's size.
std::vector<size_t> CharacterOffsets(std::string_view text);

// The end (in characters, exclusive) of the colour run that starts at character `at`: a '<'
// followed by 'c' runs to 6 characters after the first '/' at least 17 characters after it, or to
// the end of the text. `at` itself when no run starts there.
size_t ColourRunEnd(std::string_view text, const std::vector<size_t>& offsets, size_t at);

// What each typing step shows, in characters: the first step nothing, then one character more per
// step or a whole colour run at once, the last step the whole text.
std::vector<size_t> TypingSteps(std::string_view text);

}  // namespace StoryTalkText
