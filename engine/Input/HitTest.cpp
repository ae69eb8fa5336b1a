#include "engine/Input/HitTest.h"

#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Pointer.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Velmo::Engine::HitTest {

namespace {

using RectMode = Transform::RectMode;

// The size a tiled control (a button, a field) takes when no line sizes it.
constexpr Vector2 ControlSize{160.0f, 64.0f};

// An object's place on the screen: its rectangle, the point its local position lies at, and how
// many pixels one of its own units spans.
struct Placement {
    ScreenRect rect;
    Vector2 origin;
    Vector2 scale{1.0f, 1.0f};
    bool shown = true;
    // Set below a root canvas; what a camera shows otherwise.
    bool inCanvas = false;
    const Camera* camera = nullptr;
};

Vector2 ScreenSize(const Scene* scene) {
    if (!scene) return {1280.0f, 720.0f};
    return {static_cast<float>(scene->screen().width), static_cast<float>(scene->screen().height)};
}

const Canvas* CanvasOn(const SceneObject& o) {
    const Canvas* c = o.getComponent<Canvas>();
    return c && c->enabled() ? c : nullptr;
}

bool UnderCanvas(const SceneObject& o) {
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (CanvasOn(*p)) return true;
    return false;
}

// The camera that shows a screen root: one among its own descendants.
const Camera* CameraOf(const SceneObject& screenRoot) {
    const Camera* c = screenRoot.getComponentInChildren<Camera>(false);
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

// Pixels per world unit at a world point seen by the camera.
Vector2 PixelsPerUnit(const Camera& camera, Vector3 world) {
    const Vector3 a = camera.worldToScreenPoint(world);
    const Vector3 b = camera.worldToScreenPoint({world.x + 1.0f, world.y + 1.0f, world.z});
    return {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

ScreenRect AroundPivot(Vector2 origin, Vector2 sizePx, Vector2 pivot) {
    return {{origin.x - pivot.x * sizePx.x, origin.y - pivot.y * sizePx.y},
            {origin.x + (1.0f - pivot.x) * sizePx.x, origin.y + (1.0f - pivot.y) * sizePx.y}};
}

Vector2 Scaled(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// A root canvas, or an object under no canvas at the top of its screen.
Placement PlaceScreenRoot(const SceneObject& o, const Scene* scene) {
    const Vector2 screen = ScreenSize(scene);
    const Transform& t = o.transform();
    Placement p;
    const ScreenRect whole{{0.0f, 0.0f}, screen};
    if (CanvasOn(o)) {
        p.inCanvas = true;
        p.rect = whole;
        p.origin = whole.centre();
        return p;
    }
    p.camera = CameraOf(o);
    const Vector3 world = t.position();
    if (p.camera) {
        const Vector3 s = p.camera->worldToScreenPoint(world);
        p.shown = s.z > 0.0f;
        p.origin = {s.x, s.y};
        p.scale = Scaled(PixelsPerUnit(*p.camera, world), Flat(t.lossyScale()));
    } else {
        p.origin = {screen.x * 0.5f + world.x, screen.y * 0.5f + world.y};
        p.scale = Flat(t.lossyScale());
    }
    p.rect = t.rectMode() == RectMode::Fixed ? AroundPivot(p.origin, Scaled(t.size(), p.scale), t.pivot()) : whole;
    return p;
}

Placement Place(const SceneObject& o, const Scene* scene);

// An engine widget: what a tile is given to. Objects holding only a window's own components are
// containers: they cover their parent and leave their parts to its layout.
bool IsWidget(const SceneObject& o) {
    for (const auto& c : o.components()) {
        const Component* k = c.get();
        if (dynamic_cast<const Image*>(k) || dynamic_cast<const Label*>(k) || dynamic_cast<const InputField*>(k) ||
            dynamic_cast<const PointerHandler*>(k) || dynamic_cast<const RecyclingList*>(k) ||
            dynamic_cast<const GridLayout*>(k) || dynamic_cast<const ScrollRect*>(k))
            return true;
    }
    return false;
}

bool IsScreenRoot(const SceneObject& o);

// A container in a tile of its parent; a screen's own root or a canvas is never one.
bool IsTiledContainer(const SceneObject& o) {
    return o.transform().rectMode() == RectMode::Tile && !IsWidget(o) && !CanvasOn(o) && !IsScreenRoot(o);
}

// The object whose rectangle a tiled widget takes a tile of: the nearest ancestor that is not a
// tiled container.
const SceneObject* LayoutRootOf(const SceneObject& o) {
    const SceneObject* p = o.parent();
    while (p && IsTiledContainer(*p)) p = p->parent();
    return p;
}

bool TakesTouches(const SceneObject& o);

// Whether a finger could stop anywhere on the part: a picture that takes no touch (art sized to its
// sprite) lets the tiles lie under it, as touches pass through it to them.
bool AnyTakesTouches(const SceneObject& o) {
    if (TakesTouches(o)) return true;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (AnyTakesTouches(o.child(i))) return true;
    return false;
}

// The parts a layout root places: its tiled widgets in tree order, and the shown parts that
// have a size of their own and take touches, which keep their place and push the tiles out of
// their way.
void Members(const SceneObject& node, std::vector<const SceneObject*>& tiled, std::vector<const SceneObject*>& sized) {
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        const SceneObject& c = node.child(i);
        const Transform& t = c.transform();
        if (t.rectMode() == RectMode::Tile) {
            if (IsWidget(c))
                tiled.push_back(&c);
            else
                Members(c, tiled, sized);
        } else if (t.rectMode() == RectMode::Fixed && c.activeSelf() && t.size().x > 0.0f && t.size().y > 0.0f &&
                   AnyTakesTouches(c)) {
            sized.push_back(&c);
        }
    }
}

// The tile of a widget: its layout root's rectangle is cut into rows of near-square tiles, filled
// from the top left, in the bands above and below what the sized parts take. The containers in
// between move it with them (`whole` is its parent's rectangle, the root's moved by them).
ScreenRect TileIn(const SceneObject& widget, const ScreenRect& whole);

ScreenRect TileOf(const SceneObject& widget, const ScreenRect& whole) {
    const SceneObject* root = LayoutRootOf(widget);
    if (!root) return whole;
    const ScreenRect area = Place(*root, widget.scene()).rect;
    const ScreenRect tile = TileIn(widget, area);
    Vector2 shift = whole.min - area.min;
    // The containers move the layout as a whole, but not off the screen where it fits on it.
    const Vector2 screen = ScreenSize(widget.scene());
    const auto keep = [](float shift, float lo, float hi, float limit) {
        if (hi - lo > limit) return shift;
        return std::clamp(shift, -lo, limit - hi);
    };
    shift.x = keep(shift.x, area.min.x, area.max.x, screen.x);
    shift.y = keep(shift.y, area.min.y, area.max.y, screen.y);
    return {tile.min + shift, tile.max + shift};
}

ScreenRect TileIn(const SceneObject& widget, const ScreenRect& area) {
    const SceneObject* root = LayoutRootOf(widget);
    std::vector<const SceneObject*> tiled;
    std::vector<const SceneObject*> sized;
    Members(*root, tiled, sized);
    const int count = static_cast<int>(tiled.size());
    int index = 0;
    while (index < count && tiled[static_cast<std::size_t>(index)] != &widget) ++index;
    float taken0 = area.max.y;
    float taken1 = area.max.y;
    bool any = false;
    for (const SceneObject* s : sized) {
        const ScreenRect r = Place(*s, widget.scene()).rect;
        const float lo = std::max(r.min.y, area.min.y);
        const float hi = std::min(r.max.y, area.max.y);
        if (hi <= lo) continue;
        taken0 = any ? std::min(taken0, lo) : lo;
        taken1 = any ? std::max(taken1, hi) : hi;
        any = true;
    }
    float topHeight = area.max.y - area.min.y;
    float bottomHeight = 0.0f;
    if (any) {
        topHeight = area.max.y - taken1;
        bottomHeight = taken0 - area.min.y;
        // Sized parts over the whole height leave no band: the tiles share the whole rectangle.
        if (topHeight < 1.0f && bottomHeight < 1.0f) {
            topHeight = area.max.y - area.min.y;
            bottomHeight = 0.0f;
            taken1 = area.max.y;
        }
    }
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(1, count))))));
    const int rows = std::max(1, (std::max(1, count) + columns - 1) / columns);
    int topRows = rows;
    if (bottomHeight >= 1.0f)
        topRows = topHeight >= 1.0f
                      ? std::clamp(static_cast<int>(std::lround(rows * topHeight / (topHeight + bottomHeight))), 1,
                                   rows - (rows > 1 ? 1 : 0))
                      : 0;
    const int bottomRows = rows - topRows;
    const float w = (area.max.x - area.min.x) / static_cast<float>(columns);
    const int row = index / columns;
    const int column = index % columns;
    const float x = area.min.x + static_cast<float>(column) * w;
    if (row < topRows || bottomRows == 0) {
        const float h = topHeight / static_cast<float>(std::max(1, topRows));
        const float top = area.max.y - static_cast<float>(row) * h;
        return {{x, top - h}, {x + w, top}};
    }
    const float h = bottomHeight / static_cast<float>(bottomRows);
    const float top = taken0 - static_cast<float>(row - topRows) * h;
    return {{x, top - h}, {x + w, top}};
}

