/*
 * Collects gaps found in assets, keeping each text once and writing it to the console when it
 * first turns up. CheckShown walks the buttons and toggles below a shown root and reports those
 * with nothing to see, no area, or a place outside their list. Building gathers the atlases used
 * while one asset is built: NoteAtlas adds to the innermost Building on the calling thread, and
 * check, called afterwards, reports different atlases of the same name. Reports may come from
 * several threads, so the list is guarded by a mutex.
 */
#include "engine/Assets/AssetAudit.h"

#include "engine/Assets/SpriteAtlas.h"
#include "engine/Console.h"
#include "engine/Input/HitTest.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/ScrollRect.h"

#include <algorithm>
#include <mutex>

namespace Velmo::Engine::AssetAudit {

namespace {

std::mutex g_Mutex;
std::vector<std::string> g_Reports;

}  // namespace

void Report(std::string_view gap) {
    {
        // The lock ends with this block, before the console is called. The mutex is not recursive,
        // so console code that came back to Report or Reports under the lock would hang.
        std::lock_guard lock(g_Mutex);
        if (std::find(g_Reports.begin(), g_Reports.end(), gap) != g_Reports.end()) return;
        g_Reports.emplace_back(gap);
    }
    std::string line = "Asset gap: ";
    line.append(gap);
    Console::error(line);
}

// Returns a copy, so the caller can read it without the lock while new gaps come in.
std::vector<std::string> Reports() {
    std::lock_guard lock(g_Mutex);
    return g_Reports;
}

// Climbs to the nearest object that has an asset path and writes the names below it from the top
// down. "Ok" in "Panel(Clone)" under "GUI/A.prefab" gives "GUI/A.prefab:Panel/Ok". Empty if no
// object on the way up has a path.
std::string PartName(const SceneObject& object) {
    std::vector<std::string_view> names;
    const SceneObject* o = &object;
    for (; o && o->assetPath().empty(); o = o->parent()) names.push_back(o->name());
    if (!o) return {};
    std::string out = o->assetPath();
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        out += it == names.rbegin() ? ':' : '/';
        std::string_view name = *it;
        // Cuts the seven characters of "(Clone)", so a copy and its original are reported as the
        // same part.
        if (name.ends_with("(Clone)")) name.remove_suffix(7);
        out.append(name);
    }
    return out;
}

namespace {

bool ShowsPicture(const SceneObject& o) {
    // An image without a sprite does not count as a picture, even if it has a colour.
    for (const Image* image : o.getComponentsInChildren<Image>(false))
        if (image->enabled() && image->sprite) return true;
    for (const SpriteRenderer* r : o.getComponentsInChildren<SpriteRenderer>(false))
        if (r->enabled() && r->sprite) return true;
    return false;
}

// A clear picture that takes touches on the control's own part: a mask or a tap-anywhere area,
// meant to be seen through.
bool IsClearTouchArea(const SceneObject& o) {
    const Image* image = o.getComponent<Image>();
    return image && image->enabled() && image->raycastTarget && image->color.a <= 0.0f;
}

bool ShowsCaption(const SceneObject& o) {
    for (const Label* label : o.getComponentsInChildren<Label>(false))
        if (label->enabled() && !label->text().empty()) return true;
    return false;
}

// A control in a list that lies wholly beyond the list's rectangle across the way the list
// scrolls: no scrolling brings it where a finger can reach it.
bool BeyondItsList(const SceneObject& o, const ScreenRect& rect) {
    // The nearest list above the control decides; objects that are no list are passed over.
    for (const SceneObject* p = o.parent(); p; p = p->parent()) {
        bool acrossX = false;
        bool acrossY = false;
        const SceneObject* view = p;
        if (const auto* s = p->getComponent<ScrollRect>()) {
            // A direction the list does not scroll in is one it cannot bring a control back from.
            // With both directions off, both are tested.
            acrossX = !s->horizontal;
            acrossY = !s->vertical;
            if (s->viewport) view = &s->viewport->sceneObject();
        } else if (const auto* l = p->getComponent<RecyclingList>()) {
            acrossX = l->vertical;
            acrossY = !l->vertical;
        } else {
            continue;
        }
        const auto v = HitTest::RectOf(*view);
        if (!v || !v->hasArea()) return false;
        // Touching the edge counts as outside: in a vertical list from x = 0 to 100, a control
        // from 100 to 140 is beyond it and one from 90 to 130 is not.
        return (acrossX && (rect.max.x <= v->min.x || rect.min.x >= v->max.x)) ||
               (acrossY && (rect.max.y <= v->min.y || rect.min.y >= v->max.y));
    }
    return false;
}

// Reports at most one of the two gaps, since a place means nothing without an area. A control
// outside a scene or without a rectangle is not judged.
void CheckArea(const SceneObject& o, const char* kind, const std::string& part) {
    if (!o.scene()) return;
    const auto rect = HitTest::RectOf(o);
    if (!rect) return;
    if (!rect->hasArea())
        Report(std::string(kind) + " has no area: " + part);
    else if (BeyondItsList(o, *rect))
        Report(std::string(kind) + " lies beyond its list: " + part);
}

}  // namespace

