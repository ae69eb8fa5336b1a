/*
 * Changes pictures, labels and sibling order directly, and loads sprites in routines run on the
 * current UIHost. The Load overloads only check for a host, build a routine and start it; the work
 * is done in LoadImage and LoadRenderer. Both request the asset, wait, then test their target
 * again, since it may be destroyed meanwhile. With a holder, Settle() decides whether the load's
 * reference stays in the holder's path set or is released; without one, the caller has to release
 * it.
 */
#include "ui/Extensions/GUIExtensions.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/System/Errors.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "ui/Extensions/Colors.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Marks a character that is no hex digit; ParseHex relies on valid digits being 0 or more.
    return -1;
}

// "FF8000" gives the bytes 255, 128 and 0. The length is tested first, so the loop never reads
// past the text, and a bad digit ends the loop and leads to the exception.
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

// The end of a load given a holder: a sprite shown keeps its path there (a path held already gives
// this load's reference back); a load that shows nothing, or whose holder has gone, gives it back.
void Settle(const std::weak_ptr<std::set<std::string>>& holder, const std::string& path, bool shown) {
    const std::shared_ptr<std::set<std::string>> paths = holder.lock();
    // The order of the tests matters: the path is inserted only when the sprite is shown and the
    // holder lives. If two loads of one path finish, the second insert fails and its reference is
    // released, leaving one reference for the one path in the set.
    if (!shown || !paths || !paths->insert(path).second) UIHost::ReleaseAsset(path);
}

}  // namespace

void HeldPictures::Release() {
    // The set is emptied before the releases, so a second call gives nothing back twice. A load
    // still under way may add its path afterwards; that one waits for the next Release or the
    // destructor.
    for (const std::string& path : std::exchange(*m_Paths, {})) UIHost::ReleaseAsset(path);
}

void GUIExtensions::SetAlpha(Image& image, float value) { image.color.a = value; }

void GUIExtensions::SetAlpha(Label& label, float value) { label.color.a = value; }

void GUIExtensions::MoveInHierarchy(SceneObject& object, int delta) {
    const long count = object.parent()  ? static_cast<long>(object.parent()->childCount())
                       : object.scene() ? static_cast<long>(object.scene()->rootCount())
                                        : 1;
    // With four siblings, index 2 moved by 5 ends at 3, and moved by -5 ends at 0. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires.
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

RoutineHandle GUIExtensions::Start(Routine routine) {
    UIHost* host = UIHost::Current();
    return host ? host->StartCoroutine(std::move(routine)) : RoutineHandle{};
}

RoutineHandle GUIExtensions::Load(Image* image, std::string path, bool isResize, bool activate,
                                  std::optional<Vector3> position) {
    // Tested before the routine is built, so without a host no load is set up that nobody would
    // run.
    if (!UIHost::Current()) return {};
    // Named first: GCC 12 destroys temporaries of a suspending expression twice.
    Routine load = LoadAsync(Ref<Image>(image), std::move(path), isResize, activate, position);
    return Start(std::move(load));
}

RoutineHandle GUIExtensions::Load(HeldPictures& held, Image* image, std::string path, bool isResize, bool activate) {
    if (!UIHost::Current()) return {};
    Routine load = LoadAsync(held, Ref<Image>(image), std::move(path), isResize, activate);
    return Start(std::move(load));
}

Routine GUIExtensions::LoadAsync(Ref<Image> image, std::string path, bool isResize, bool activate,
                                 std::optional<Vector3> position) {
    return LoadImage(image, std::move(path), isResize, activate, position, std::nullopt);
}

Routine GUIExtensions::LoadAsync(HeldPictures& held, Ref<Image> image, std::string path, bool isResize, bool activate) {
    return LoadImage(image, std::move(path), isResize, activate, std::nullopt, held.m_Paths);
}

Routine GUIExtensions::LoadImage(Ref<Image> image, std::string path, bool isResize, bool activate,
                                 std::optional<Vector3> position, Holder holder) {
    // The path is not moved here because the holder's bookkeeping below still needs it.
    std::shared_ptr<AssetRequest> request = UIHost::LoadAsync(path);
    // Made only for a load with a holder. It lives in the routine's frame, so a routine stopped
    // during the wait destroys it without Arrived() having been called.
    std::optional<WindowLoader::Waiting> waiting;
    if (holder) waiting.emplace(path);
    co_await request;
    if (waiting) waiting->Arrived();
    // The image may have been destroyed during the wait; a null sprite then makes Settle() release
    // the reference.
    std::shared_ptr<Sprite> sprite = image ? request->asset<Sprite>() : nullptr;
    // Must come before the early returns below, or the reference of a load that shows nothing
    // would be neither kept nor released.
    if (holder) Settle(*holder, path, sprite != nullptr);
    if (!image) co_return;
    // Assigned even when null, which clears the old picture; size, visibility and position change
    // only when a sprite came.
    image->sprite = sprite;
    if (!sprite) co_return;
    if (isResize) image->setNativeSize();
    if (activate) image->sceneObject().setActive(true);
    if (position) image->transform().setLocalPosition(*position);
}

RoutineHandle GUIExtensions::Load(SpriteRenderer* render, std::string path) {
    if (!UIHost::Current()) return {};
    Routine load = LoadAsync(Ref<SpriteRenderer>(render), std::move(path));
    return Start(std::move(load));
}

RoutineHandle GUIExtensions::Load(HeldPictures& held, SpriteRenderer* render, std::string path) {
    if (!UIHost::Current()) return {};
    Routine load = LoadRenderer(Ref<SpriteRenderer>(render), std::move(path), held.m_Paths);
    return Start(std::move(load));
}

Routine GUIExtensions::LoadAsync(Ref<SpriteRenderer> render, std::string path) {
    return LoadRenderer(render, std::move(path), std::nullopt);
}

Routine GUIExtensions::LoadRenderer(Ref<SpriteRenderer> render, std::string path, Holder holder) {
    // Cleared before the wait, so the old sprite is not drawn while the new one loads; LoadImage,
    // by contrast, keeps the old picture until its load ends.
    if (render) render->sprite = nullptr;
    std::shared_ptr<AssetRequest> request = UIHost::LoadAsync(path);
    std::optional<WindowLoader::Waiting> waiting;
    if (holder) waiting.emplace(path);
    co_await request;
    if (waiting) waiting->Arrived();
    std::shared_ptr<Sprite> sprite = render ? request->asset<Sprite>() : nullptr;
    // Uses the sprite before the next statement moves it away; swapping the two would make a shown
    // sprite look missing and release its reference.
    if (holder) Settle(*holder, path, sprite != nullptr);
    if (render) render->sprite = std::move(sprite);
}

Routine GUIExtensions::LoadAsync(Ref<SpriteRenderer> render, std::string path, float width) {
    Routine load = LoadAsync(render, std::move(path));
    co_await std::move(load);
    // The renderer is tested again after the wait. The width is set even when no sprite came.
    if (render) render->size = Vector2(width, render->size.y);
}