bool HasTiledParts(const SceneObject& o) {
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (o.child(i).transform().rectMode() == RectMode::Tile) return true;
    return false;
}

// What a tiled widget takes of its tile: a control the size of a button (the whole tile when it
// holds parts of its own, as a list row's panel does), a picture nothing (it is decoration until a
// line sizes it), anything else (a list, a text) the whole tile.
Vector2 TiledSize(const SceneObject& o, Vector2 tile) {
    bool picture = false;
    for (const auto& c : o.components()) {
        const Component* k = c.get();
        if (dynamic_cast<const PointerHandler*>(k) || dynamic_cast<const InputField*>(k)) {
            if (HasTiledParts(o)) return tile;
            return {std::min(tile.x, ControlSize.x), std::min(tile.y, ControlSize.y)};
        }
        if (dynamic_cast<const Image*>(k)) picture = true;
    }
    return picture ? Vector2{} : tile;
}

// A grid or a list lays its cells out from its top left corner, each cell hanging from its own.
bool LaysOutFromTopLeft(const SceneObject& parent) {
    if (parent.getComponent<GridLayout>()) return true;
    if (parent.getComponent<RecyclingList>()) return true;
    const SceneObject* up = parent.parent();
    const RecyclingList* list = up ? up->getComponent<RecyclingList>() : nullptr;
    return list && list->content.get() == &parent;
}

