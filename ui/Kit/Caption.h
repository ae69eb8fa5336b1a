// Captions an interface asset puts on its buttons, tabs and notes: a label that takes its text
// from the text table when it first shows, as an editor's caption does.
//
//     Kit::Caption(b, "Panel/OkBtn", OkText);            // the label "Panel/OkBtn/Word"
//     b.bind(&W::Notice, Kit::Text(b, "NoItem", NoItemText)); // the part itself is the label
//     Kit::CaptionButton(b, "GetBtn", &W::Get, GetText, "btn_orange_n");
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Widgets/StringSettingToText.h"

namespace Kit {

// The part at `path` as a label of its own filled with text `textId` (a note, a body text).
template <class W>
Velmo::Engine::Label& Text(Velmo::Engine::WindowBuilder<W>& b, const std::string& path, uint32_t textId) {
    Velmo::Engine::Label& label = b.label(path);
    b.template add<StringSettingToText>(path).StringId = textId;
    return label;
}

// The label `Word` under the part at `path`, filled with text `textId`.
template <class W>
Velmo::Engine::Label& Caption(Velmo::Engine::WindowBuilder<W>& b, const std::string& path, uint32_t textId) {
    return Text(b, path.empty() ? std::string("Word") : path + "/Word", textId);
}

// A button at `path` that a click on runs `action`, drawn with `sprite` (or with the picture
// its image already has) and captioned with text `textId`.
template <class W>
Velmo::Engine::Button& CaptionButton(Velmo::Engine::WindowBuilder<W>& b, const std::string& path,
                                     std::type_identity_t<void (W::*)()> action, uint32_t textId,
                                     std::string_view sprite = {}) {
    if (!sprite.empty()) b.image(path, nullptr, sprite);
    Velmo::Engine::Button& button = b.button(path, action);
    Caption(b, path, textId);
    return button;
}

}  // namespace Kit
