#include "ui/Extensions/GUIExtensions.h"

#include <algorithm>
#include <string>

#include "core/System/Errors.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "ui/Extensions/Colors.h"
#include "ui/UIHost.h"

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
    const long count = object.parent()  ? static_cast<long>(object.parent()->childCount())
                       : object.scene() ? static_cast<long>(object.scene()->rootCount())
                                        : 1;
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

RoutineHandle GUIExtensions::Load(Image* image, std::string path, bool isResize, bool activate,
                                  std::optional<Vector3> position) {
    UIHost* host = UIHost::Current();
    if (!host) return {};
    // Named first: GCC 12 destroys temporaries of a suspending expression twice.
    Routine load = LoadAsync(Ref<Image>(image), std::move(path), isResize, activate, position);
    return host->StartCoroutine(std::move(load));
}

Routine GUIExtensions::LoadAsync(Ref<Image> image, std::string path, bool isResize, bool activate,
                                 std::optional<Vector3> position) {
    std::shared_ptr<AssetRequest> request = UIHost::LoadAsync(path);
    co_await request;
    if (!image) co_return;
    std::shared_ptr<Sprite> sprite = request->asset<Sprite>();
    image->sprite = sprite;
    if (!sprite) co_return;
    if (isResize) image->setNativeSize();
    if (activate) image->sceneObject().setActive(true);
    if (position) image->transform().setLocalPosition(*position);
}

RoutineHandle GUIExtensions::Load(SpriteRenderer* render, std::string path) {
    UIHost* host = UIHost::Current();
    if (!host) return {};
    Routine load = LoadAsync(Ref<SpriteRenderer>(render), std::move(path));
    return host->StartCoroutine(std::move(load));
}

Routine GUIExtensions::LoadAsync(Ref<SpriteRenderer> render, std::string path) {
    if (render) render->sprite = nullptr;
    std::shared_ptr<AssetRequest> request = UIHost::LoadAsync(path);
    co_await request;
    if (render) render->sprite = request->asset<Sprite>();
}

Routine GUIExtensions::LoadAsync(Ref<SpriteRenderer> render, std::string path, float width) {
    Routine load = LoadAsync(render, std::move(path));
    co_await std::move(load);
    if (render) render->size = Vector2(width, render->size.y);
}
