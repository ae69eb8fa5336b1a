/*
 * Builds the dump by plain recursion that appends to one string. Write puts out an object's line,
 * takes its components from Widgets and, when asked, its rectangle from Placement, then goes on to
 * the children unless the object is inactive. Of starts Write at a given object. Windows first
 * sorts the scene's roots by whether they are or hold canvases, and uses Canvases to find the
 * places below a holder where Write should start. Each such start is at depth 0, so the
 * indentation is relative to the listed screen and not to the scene.
 */
#include "engine/Input/TreeDump.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Input/HitTest.h"
#include "engine/Rendering/Renderer.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"

#include <cstdio>
#include <optional>

namespace Velmo::Engine::TreeDump {

namespace {

// Text in double quotes with quotes, backslashes and control characters escaped, so that one
// object stays on one line.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
            // there, compare below 0x20 and be escaped. As unsigned it is 195 and passes through
            // unchanged, while byte 0x1B becomes \x1B.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

// Counts descendants at any depth, active or not, without the object itself. Two children, one of
// which has a child of its own, give (1 + 1) + (1 + 0) = 3.
std::size_t CountBelow(const SceneObject& o) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < o.childCount(); ++i) n += 1 + CountBelow(o.child(i));
    return n;
}

// Parts follow the order of the components, and each brings its own two leading spaces, so the
// result can be appended straight after the name. The first matching cast decides the wording; a
// component of another type adds nothing.
std::string Widgets(const SceneObject& o) {
    std::string out;
    for (const auto& c : o.components()) {
        if (const auto* label = dynamic_cast<const Label*>(c.get())) {
            out += "  label " + Quote(label->text());
        } else if (const auto* image = dynamic_cast<const Image*>(c.get())) {
            out += image->sprite ? "  image " + Quote(image->spriteName()) : std::string("  image");
        } else if (const auto* button = dynamic_cast<const Button*>(c.get())) {
            out += button->interactable() ? "  button" : "  button (not interactable)";
        } else if (const auto* toggle = dynamic_cast<const Toggle*>(c.get())) {
            out += toggle->isOn() ? "  toggle on" : "  toggle off";
        } else if (const auto* input = dynamic_cast<const InputField*>(c.get())) {
            out += "  input " + Quote(input->text());
            if (!input->interactable) out += " (not interactable)";
        } else if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(c.get())) {
            out += renderer->sprite ? "  sprite " + Quote(renderer->sprite->name()) : std::string("  sprite");
        } else if (const auto* audio = dynamic_cast<const AudioSource*>(c.get())) {
            out += audio->clip ? "  audio " + Quote(audio->clip->name()) : std::string("  audio");
            // Playing is tested before paused, and a source that is neither counts as stopped.
            out += audio->isPlaying() ? " playing" : audio->isPaused() ? " paused" : " stopped";
        }
    }
    return out;
}

// The rectangle comes from HitTest, the same source as the touch mark, so both describe the same
// area.
std::string Placement(const SceneObject& o) {
    const std::optional<ScreenRect> rect = HitTest::RectOf(o);
    std::string out;
    if (!rect) {
        out = "  rect behind the camera";
    } else {
        char buffer[96];
        // Coordinates are rounded to whole numbers, so 12.6 prints as 13; snprintf cuts an
        // overlong text at the buffer's size.
        std::snprintf(buffer, sizeof buffer, "  rect (%.0f, %.0f)-(%.0f, %.0f)", static_cast<double>(rect->min.x),
                      static_cast<double>(rect->min.y), static_cast<double>(rect->max.x),
                      static_cast<double>(rect->max.y));
        out = buffer;
    }
    // A target without a rectangle, or with one of no area, is not marked.
    if (HitTest::IsTarget(o) && rect && rect->hasArea()) out += "  touch";
    return out;
}

// Appends the object's line and those of its subtree to `out`. Since the descent ends at an
// inactive object, a child reached here has only active ancestors up to the object the dump
// started from, and testing its own flag is enough.
void Write(const SceneObject& o, int depth, bool rects, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += o.name();
    if (!o.activeSelf()) {
        // The subtree is counted only here, as the count stands in for the lines left out. The
        // object's own widgets are still shown, but its rectangle is not, even with `rects`.
        const std::size_t below = CountBelow(o);
        out += below ? "  [inactive, " + std::to_string(below) + " below]" : std::string("  [inactive]");
        out += Widgets(o) + "\n";
        return;
    }
    out += Widgets(o);
    if (rects) out += Placement(o);
    out += "\n";
    for (std::size_t i = 0; i < o.childCount(); ++i) Write(o.child(i), depth + 1, rects, out);
}

// Goes by the name's ending alone: "MainWnd(Clone)" matches, and a copy that has been renamed does
// not.
bool IsWindowCopy(const SceneObject& o) { return o.name().ends_with("(Clone)"); }

// A window's copy is written whole, so a battle's field (the unit views beside its canvas, and the
// numbers and icons over them) shows with its interface.
void Canvases(const SceneObject& o, bool rects, std::string& out) {
    // The search ends at the first match on a branch. Write covers everything below it, so going
    // on would list nested canvases a second time.
    if (o.getComponent<Canvas>() || IsWindowCopy(o)) {
        Write(o, 0, rects, out);
        return;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) Canvases(o.child(i), rects, out);
}

// Looks at the object itself first, then depth first below it, and stops at the first canvas
// found. Active flags play no part.
bool HasCanvas(const SceneObject& o) {
    if (o.getComponent<Canvas>()) return true;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (HasCanvas(o.child(i))) return true;
    return false;
}

}  // namespace

std::string Of(const SceneObject& root) {
    std::string out;
    Write(root, 0, false, out);
    return out;
}

// A root falls into the first case that fits: written whole, split into its screens, or written as
// a plain tree. The order matters, because a window's copy usually holds a canvas too and would
// otherwise be split as a holder.
std::string Windows(const Scene& scene, bool rects) {
    std::string out;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) {
        const SceneObject& root = scene.root(i);
        // A window's copy at the top of the scene (the world map, a battle, the transition mask)
        // is shown whole, what a camera shows beside its canvas included.
        if (root.getComponent<Canvas>() || IsWindowCopy(root)) {
            Write(root, 0, rects, out);
        } else if (HasCanvas(root)) {
            // A holder of canvases (the boot's root): its canvases, and the screens beside them.
            for (std::size_t j = 0; j < root.childCount(); ++j) {
                // The holder gets no line of its own; its children are listed as separate trees.
                const SceneObject& child = root.child(j);
                if (HasCanvas(child))
                    Canvases(child, rects, out);
                else if (child.activeSelf() && child.childCount() > 0)
                    Write(child, 0, rects, out);
            }
        } else if (root.childCount() > 0) {
            // A root without any canvas is listed only if it has children, which keeps out lone
            // objects. An inactive one still gets its single line.
            Write(root, 0, rects, out);
        }
    }
    return out;
}

}  // namespace Velmo::Engine::TreeDump
