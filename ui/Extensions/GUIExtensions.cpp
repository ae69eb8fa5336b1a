#include "ui/Extensions/GUIExtensions.h"

#include <algorithm>
#include <string>

#include "core/System/Errors.h"
#include "engine/Scene/Scene.h"
#include "ui/Extensions/Colors.h"

using namespace Velmo::Engine;

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ParseHex(std::string_view hex) {
    uint8_t bytes[3] = {};
    bool ok = hex.size() == 6;
    for (size_t i = 0; ok && i < 3; ++i) {
        const int hi = HexDigit(hex[2 * i]);
        const int lo = HexDigit(hex[2 * i + 1]);
        ok = hi >= 0 && lo >= 0;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    if (!ok) throw Velmo::FormatException("Not a colour of six hex digits: '" + std::string(hex) + "'.");
    return Colors::NewColor(bytes[0], bytes[1], bytes[2], uint8_t{255});
}

}  // namespace

void GUIExtensions::SetAlpha(Image& image, float value) { image.color.a = value; }

void GUIExtensions::SetAlpha(Label& label, float value) { label.color.a = value; }

void GUIExtensions::MoveInHierarchy(SceneObject& object, int delta) {
    const long count = object.parent() ? static_cast<long>(object.parent()->childCount())
                                       : object.scene() ? static_cast<long>(object.scene()->rootCount()) : 1;
    const long index = std::clamp(static_cast<long>(object.siblingIndex()) + delta, 0L, std::max(0L, count - 1));
    object.setSiblingIndex(static_cast<size_t>(index));
}

float GUIExtensions::GetTextRealHight(const Label& label) { return label.preferredHeight(); }

float GUIExtensions::GetTextRealWidth(const Label& label) { return label.preferredWidth(); }

void GUIExtensions::SetHexColor(Label& label, std::string_view hex) { label.color = ParseHex(hex); }

void GUIExtensions::SetHexColor(Image& image, std::string_view hex) { image.color = ParseHex(hex); }

void GUIExtensions::SetLayer(SceneObject& object, int layer) {
    for (SceneObject* o : object.subtree()) o->setLayer(layer);
}
