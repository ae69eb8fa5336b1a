// A button drawn with a picture of its own, as the asset's table writes one:
//
//     Kit::PictureButton(b, "Panel/CloseBtn", &W::Close, "common_btn_close");
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/UI/Button.h"
#include "engine/UI/WindowBuilder.h"

namespace Kit {

template <class W>
Velmo::Engine::Button& PictureButton(Velmo::Engine::WindowBuilder<W>& b, const std::string& path,
                                     std::type_identity_t<void (W::*)()> action, std::string_view sprite) {
    b.image(path, nullptr, sprite);
    return b.button(path, action);
}

}  // namespace Kit