// Looks at the part and its parents up to and including the root. One of them shown after
// settledBy is enough, as the part itself then came into view that late.
bool ShownSince(const SceneObject& part, const SceneObject& root, double settledBy) {
    for (const SceneObject* o = &part; o; o = o->parent()) {
        if (o->shownAt() > settledBy) return true;
        if (o == &root) break;
    }
    return false;
}

void CheckShown(const SceneObject& root, double settledBy) {
    if (!root.activeInHierarchy()) return;
    for (const Button* b : root.getComponentsInChildren<Button>(false)) {
        if (!b->enabled()) continue;
        const SceneObject& o = b->sceneObject();
        // Not judged yet, since it appeared too recently; a later call with a later time can still
        // check it.
        if (ShownSince(o, root, settledBy)) continue;
        const std::string part = PartName(o);
        // Without an asset path there is no asset to name in the report.
        if (part.empty()) continue;
        // A button that cannot be pressed may be blank, but its area is still checked below.
        if (b->interactable() && !ShowsPicture(o) && !ShowsCaption(o) && !IsClearTouchArea(o))
            Report("button shows neither picture nor caption: " + part);
        CheckArea(o, "button", part);
    }
    for (const Toggle* t : root.getComponentsInChildren<Toggle>(false)) {
        if (!t->enabled()) continue;
        const SceneObject& o = t->sceneObject();
        if (ShownSince(o, root, settledBy)) continue;
        const std::string part = PartName(o);
        if (part.empty()) continue;
        if (t->interactable && !ShowsPicture(o) && !ShowsCaption(o) && !IsClearTouchArea(o))
            Report("toggle shows neither picture nor caption: " + part);
        CheckArea(o, "toggle", part);
    }
}

// Also forgets what was already reported, so the same gap is written to the console again next
// time.
void Clear() {
    std::lock_guard lock(g_Mutex);
    g_Reports.clear();
}

namespace {

// One per thread, so builds running side by side do not mix their atlases.
thread_local Building* t_Building = nullptr;

}  // namespace

// Buildings nest: the new one takes over and its destructor puts the outer one back. They must
// therefore end in reverse order on the thread that made them, and stay in place, since the thread
// keeps their address.
Building::Building(std::string path) : m_Path(std::move(path)), m_Outer(t_Building) { t_Building = this; }

Building::~Building() { t_Building = m_Outer; }

void NoteAtlas(const SpriteAtlas* atlas) {
    if (!t_Building || !atlas) return;
    auto& atlases = t_Building->m_Atlases;
    // Keeps an atlas once however often it is used, so check never takes it for its own double.
    // The plain pointer means the atlas must outlive the check.
    if (std::find(atlases.begin(), atlases.end(), atlas) == atlases.end()) atlases.push_back(atlas);
}

void Building::check() const {
    std::vector<std::string_view> reported;
    for (auto a = m_Atlases.begin(); a != m_Atlases.end(); ++a) {
        const std::string& name = (*a)->name();
        if (std::find(reported.begin(), reported.end(), name) != reported.end()) continue;
        // Searching forward is enough, because a name shared with an earlier atlas is already in
        // the reported list. For "ui", "icons", "ui" the first entry reports "ui" and the last is
        // skipped.
        if (std::none_of(a + 1, m_Atlases.end(), [&](const SpriteAtlas* other) { return other->name() == name; }))
            continue;
        reported.push_back(name);
        std::string gap = "two atlases share a name: ";
        gap.append(m_Path).append(": ").append(name);
        Report(gap);
    }
}

}  // namespace Velmo::Engine::AssetAudit
