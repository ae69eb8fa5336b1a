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

#include <cmath>
#include <limits>
#include <vector>

namespace Velmo::Engine::HitTest {

namespace {

using RectMode = Transform::RectMode;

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

Vector2 ScreenSize(const Scene* scene)
{
    if (!scene)
        return {1280.0f, 720.0f};
    return {static_cast<float>(scene->screen().width), static_cast<float>(scene->screen().height)};
}

const Canvas* CanvasOn(const SceneObject& o)
{
    const Canvas* c = o.getComponent<Canvas>();
    return c && c->enabled() ? c : nullptr;
}

bool UnderCanvas(const SceneObject& o)
{
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (CanvasOn(*p))
            return true;
    return false;
}

// The camera that shows a screen root: one among its own descendants.
const Camera* CameraOf(const SceneObject& screenRoot)
{
    const Camera* c = screenRoot.getComponentInChildren<Camera>(false);
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

// Pixels per world unit at a world point seen by the camera.
Vector2 PixelsPerUnit(const Camera& camera, Vector3 world)
{
    const Vector3 a = camera.worldToScreenPoint(world);
    const Vector3 b = camera.worldToScreenPoint({world.x + 1.0f, world.y + 1.0f, world.z});
    return {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

ScreenRect AroundPivot(Vector2 origin, Vector2 sizePx, Vector2 pivot)
{
    return {{origin.x - pivot.x * sizePx.x, origin.y - pivot.y * sizePx.y},
            {origin.x + (1.0f - pivot.x) * sizePx.x, origin.y + (1.0f - pivot.y) * sizePx.y}};
}

// The tile of the parent's rectangle that the index-th of `count` tiled children takes: a grid of
// near-square cells filled row by row from the top left.
ScreenRect TileOf(const ScreenRect& parent, int index, int count)
{
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    const int rows = std::max(1, (count + columns - 1) / columns);
    const float w = (parent.max.x - parent.min.x) / static_cast<float>(columns);
    const float h = (parent.max.y - parent.min.y) / static_cast<float>(rows);
    const int column = index % columns;
    const int row = index / columns;
    const float x = parent.min.x + static_cast<float>(column) * w;
    const float top = parent.max.y - static_cast<float>(row) * h;
    return {{x, top - h}, {x + w, top}};
}

void TileIndex(const SceneObject& o, int& index, int& count)
{
    index = 0;
    count = 0;
    const SceneObject* parent = o.parent();
    if (!parent)
        return;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        const SceneObject& sibling = parent->child(i);
        if (sibling.transform().rectMode() != RectMode::Tile)
            continue;
        if (&sibling == &o)
            index = count;
        ++count;
    }
}

Vector2 Scaled(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// A root canvas, or an object under no canvas at the top of its screen.
Placement PlaceScreenRoot(const SceneObject& o, const Scene* scene)
{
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

Placement PlaceChild(const SceneObject& o, const Placement& parent)
{
    const Transform& t = o.transform();
    Placement p;
    p.inCanvas = parent.inCanvas;
    p.camera = parent.camera;
    p.shown = parent.shown;
    const Vector2 local = Flat(t.localPosition());
    const Vector2 ownScale = Flat(t.localScale());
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
    if (t.rectMode() == RectMode::Tile) {
        int index = 0;
        int count = 0;
        TileIndex(o, index, count);
        box = TileOf(parent.rect, index, count);
    }
    const Vector2 centre = box.centre() + Scaled(parent.scale, local);
    const Vector2 size = Scaled(box.max - box.min, ownScale);
    p.origin = centre;
    p.scale = Scaled(parent.scale, ownScale);
    p.rect = {{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f}, {centre.x + size.x * 0.5f, centre.y + size.y * 0.5f}};
    return p;
}

bool IsScreenRoot(const SceneObject& o)
{
    if (CanvasOn(o))
        return !UnderCanvas(o);
    const SceneObject* parent = o.parent();
    return !parent || (!parent->parent() && !UnderCanvas(o));
}

Placement Place(const SceneObject& o, const Scene* scene)
{
    if (IsScreenRoot(o))
        return PlaceScreenRoot(o, scene);
    return PlaceChild(o, Place(*o.parent(), scene));
}

bool TakesTouches(const SceneObject& o)
{
    for (const auto& c : o.components()) {
        if (!c->enabled())
            continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get())) {
            if (image->raycastTarget)
                return true;
        } else if (dynamic_cast<const PointerHandler*>(c.get()) || dynamic_cast<const InputField*>(c.get())) {
            return true;
        }
    }
    return false;
}

bool LetsTouchesThrough(const SceneObject& o)
{
    for (const auto& c : o.components())
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled() && !group->blocksRaycasts)
            return true;
    return false;
}

// Drawing order of an object: over the screen or among what cameras show, the sorting order of
// its canvas, then its place in a walk of the hierarchy.
struct Order {
    int band = 0;
    int sorting = 0;
    std::size_t walk = 0;
    bool operator<(const Order& o) const
    {
        if (band != o.band)
            return band < o.band;
        if (sorting != o.sorting)
            return sorting < o.sorting;
        return walk < o.walk;
    }
};

struct Walk {
    Vector2 point;
    std::size_t step = 0;
    SceneObject* best = nullptr;
    Order bestOrder;
    const Scene* scene = nullptr;

    void visit(SceneObject& o, const Placement* parent, bool underCanvas, int band, int sorting, bool blocked)
    {
        if (!o.activeSelf())
            return;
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
        if (!blocked && here.shown && TakesTouches(o) && here.rect.hasArea() && here.rect.contains(point) &&
            (!best || bestOrder < order)) {
            best = &o;
            bestOrder = order;
        }
        for (std::size_t i = 0; i < o.childCount(); ++i)
            visit(o.child(i), &here, underCanvas || canvas != nullptr, band, sorting, blocked);
    }
};

} // namespace

std::optional<ScreenRect> RectOf(const SceneObject& object)
{
    const Placement p = Place(object, object.scene());
    if (!p.shown)
        return std::nullopt;
    return p.rect;
}

bool IsTarget(const SceneObject& object)
{
    if (!object.activeInHierarchy() || !TakesTouches(object))
        return false;
    for (const SceneObject* o = &object; o; o = o->parent())
        if (LetsTouchesThrough(*o))
            return false;
    return true;
}

SceneObject* At(const Scene& scene, Vector2 point)
{
    Walk walk;
    walk.point = point;
    walk.scene = &scene;
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        walk.visit(scene.root(i), nullptr, false, 0, 0, false);
    return walk.best;
}

std::string Describe(const SceneObject& object)
{
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        // The scene root and a root canvas are where every window lies, so they name nothing.
        if (!o->parent() || (CanvasOn(*o) && !UnderCanvas(*o)))
            break;
        chain.push_back(o);
    }
    if (chain.empty())
        return object.name();
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty())
            out += '/';
        out += (*it)->name();
    }
    return out;
}

} // namespace Velmo::Engine::HitTest
