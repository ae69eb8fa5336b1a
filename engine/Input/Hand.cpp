/*
 * Plays touch gestures on a running scene: it finds where a target lies on the screen, checks that
 * a touch there would reach it, then sends pointer events and touch input while stepping frames.
 * Gestures on an object go through aim, so a hidden, off-screen or covered target raises a
 * HandError before any input is sent. A step runs scene code that can destroy objects, which is
 * why they are held through Ref across steps and tested afterwards.
 */
#include "engine/Input/Hand.h"

#include "engine/Input/HitTest.h"
#include "engine/Input/ObjectPath.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Pointer.h"

#include <cstdio>
#include <optional>
#include <string>

namespace Velmo::Engine {

namespace {

std::string Quoted(const SceneObject& o) { return "'" + o.name() + "'"; }

void RequireShown(const SceneObject& target) {
    if (!target.activeInHierarchy()) throw HandError(Quoted(target) + " is not shown (it or a parent is inactive)");
}

// The target counts as within itself; a null object is within nothing.
bool IsWithin(const SceneObject* o, const SceneObject& target) {
    for (; o; o = o->parent())
        if (o == &target) return true;
    return false;
}

std::string PointText(Vector2 p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return buffer;
}

// Length of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

Hand::Hand(Scene& scene, StepFrame stepFrame) : m_Scene(scene), m_StepFrame(std::move(stepFrame)) {
    // Refused here because an empty function would otherwise throw only in the middle of the first
    // gesture, with the finger already down.
    if (!m_StepFrame) throw std::invalid_argument("Hand: no frame step");
}

void Hand::step() { m_StepFrame(); }

SceneObject& Hand::resolve(std::string_view path) const {
    try {
        return ObjectPath::Resolve(m_Scene, path);
    } catch (const ObjectPathError& e) {
        // Rethrown as HandError so that callers need to catch one type for any failed gesture.
        throw HandError(e.what());
    }
}

// Returns the touch point and sets `touched` to the object hit there, which may be a descendant of
// the target, such as the label on a button. When it returns, `touched` is not null. With a centre
// of (100, 50), an offset of (10, 0) touches (110, 50).
Vector2 Hand::aim(SceneObject& target, Vector2 offset, SceneObject*& touched) const {
    RequireShown(target);
    const std::optional<ScreenRect> rect = HitTest::RectOf(target);
    if (!rect) throw HandError(Quoted(target) + " is behind the camera that shows it");
    if (!rect->hasArea()) throw HandError(Quoted(target) + " has no area on the screen to touch");
    const Vector2 point = rect->centre() + offset;
    const Screen& screen = m_Scene.screen();
    if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(screen.width) ||
        point.y > static_cast<float>(screen.height))
        throw HandError(Quoted(target) + " lies off the screen at " + PointText(point));
    touched = HitTest::At(m_Scene, point);
    if (touched && IsWithin(touched, target)) return point;
    // Separates two causes for the error text: another object lies on top, or nothing at this
    // point takes a touch.
    if (const SceneObject* over = HitTest::Over(m_Scene, target, point))
        throw HandError(Quoted(target) + " is covered by " + HitTest::Describe(*over) + " at " + PointText(point));
    throw HandError("nothing on " + Quoted(target) + " at " + PointText(point) + " takes a touch");
}

void Hand::tap(SceneObject& target, Vector2 offset) { press(target, offset, 0.0); }

void Hand::hold(SceneObject& target, double seconds) { press(target, {}, seconds); }

void Hand::press(SceneObject& target, Vector2 offset, double seconds) {
    SceneObject* touched = nullptr;
    const Vector2 point = aim(target, offset, touched);
    const Ref<SceneObject> held(touched);
    const PointerEventData data{point, {}, 0};
    m_Scene.input().pressPointer(point);
    bool handled = Pointer::down(*touched, data);
    // At least one frame down, so that widgets see the press before the release.
    const double start = m_Scene.time().unscaledTime;
    // A tap passes 0 seconds and so steps once; a hold of 0.5 seconds at 0.2 seconds a frame steps
    // three times. The loop also ends when the pressed object is destroyed.
    do {
        step();
    } while (held && m_Scene.time().unscaledTime - start < seconds);
    m_Scene.input().releasePointer();
    if (held) {
        // The call stands left of || so that it runs even when `handled` is already true; swapped,
        // the release and the click would be skipped.
        handled = Pointer::up(*held, data) || handled;
        handled = Pointer::click(*held, data) || handled;
    }
    // Thrown only after the release, so a failed press does not leave the pointer down.
    if (!handled) throw HandError("nothing at " + Quoted(target) + " takes a press");
    step();
}

// Sends the events in the order down, begin drag, moves with enter and exit, up, drop, end drag.
// The finger travels from the centre of `from` to the centre of `to` in MoveFrames equal parts,
// one per frame.
void Hand::drag(SceneObject& from, SceneObject& to) {
    SceneObject* touched = nullptr;
    const Vector2 start = aim(from, {}, touched);
    RequireShown(to);
    // Only visibility and area are checked in advance; whether something covers the destination is
    // decided when the finger lifts, since the scene may change during the drag.
    const std::optional<ScreenRect> toRect = HitTest::RectOf(to);
    if (!toRect || !toRect->hasArea()) throw HandError(Quoted(to) + " has no area on the screen to drop on");
    const Vector2 end = toRect->centre();
    const Ref<SceneObject> source(touched);
    const Ref<SceneObject> target(&to);
    Input& input = m_Scene.input();
    input.pressPointer(start);
    bool handled = Pointer::down(*touched, {start, {}, 0});
    step();
    Vector2 at = start;
    if (source) handled = Pointer::send(*source, Pointer::Kind::BeginDrag, {at, {}, 0}) || handled;
    // The finger leaves what it pressed and enters what it moves over, as it moves.
    Ref<SceneObject> over(touched);
    for (int i = 1; i <= MoveFrames && source; ++i) {
        // Counting from 1 makes the last t exactly 1: with four move frames the finger is at 25,
        // 50, 75 and 100 percent of the way.
        const float t = static_cast<float>(i) / static_cast<float>(MoveFrames);
        const Vector2 next = start + (end - start) * t;
        input.movePointer(next);
        // The delta is taken against the previous point, so `at` must be updated after this call.
        handled = Pointer::drag(*source, {next, next - at, 0}) || handled;
        at = next;
        SceneObject* now = HitTest::At(m_Scene, at);
        // If the object under the finger was destroyed, `over` reads as null and no exit is sent
        // to it.
        if (now != over.get()) {
            if (over) Pointer::exit(*over, {at, {}, 0});
            over = now;
            if (now) Pointer::enter(*now, {at, {}, 0});
        }
        step();
    }
    input.releasePointer();
    if (source) Pointer::up(*source, {at, {}, 0});
    // The drop goes to whatever lies under the finger when it lifts.
    SceneObject* under = HitTest::At(m_Scene, at);
    // A hit inside the target receives the drop. A hit on some other object is recorded as a
    // cover, except within the dragged object itself, which may simply be following the finger.
    bool dropped = false;
    std::string covered;
    if (under && target && IsWithin(under, *target))
        dropped = Pointer::send(*under, Pointer::Kind::Drop, {at, {}, 0});
    else if (under && target && !IsWithin(under, *source))
        covered = HitTest::Describe(*under);
    // Sent after the drop and before any error is thrown, so the source can end its drag state
    // even when the drop failed.
    if (source) Pointer::send(*source, Pointer::Kind::EndDrag, {at, {}, 0});
    if (!covered.empty())
        throw HandError("the drop on " + Quoted(to) + " is covered by " + covered + " at " + PointText(at));
    if (!handled && !dropped)
        throw HandError("nothing at " + Quoted(from) + " takes a drag and nothing at " + Quoted(to) + " takes a drop");
    step();
}

void Hand::pinch(SceneObject& centre, float factor) {
    // Written as a negation so that NaN is rejected along with zero and negative factors.
    if (!(factor > 0.0f)) throw HandError("a pinch needs a factor above 0");
    SceneObject* touched = nullptr;
    const Vector2 c = aim(centre, {}, touched);
    Input& input = m_Scene.input();
    if (!input.multiTouchEnabled) throw HandError("a pinch needs two fingers, and multi-touch input is off");
    // Both fingers sit on a horizontal line at equal distances from the centre, so the midpoint
    // stays put and only the spread changes.
    const auto place = [&](float distance) {
        input.putTouch(0, {c.x - distance / 2.0f, c.y});
        input.putTouch(1, {c.x + distance / 2.0f, c.y});
    };
    // One frame at the starting distance gives the scene a base to measure the spread against.
    place(PinchStartDistance);
    step();
    for (int i = 1; i <= MoveFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(MoveFrames);
        // With a factor of 2 the distance is 1.5 times the start halfway through and twice the
        // start at the end; a factor of 0.5 ends at half.
        place(PinchStartDistance * (1.0f + (factor - 1.0f) * t));
        step();
    }
    input.liftTouch(0);
    input.liftTouch(1);
    step();
}

namespace {

InputField& FieldOf(SceneObject& object) {
    InputField* field = object.getComponent<InputField>();
    if (!field) throw HandError(Quoted(object) + " has no input field");
    if (!field->interactable || !field->isActiveAndEnabled())
        throw HandError("the input field " + Quoted(object) + " takes no text now");
    return *field;
}

}  // namespace

void Hand::type(SceneObject& object, std::string_view text) {
    // Called for its checks alone: a missing or disabled field is reported as such before aim can
    // complain about position or cover.
    FieldOf(object);
    SceneObject* touched = nullptr;
    aim(object, {}, touched);
    const Ref<InputField> live(&FieldOf(object));
    live->activate();
    for (std::size_t i = 0; i < text.size() && live;) {
        // Feeds the field one whole UTF-8 character at a time: "aé" makes two calls, of one and
        // two bytes. The minimum keeps a sequence cut off at the end of the text from reaching
        // past it.
        const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        live->type(std::string(text.substr(i, n)));
        i += n;
    }
    if (live) live->deactivate();
    step();
}

void Hand::clear(SceneObject& object) {
    FieldOf(object);
    SceneObject* touched = nullptr;
    aim(object, {}, touched);
    const Ref<InputField> live(&FieldOf(object));
    live->activate();
    while (live && !live->text().empty()) live->deleteBackward();
    // Emptying the text can run handlers that destroy the field, so it is tested again before use.
    if (live) live->deactivate();
    step();
}

void Hand::back() {
    m_Scene.input().releaseBackKey();
    step();
}

void Hand::tap(std::string_view path, Vector2 offset) { tap(resolve(path), offset); }
void Hand::hold(std::string_view path, double seconds) { hold(resolve(path), seconds); }
// Both paths are resolved before the drag starts, so an unknown destination fails with nothing
// pressed.
void Hand::drag(std::string_view from, std::string_view to) { drag(resolve(from), resolve(to)); }
void Hand::pinch(std::string_view path, float factor) { pinch(resolve(path), factor); }
void Hand::type(std::string_view path, std::string_view text) { type(resolve(path), text); }
void Hand::clear(std::string_view path) { clear(resolve(path)); }

}  // namespace Velmo::Engine
