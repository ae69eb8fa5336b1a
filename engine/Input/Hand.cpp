#include "engine/Input/Hand.h"

#include "engine/Input/ObjectPath.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Pointer.h"

#include <string>

namespace Velmo::Engine {

namespace {

std::string Quoted(const SceneObject& o) { return "'" + o.name() + "'"; }

void RequireShown(const SceneObject& target)
{
    if (!target.activeInHierarchy())
        throw HandError(Quoted(target) + " is not shown (it or a parent is inactive)");
}

Vector2 PositionOf(const SceneObject& o)
{
    const Vector3 p = o.transform().position();
    return {p.x, p.y};
}

// Length of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

Hand::Hand(Scene& scene, StepFrame stepFrame) : m_Scene(scene), m_StepFrame(std::move(stepFrame))
{
    if (!m_StepFrame)
        throw std::invalid_argument("Hand: no frame step");
}

void Hand::step() { m_StepFrame(); }

SceneObject& Hand::resolve(std::string_view path) const
{
    try {
        return ObjectPath::Resolve(m_Scene, path);
    } catch (const ObjectPathError& e) {
        throw HandError(e.what());
    }
}

void Hand::tap(SceneObject& target) { hold(target, 0.0); }

void Hand::hold(SceneObject& target, double seconds)
{
    RequireShown(target);
    const Ref<SceneObject> held(&target);
    const PointerEventData data{PositionOf(target), {}, 0};
    m_Scene.input().pressPointer(data.position);
    bool handled = Pointer::down(target, data);
    const double start = m_Scene.time().unscaledTime;
    do {
        step();
    } while (held && m_Scene.time().unscaledTime - start < seconds);
    m_Scene.input().releasePointer();
    if (held) {
        handled = Pointer::up(*held, data) || handled;
        handled = Pointer::click(*held, data) || handled;
    }
    if (!handled)
        throw HandError("nothing at " + Quoted(target) + " takes a press");
    step();
}

void Hand::drag(SceneObject& from, SceneObject& to)
{
    RequireShown(from);
    RequireShown(to);
    const Ref<SceneObject> source(&from);
    const Ref<SceneObject> target(&to);
    const Vector2 start = PositionOf(from);
    const Vector2 end = PositionOf(to);
    Input& input = m_Scene.input();
    input.pressPointer(start);
    bool handled = Pointer::down(from, {start, {}, 0});
    step();
    Vector2 at = start;
    if (source)
        handled = Pointer::send(*source, Pointer::Kind::BeginDrag, {at, {}, 0}) || handled;
    for (int i = 1; i <= MoveFrames && source; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(MoveFrames);
        const Vector2 next = start + (end - start) * t;
        input.movePointer(next);
        handled = Pointer::drag(*source, {next, next - at, 0}) || handled;
        at = next;
        if (i == MoveFrames / 2) {
            Pointer::exit(*source, {at, {}, 0});
            if (target)
                Pointer::enter(*target, {at, {}, 0});
        }
        step();
    }
    input.releasePointer();
    if (source)
        Pointer::up(*source, {at, {}, 0});
    const bool dropped = target && Pointer::send(*target, Pointer::Kind::Drop, {at, {}, 0});
    if (source)
        Pointer::send(*source, Pointer::Kind::EndDrag, {at, {}, 0});
    if (!handled && !dropped)
        throw HandError("nothing at " + Quoted(from) + " takes a drag and nothing at " + Quoted(to) +
                        " takes a drop");
    step();
}

void Hand::pinch(SceneObject& centre, float factor)
{
    RequireShown(centre);
    if (!(factor > 0.0f))
        throw HandError("a pinch needs a factor above 0");
    Input& input = m_Scene.input();
    if (!input.multiTouchEnabled)
        throw HandError("a pinch needs two fingers, and multi-touch input is off");
    const Vector2 c = PositionOf(centre);
    const auto place = [&](float distance) {
        input.putTouch(0, {c.x - distance / 2.0f, c.y});
        input.putTouch(1, {c.x + distance / 2.0f, c.y});
    };
    place(PinchStartDistance);
    step();
    for (int i = 1; i <= MoveFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(MoveFrames);
        place(PinchStartDistance * (1.0f + (factor - 1.0f) * t));
        step();
    }
    input.liftTouch(0);
    input.liftTouch(1);
    step();
}

void Hand::type(SceneObject& object, std::string_view text)
{
    RequireShown(object);
    InputField* field = object.getComponent<InputField>();
    if (!field)
        throw HandError(Quoted(object) + " has no input field");
    if (!field->interactable || !field->isActiveAndEnabled())
        throw HandError("the input field " + Quoted(object) + " takes no text now");
    const Ref<InputField> live(field);
    live->activate();
    for (std::size_t i = 0; i < text.size() && live;) {
        const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        live->type(std::string(text.substr(i, n)));
        i += n;
    }
    if (live)
        live->deactivate();
    step();
}

void Hand::back()
{
    m_Scene.input().releaseBackKey();
    step();
}

void Hand::tap(std::string_view path) { tap(resolve(path)); }
void Hand::hold(std::string_view path, double seconds) { hold(resolve(path), seconds); }
void Hand::drag(std::string_view from, std::string_view to) { drag(resolve(from), resolve(to)); }
void Hand::pinch(std::string_view path, float factor) { pinch(resolve(path), factor); }
void Hand::type(std::string_view path, std::string_view text) { type(resolve(path), text); }

} // namespace Velmo::Engine
