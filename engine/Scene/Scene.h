// The scene: root objects, the frame loop and its clock, the routine scheduler, deferred
// destruction, and the per-frame input and screen state.
#pragma once

#include "engine/Input/Input.h"
#include "engine/Rendering/Screen.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/SceneObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmo::Engine {

struct Time {
    // Game time: advances by the real frame delta times the time scale.
    double time = 0.0;
    float deltaTime = 0.0f;
    // Real time since the scene began, independent of the time scale.
    double unscaledTime = 0.0;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    // Number of the frame being stepped; 0 before the first step.
    std::int64_t frameCount = 0;
};

struct InstantiateOptions {
    // The copy's root is named like the source plus "(Clone)" unless this is set.
    bool keepOriginalName = false;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene most recently created and still alive; code without an object at hand (static
    // create routines, asset loads) uses it.
    static Scene* current();

    // --- objects ---------------------------------------------------------------------------
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    std::size_t rootCount() const { return m_Roots.size(); }
    SceneObject& root(std::size_t index) const { return *m_Roots.at(index); }
    // Finds an object by a "/" separated path from a root, e.g. "Canvas/LoginWnd".
    SceneObject* find(std::string_view path) const;

    // Deep copy of `source` (a live object or a template) under `parent` (null: a new root), with
    // the source's local placement. Handles and event bindings that point inside the source are
    // pointed at the matching objects of the copy; others keep their targets. Components of the
    // copy wake and enable as usual once the whole copy is in place.
    SceneObject& instantiate(const SceneObject& source, SceneObject* parent, InstantiateOptions options = {});
    // Copies the component's whole object and returns the copy's matching component.
    template <class T>
    T& instantiate(const T& component, SceneObject* parent, InstantiateOptions options = {}) {
        return static_cast<T&>(instantiateComponent(component, parent, options));
    }

    // Destruction happens at the end of the current frame (or after `delay` seconds of game
    // time); until then the object keeps working, afterwards every Ref to it reads as none.
    void destroy(SceneObject& object, float delay = 0.0f);
    void destroy(Component& component);

    // --- frame loop ------------------------------------------------------------------------
    // One frame of `realDelta` seconds: frame tasks, starts, updates, routines, end-of-frame
    // routines, destruction; then the input of this frame is cleared.
    void step(float realDelta);
    const Time& time() const { return m_Time; }
    void setTimeScale(float scale) { m_Time.timeScale = scale < 0.0f ? 0.0f : scale; }

    // Work polled at the start of every frame until it returns false (asset and bundle loads).
    void addFrameTask(std::function<bool()> task);

    Input& input() { return m_Input; }
    Screen& screen() { return m_Screen; }
    const Screen& screen() const { return m_Screen; }

    std::size_t runningRoutineCount() const;

private:
    friend class Component;
    friend class SceneObject;
    friend void detail::beginWait(detail::RoutineState&, detail::Wait);

    static std::unique_ptr<SceneObject> cloneTree(const SceneObject& source,
                                                  std::unordered_map<const Object*, Object*>& map,
                                                  std::vector<Component*>& cloned);

    Component& instantiateComponent(const Component& component, SceneObject* parent, InstantiateOptions options);
    SceneObject& instantiateImpl(const SceneObject& source, SceneObject* parent, InstantiateOptions options,
                                 std::unordered_map<const Object*, Object*>& map);
    void adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> release(SceneObject& object);
    void refresh(Component& component);
    void refreshSubtree(SceneObject& object);
    void queueStart(Component& component);
    RoutineHandle startRoutine(Component& host, Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopRoutinesOf(const Component& host);
    void resume(const std::shared_ptr<detail::RoutineState>& state);
    bool waitIsOver(detail::RoutineState& state);
    void finishRoutine(const std::shared_ptr<detail::RoutineState>& state);
    void runStarts();
    void runUpdates();
    void runRoutines(bool endOfFrame);
    void runDestroys();
    // A part of a registered asset that the code showed and that, a moment later, still shows
    // nothing (Component::drawsSomething) is reported to the asset audit.
    // Its controls are walked too (AssetAudit::CheckShown).
    void noteShown(SceneObject& object);
    void auditShown();
    static void reportShownEmpty(SceneObject& object, double settledBy);
    void destroyNow(SceneObject& object);
    void destroyNow(Component& component);
    void collectComponents(SceneObject& object, std::vector<Component*>& out) const;

    std::vector<std::unique_ptr<SceneObject>> m_Roots;
    Time m_Time;
    Input m_Input;
    Screen m_Screen;
    std::vector<std::shared_ptr<detail::RoutineState>> m_Routines;
    std::vector<Ref<Component>> m_PendingStart;
    std::vector<RefBase> m_PendingDestroy;
    struct DelayedDestroy {
        RefBase target;
        double at;
    };
    std::vector<DelayedDestroy> m_DelayedDestroy;
    std::vector<std::function<bool()>> m_FrameTasks;
    struct Shown {
        RefBase object;
        double at;
    };
    std::vector<Shown> m_Shown;
    bool m_ShuttingDown = false;
    Scene* m_Previous = nullptr;
};

// Destroys a live object or component at the end of the frame; null does nothing.
void destroy(SceneObject* object, float delay = 0.0f);
void destroy(Component* component);
template <class T>
void destroy(const Ref<T>& ref) {
    destroy(ref.get());
}

}  // namespace Velmo::Engine