Placement PlaceChild(const SceneObject& o, const Placement& parent) {
    const Transform& t = o.transform();
    Placement p;
    p.inCanvas = parent.inCanvas;
    p.camera = parent.camera;
    p.shown = parent.shown;
    const Vector2 local = Flat(t.localPosition());
    const Vector2 ownScale = Flat(t.localScale());
    const SceneObject* holder = o.parent();
    if (t.rectMode() == RectMode::Fixed && holder && LaysOutFromTopLeft(*holder)) {
        p.origin = Vector2{parent.rect.min.x, parent.rect.max.y} + Scaled(parent.scale, local);
        p.scale = Scaled(parent.scale, ownScale);
        p.rect = AroundPivot(p.origin, Scaled(t.size(), p.scale), {0.0f, 1.0f});
        return p;
    }
    if (t.rectMode() == RectMode::Fixed) {
        if (!p.inCanvas && p.camera) {
            // Each object a camera shows lies at its own depth.
            const Vector3 world = t.position();
            const Vector3 s = p.camera->worldToScreenPoint(world);
            p.shown = p.shown && s.z > 0.0f;
            p.origin = {s.x, s.y};
            p.scale = Scaled(PixelsPerUnit(*p.camera, world), Flat(t.lossyScale()));
        } else {
            p.origin = parent.origin + Scaled(parent.scale, local);
            p.scale = Scaled(parent.scale, ownScale);
        }
        p.rect = AroundPivot(p.origin, Scaled(t.size(), p.scale), t.pivot());
        return p;
    }
    ScreenRect box = parent.rect;
    Vector2 boxSize = box.max - box.min;
    if (t.rectMode() == RectMode::Tile && IsWidget(o)) {
        // What a camera shows keeps its tiles where its layout root puts them.
        const SceneObject* root = LayoutRootOf(o);
        box = p.inCanvas || !root ? TileOf(o, parent.rect) : TileIn(o, Place(*root, o.scene()).rect);
        boxSize = TiledSize(o, box.max - box.min);
    }
    const Vector2 centre = box.centre() + Scaled(parent.scale, local);
    const Vector2 size = Scaled(boxSize, ownScale);
    p.origin = centre;
    p.scale = Scaled(parent.scale, ownScale);
    p.rect = {{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f}, {centre.x + size.x * 0.5f, centre.y + size.y * 0.5f}};
    return p;
}

bool IsScreenRoot(const SceneObject& o) {
    if (CanvasOn(o)) return !UnderCanvas(o);
    const SceneObject* parent = o.parent();
    return !parent || (!parent->parent() && !UnderCanvas(o));
}

