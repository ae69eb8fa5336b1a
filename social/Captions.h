// Captions the social windows' assets put on their buttons and notes: a label below the part that
// takes its text from the text table when it first shows, as an editor's caption does.
#pragma once

#include <cstdint>
#include <string>

#include "engine/UI/Label.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Widgets/StringSettingToText.h"

namespace SocialCaptions {

// The label `Word` under the part at `path`, filled with text `textId`.
template <class W>
Velmo::Engine::Label& Caption(Velmo::Engine::WindowBuilder<W>& b, const std::string& path, uint32_t textId) {
    const std::string word = path.empty() ? std::string("Word") : path + "/Word";
    Velmo::Engine::Label& label = b.label(word);
    b.template add<StringSettingToText>(word).StringId = textId;
    return label;
}

// The part at `path` as a label of its own filled with text `textId` (a note, a body text).
template <class W>
Velmo::Engine::Label& Text(Velmo::Engine::WindowBuilder<W>& b, const std::string& path, uint32_t textId) {
    Velmo::Engine::Label& label = b.label(path);
    b.template add<StringSettingToText>(path).StringId = textId;
    return label;
}

}  // namespace SocialCaptions