Placement Place(const SceneObject& o, const Scene* scene) {
    if (IsScreenRoot(o)) return PlaceScreenRoot(o, scene);
    return PlaceChild(o, Place(*o.parent(), scene));
}

bool TakesTouches(const SceneObject& o) {
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get())) {
            if (image->raycastTarget) return true;
        } else if (dynamic_cast<const PointerHandler*>(c.get()) || dynamic_cast<const InputField*>(c.get())) {
            return true;
        }
    }
    return false;
}

bool LetsTouchesThrough(const SceneObject& o) {
    for (const auto& c : o.components())
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            group && group->enabled() && !group->blocksRaycasts)
            return true;
    return false;
}

// Drawing order of an object: over the screen or among what cameras show, the sorting order of
// its canvas, then its place in a walk of the hierarchy.
struct Order {
    int band = 0;
    int sorting = 0;
    std::size_t walk = 0;
    bool operator<(const Order& o) const {
        if (band != o.band) return band < o.band;
        if (sorting != o.sorting) return sorting < o.sorting;
        return walk < o.walk;
    }
};

struct Walk {
    Vector2 point;
    std::size_t step = 0;
    SceneObject* best = nullptr;
    Order bestOrder;
    const Scene* scene = nullptr;
    // An object whose place in the drawing order is wanted.
    const SceneObject* reference = nullptr;
    std::optional<Order> referenceOrder;

    void visit(SceneObject& o, const Placement* parent, bool underCanvas, int band, int sorting, bool blocked) {
        if (!o.activeSelf()) return;
        const Canvas* canvas = CanvasOn(o);
        if (canvas && !underCanvas) {
            band = canvas->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0;
            sorting = canvas->sortingOrder;
        } else if (canvas && canvas->overrideSorting) {
            sorting = canvas->sortingOrder;
        }
        blocked = blocked || LetsTouchesThrough(o);
        const Placement here = parent && !IsScreenRoot(o) ? PlaceChild(o, *parent) : PlaceScreenRoot(o, scene);
        const Order order{band, sorting, step++};
        if (&o == reference) referenceOrder = order;
        if (!blocked && here.shown && TakesTouches(o) && here.rect.hasArea() && here.rect.contains(point) &&
            (!best || bestOrder < order)) {
            best = &o;
            bestOrder = order;
        }
        for (std::size_t i = 0; i < o.childCount(); ++i)
            visit(o.child(i), &here, underCanvas || canvas != nullptr, band, sorting, blocked);
    }
};

}  // namespace

std::optional<ScreenRect> RectOf(const SceneObject& object) {
    const Placement p = Place(object, object.scene());
    if (!p.shown) return std::nullopt;
    return p.rect;
}

std::optional<Vector2> SizeOf(const SceneObject& object) {
    const Placement p = Place(object, object.scene());
    if (!p.shown) return std::nullopt;
    const auto units = [](float pixels, float scale) { return scale != 0.0f ? pixels / std::fabs(scale) : 0.0f; };
    return Vector2{units(p.rect.max.x - p.rect.min.x, p.scale.x), units(p.rect.max.y - p.rect.min.y, p.scale.y)};
}

bool IsTarget(const SceneObject& object) {
    if (!object.activeInHierarchy() || !TakesTouches(object)) return false;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (LetsTouchesThrough(*o)) return false;
    return true;
}

SceneObject* At(const Scene& scene, Vector2 point) {
    Walk walk;
    walk.point = point;
    walk.scene = &scene;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) walk.visit(scene.root(i), nullptr, false, 0, 0, false);
    return walk.best;
}

SceneObject* Over(const Scene& scene, const SceneObject& object, Vector2 point) {
    Walk walk;
    walk.point = point;
    walk.scene = &scene;
    walk.reference = &object;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) walk.visit(scene.root(i), nullptr, false, 0, 0, false);
    if (!walk.best || !walk.referenceOrder || !(*walk.referenceOrder < walk.bestOrder)) return nullptr;
    for (const SceneObject* o = walk.best; o; o = o->parent())
        if (o == &object) return nullptr;
    return walk.best;
}

std::string Describe(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        // The scene root holds every screen, so it names nothing.
        if (!o->parent()) break;
        chain.push_back(o);
    }
    if (chain.empty()) return object.name();
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name();
    }
    return out;
}

}  // namespace Velmo::Engine::HitTest
