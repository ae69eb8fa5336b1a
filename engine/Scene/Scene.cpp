/*
 * Owns the tree of scene objects and drives it one step per frame: the clock moves, then come
 * frame tasks, starts, updates, routines, the check of shown parts and, last, the queued
 * destruction. Activity changes reach components through refresh, which compares the wanted state
 * with the delivered one and queues the first start. Copies are built detached and have their
 * handles remapped before their hooks run. The start and destroy queues hold weak handles, so an
 * entry whose target has died is skipped.
 */
#include "engine/Scene/Scene.h"

#include "engine/Assets/AssetAudit.h"
#include "engine/Console.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Velmo::Engine {
namespace {
Scene* g_Current = nullptr;

// An exception_ptr can only be read by rethrowing it; what does not derive from std::exception
// carries no text to show.
std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Hooks run inside the frame loop: an error ends that hook only and is written to the console.
template <class F>
void guarded(const char* what, const std::string& name, F&& f) {
    try {
        f();
    } catch (...) {
        Console::error(std::string(what) + " of '" + name + "' failed: " + describe(std::current_exception()));
    }
}

class RemapVisitor final : public RefVisitor {
public:
    explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : m_Map(map) {}
    void visit(RefBase& ref) override {
        // A handle that is empty or aims outside the copied tree has no entry in the map and keeps
        // its target.
        if (auto it = m_Map.find(ref.object()); it != m_Map.end()) ref.rebind(it->second);
    }

private:
    const std::unordered_map<const Object*, Object*>& m_Map;
};
}  // namespace

namespace detail {
// The deadline arrives as a duration and becomes a point on the matching clock: a GameTime wait of
// 2 begun at time 10 ends once time reaches 12. The frame stamp lets runRoutines tell a wait begun
// in this frame from an older one.
void beginWait(RoutineState& state, Wait wait) {
    const Time& t = state.scene->m_Time;
    wait.frame = t.frameCount;
    if (wait.kind == WaitKind::GameTime)
        wait.deadline += t.time;
    else if (wait.kind == WaitKind::RealTime)
        wait.deadline += t.unscaledTime;
    state.wait = std::move(wait);
}
}  // namespace detail

// Scenes nest: with A built and then B, current is B, and destroying B brings A back.
Scene::Scene() : m_Previous(g_Current) { g_Current = this; }

Scene::~Scene() {
    // Set first, so that hooks run by this teardown get an empty handle from startRoutine instead
    // of a new routine.
    m_ShuttingDown = true;
    // Routine states hold plain pointers to their host components, so they leave the list before
    // the objects die.
    m_Routines.clear();
    while (!m_Roots.empty()) destroyNow(*m_Roots.back());
    m_Routines.clear();
    if (g_Current == this) g_Current = m_Previous;
}

Scene* Scene::current() { return g_Current; }

// --- objects ----------------------------------------------------------------------------------

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    if (parent) {
        if (parent->m_Scene != this)
            throw std::logic_error("createObject: the parent '" + parent->name() + "' is not in this scene.");
        return parent->createChild(std::move(name));
    }
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject& ref = *object;
    adopt(std::move(object), nullptr);
    // Must follow adopt: refresh ignores an object whose m_Scene is not this scene.
    refreshSubtree(ref);
    return ref;
}

// Takes one name per level: "Menu/Title" picks the first root named "Menu" and asks it for
// "Title". If that root has no such child, a second root named "Menu" is not tried.
SceneObject* Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : m_Roots)
        if (r->name() == first) return slash == std::string_view::npos ? r.get() : r->find(path.substr(slash + 1));
    return nullptr;
}

void Scene::adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    // The whole subtree is marked, not just its root, because a cloned tree arrives with its
    // children already attached. No hook runs here; callers follow with refreshSubtree.
    for (SceneObject* o : object->subtree()) o->m_Scene = this;
    object->m_Parent = parent;
    if (parent)
        parent->m_Children.push_back(std::move(object));
    else
        m_Roots.push_back(std::move(object));
}

// Hands the owning pointer to the caller, so the object dies when the result is dropped. The
// result is null if the list does not hold the object; its m_Parent and m_Scene are left as they
// were.
std::unique_ptr<SceneObject> Scene::release(SceneObject& object) {
    auto& list = object.m_Parent ? object.m_Parent->m_Children : m_Roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == list.end()) return nullptr;
    auto owned = std::move(*it);
    list.erase(it);
    return owned;
}

SceneObject& Scene::instantiateImpl(const SceneObject& source, SceneObject* parent, InstantiateOptions options,
                                    std::unordered_map<const Object*, Object*>& map) {
    if (parent && parent->m_Scene != this)
        throw std::logic_error("instantiate: the parent '" + parent->name() + "' is not in this scene.");
    std::vector<Component*> cloned;
    auto copy = cloneTree(source, map, cloned);
    if (!options.keepOriginalName) copy->setName(source.name() + "(Clone)");
    RemapVisitor remap(map);
    // Waits until the whole tree is cloned, because a handle may aim at an object that is cloned
    // later than its holder.
    for (Component* c : cloned) c->visitAllRefs(remap);
    if (parent) parent->m_HoldsCopies = true;
    // Set on the root alone: cloneTree copies m_HoldsCopies but not this mark, and
    // reportShownEmpty skips objects that carry it.
    copy->m_CopyRoot = true;
    SceneObject& ref = *copy;
    adopt(std::move(copy), parent);
    refreshSubtree(ref);
    // A window or cell copied from a registered asset: its controls are walked once it settles.
    noteShown(ref);
    return ref;
}

SceneObject& Scene::instantiate(const SceneObject& source, SceneObject* parent, InstantiateOptions options) {
    std::unordered_map<const Object*, Object*> map;
    return instantiateImpl(source, parent, options, map);
}

Component& Scene::instantiateComponent(const Component& component, SceneObject* parent, InstantiateOptions options) {
    std::unordered_map<const Object*, Object*> map;
    instantiateImpl(component.sceneObject(), parent, options, map);
    // The whole owning object was copied, and cloneTree entered each of its components in the map,
    // the transform included, so the lookup finds the twin.
    return *static_cast<Component*>(map.at(&component));
}

std::unique_ptr<SceneObject> Scene::cloneTree(const SceneObject& source, std::unordered_map<const Object*, Object*>& map,
                                              std::vector<Component*>& cloned) {
    auto copy = SceneObject::createDetached(source.name());
    map[&source] = copy.get();
    copy->m_ActiveSelf = source.m_ActiveSelf;
    copy->m_Layer = source.m_Layer;
    copy->m_HoldsCopies = source.m_HoldsCopies;
    copy->m_AssetPath = source.m_AssetPath;
    // The detached copy already has its own transform, so only the placement is taken over. The
    // pair still goes into the map for handles to the transform, since the loop below skips it.
    copy->transform().copyPlacement(source.transform());
    map[&source.transform()] = &copy->transform();
    for (const auto& c : source.m_Components) {
        if (c.get() == source.m_Transform) continue;
        std::unique_ptr<Component> clone = c->m_Clone ? c->m_Clone(*c) : nullptr;
        // Nothing has been adopted at this point, so a throw leaves the scene as it was and the
        // partial copy is freed on the way out.
        if (!clone) throw std::logic_error("A component of '" + source.name() + "' cannot be copied.");
        // The copy constructor of Component carries over neither the cloner nor the owner. Without
        // the cloner this copy could not be copied in turn.
        clone->m_Clone = c->m_Clone;
        clone->m_Owner = copy.get();
        map[c.get()] = clone.get();
        cloned.push_back(clone.get());
        copy->m_Components.push_back(std::move(clone));
    }
    for (const auto& child : source.m_Children) {
        auto childCopy = cloneTree(*child, map, cloned);
        childCopy->m_Parent = copy.get();
        copy->m_Children.push_back(std::move(childCopy));
    }
    return copy;
}

// Only queues the object; step destroys it at its end. The delay runs on game time: 2 asked for at
// time 10 falls due in the first step where time is at least 12. Asking twice is harmless, as the
// second weak handle is empty by its turn.
void Scene::destroy(SceneObject& object, float delay) {
    if (object.m_Scene != this) throw std::logic_error("destroy: '" + object.name() + "' is not in this scene.");
    if (delay > 0.0f)
        m_DelayedDestroy.push_back({RefBase(&object), m_Time.time + delay});
    else
        m_PendingDestroy.emplace_back(&object);
}

void Scene::destroy(Component& component) {
    if (component.scene() != this)
        throw std::logic_error("destroy: the component of '" + component.name() + "' is not in this scene.");
    // Code such as cloneTree takes an object's transform for granted, so it goes only together
    // with its object.
    if (dynamic_cast<Transform*>(&component))
        throw std::logic_error("destroy: the transform of '" + component.name() + "' cannot be destroyed.");
    m_PendingDestroy.emplace_back(&component);
}

void destroy(SceneObject* object, float delay) {
    if (!object) return;
    if (!object->scene())
        throw std::logic_error("destroy: '" + object->name() + "' is a template, not a scene object.");
    object->scene()->destroy(*object, delay);
}

void destroy(Component* component) {
    if (!component) return;
    if (!component->scene())
        throw std::logic_error("destroy: the component of '" + component->name() + "' is part of a template.");
    component->scene()->destroy(*component);
}

// --- life cycle -------------------------------------------------------------------------------

void Scene::refresh(Component& c) {
    // Safe to repeat: when the wanted and the delivered state agree, no hook runs. An object or
    // component being destroyed is left alone, so a hook cannot switch it back on.
    SceneObject& owner = *c.m_Owner;
    if (owner.m_Scene != this || c.m_Destroying || owner.m_Destroying) return;
    // An active object is enough for awake, even if the component is disabled; onEnable needs
    // both.
    if (!c.m_Awoken && owner.activeInHierarchy()) {
        // Set before the hook, because setEnabled called inside awake comes back here and would
        // run awake again.
        c.m_Awoken = true;
        guarded("awake", owner.name(), [&] { c.awake(); });
    }
    // Worked out after awake, which may have disabled the component or deactivated its object.
    const bool wanted = c.m_Enabled && owner.activeInHierarchy() && !c.m_Destroying && !owner.m_Destroying;
    if (wanted && !c.m_IsOn) {
        c.m_IsOn = true;
        queueStart(c);
        guarded("onEnable", owner.name(), [&] { c.onEnable(); });
    } else if (!wanted && c.m_IsOn) {
        c.m_IsOn = false;
        guarded("onDisable", owner.name(), [&] { c.onDisable(); });
    }
}

void Scene::refreshSubtree(SceneObject& object) {
    for (SceneObject* o : object.subtree()) {
        std::vector<Component*> components;
        // Gathered first, as a hook may add components and so change the list being walked.
        for (const auto& c : o->m_Components) components.push_back(c.get());
        for (Component* c : components) {
            refresh(*c);
            // Done even for a component that was already off, because disabling it left its
            // routines running.
            if (!o->activeInHierarchy()) stopRoutinesOf(*c);
        }
    }
}

void Scene::queueStart(Component& c) {
    // A component switched off and on again before its start keeps its single entry, and a started
    // one is not queued again.
    if (c.m_Started || c.m_StartQueued) return;
    c.m_StartQueued = true;
    m_PendingStart.emplace_back(&c);
}

void Scene::collectComponents(SceneObject& object, std::vector<Component*>& out) const {
    // Own components come before those of the children, so updates run from parent to child.
    for (const auto& c : object.m_Components) out.push_back(c.get());
    for (const auto& child : object.m_Children) collectComponents(*child, out);
}

// --- frame loop -------------------------------------------------------------------------------

void Scene::addFrameTask(std::function<bool()> task) { m_FrameTasks.push_back(std::move(task)); }

void Scene::step(float realDelta) {
    // A negative delta counts as zero, which keeps unscaledTime from going back.
    if (realDelta < 0.0f) realDelta = 0.0f;
    m_Time.frameCount += 1;
    m_Time.unscaledDeltaTime = realDelta;
    m_Time.unscaledTime += realDelta;
    // With a realDelta of 0.02 and a timeScale of 0.5, time moves by 0.01 and unscaledTime by
    // 0.02.
    m_Time.deltaTime = realDelta * m_Time.timeScale;
    m_Time.time += m_Time.deltaTime;

    // Moved out first, so a task added by a running task goes into the fresh list and first runs
    // in the next frame.
    auto tasks = std::move(m_FrameTasks);
    m_FrameTasks.clear();
    for (auto& task : tasks) {
        // Stays false if the task throws, so a failing task is dropped.
        bool again = false;
        guarded("frame task", "scene", [&] { again = task(); });
        if (again) m_FrameTasks.push_back(std::move(task));
    }
    runStarts();
    runUpdates();
    // Ordinary waits come first, then those for the end of the frame. A routine that begins an end
    // of frame wait in the first pass is therefore resumed by the second in the same frame.
    runRoutines(false);
    runRoutines(true);
    auditShown();
    runDestroys();
    m_Input.endFrame();
}

void Scene::runStarts() {
    // A start may enable further components; they form a new batch, and the loop starts them in
    // this frame too, before the updates.
    while (!m_PendingStart.empty()) {
        auto batch = std::move(m_PendingStart);
        m_PendingStart.clear();
        for (const auto& ref : batch) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared before the test below: a component that is off at its turn loses its entry,
            // and must be able to queue again when refresh next turns it on.
            c->m_StartQueued = false;
            if (c->m_Started || !c->m_IsOn) continue;
            c->m_Started = true;
            guarded("start", c->name(), [&] { c->start(); });
        }
    }
}

void Scene::runUpdates() {
    // The list is fixed before the first update, so components added meanwhile wait for the next
    // frame. Plain pointers hold because destroy only queues; the on state is read again at each
    // turn.
    std::vector<Component*> components;
    for (const auto& root : m_Roots) collectComponents(*root, components);
    for (Component* c : components)
        if (c->m_IsOn && c->m_Started) guarded("update", c->name(), [&] { c->update(); });
}

void Scene::runDestroys() {
    for (auto it = m_DelayedDestroy.begin(); it != m_DelayedDestroy.end();) {
        if (it->at <= m_Time.time) {
            m_PendingDestroy.push_back(it->target);
            it = m_DelayedDestroy.erase(it);
        } else {
            ++it;
        }
    }
    // An onDestroy hook may ask for more destruction, which is carried out in this frame as a
    // further batch.
    while (!m_PendingDestroy.empty()) {
        auto batch = std::move(m_PendingDestroy);
        m_PendingDestroy.clear();
        for (const auto& ref : batch) {
            Object* o = ref.object();
            // Already gone: asked for twice, or destroyed together with a parent earlier on.
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o))
                destroyNow(*so);
            else
                destroyNow(static_cast<Component&>(*o));
        }
    }
}

void Scene::destroyNow(SceneObject& object) {
    const auto objects = object.subtree();
    std::vector<Component*> components;
    for (SceneObject* o : objects) {
        // The whole subtree is marked before the first hook, so refresh cannot turn a component
        // back on during the teardown.
        o->m_Destroying = true;
        for (const auto& c : o->m_Components) components.push_back(c.get());
    }
    for (Component* c : components) {
        stopRoutinesOf(*c);
        if (c->m_IsOn) {
            c->m_IsOn = false;
            guarded("onDisable", c->name(), [&] { c->onDisable(); });
        }
    }
    // A second pass, so every onDisable in the subtree has run before the first onDestroy.
    // Components that never awoke get no onDestroy.
    for (Component* c : components) {
        c->m_Destroying = true;
        if (c->m_Awoken) guarded("onDestroy", c->name(), [&] { c->onDestroy(); });
        // Stops again because an onDisable hook runs before the component's own m_Destroying is
        // set, and may still have started a routine.
        stopRoutinesOf(*c);
    }
    // Taken out of the list before the destructors run; after that, handles into the subtree read
    // as none.
    auto owned = release(object);
    owned.reset();
}

void Scene::destroyNow(Component& component) {
    if (component.m_Destroying) return;
    stopRoutinesOf(component);
    if (component.m_IsOn) {
        component.m_IsOn = false;
        guarded("onDisable", component.name(), [&] { component.onDisable(); });
    }
    component.m_Destroying = true;
    if (component.m_Awoken) guarded("onDestroy", component.name(), [&] { component.onDestroy(); });
    stopRoutinesOf(component);
    auto& list = component.m_Owner->m_Components;
    // The list owns the component, so this erase deletes it and the reference must not be used
    // afterwards.
    std::erase_if(list, [&](const auto& c) { return c.get() == &component; });
}

// --- routines ---------------------------------------------------------------------------------

RoutineHandle Scene::startRoutine(Component& host, Routine routine) {
    if (m_ShuttingDown || host.m_Destroying) return {};
    if (!host.m_Owner->activeInHierarchy())
        throw std::logic_error("Routine cannot start on '" + host.name() + "': the object is inactive.");
    auto handle = routine.release();
    if (!handle) return {};
    auto state = std::make_shared<detail::RoutineState>();
    state->scene = this;
    state->host = &host;
    state->hostName = host.name();
    state->root = handle;
    state->leaf = handle;
    handle.promise().state = state.get();
    // Listed before it first runs, so stopRoutinesOf can find it meanwhile and finishRoutine can
    // remove it if it ends at once.
    m_Routines.push_back(state);
    resume(state);
    return RoutineHandle(state);
}

void Scene::stopRoutine(const RoutineHandle& handle) {
    auto state = handle.state().lock();
    if (!state || state->finished || state->stopped) return;
    state->stopped = true;
    // A routine that stops itself is still executing, so it is only marked here; resume finishes
    // it once control comes back.
    if (!state->running) finishRoutine(state);
}

void Scene::stopRoutinesOf(const Component& host) {
    // Collected first, because finishRoutine erases from m_Routines.
    std::vector<std::shared_ptr<detail::RoutineState>> mine;
    for (const auto& s : m_Routines)
        if (s->host == &host && !s->stopped && !s->finished) mine.push_back(s);
    for (const auto& s : mine) {
        s->stopped = true;
        if (!s->running) finishRoutine(s);
    }
}

std::size_t Scene::runningRoutineCount() const { return m_Routines.size(); }

void Scene::resume(const std::shared_ptr<detail::RoutineState>& state) {
    state->running = true;
    // Cleared before the coroutine runs; clearing afterwards would lose the next wait that
    // beginWait stores.
    state->wait = {};
    state->leaf.resume();
    state->running = false;
    if (state->finished || state->stopped) finishRoutine(state);
}

void Scene::finishRoutine(const std::shared_ptr<detail::RoutineState>& state) {
    const auto keep = state;  // `state` may refer to the entry erased here
    std::erase(m_Routines, keep);
    // A stopped routine ends silently; only one that failed by itself is reported.
    if (keep->error && !keep->stopped)
        Console::error("Routine on '" + keep->hostName + "' failed: " + describe(keep->error));
    keep->error = nullptr;
    keep->finished = true;
}

bool Scene::waitIsOver(detail::RoutineState& state) {
    using detail::WaitKind;
    const detail::Wait& w = state.wait;
    switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    // The second pass of runRoutines ends these without asking here.
    case WaitKind::EndOfFrame: return false;
    case WaitKind::GameTime: return m_Time.time >= w.deadline;
    case WaitKind::RealTime: return m_Time.unscaledTime >= w.deadline;
    // A missing condition counts as over, so that the routine cannot hang on it. The condition is
    // outside code and may throw, which runRoutines catches.
    case WaitKind::Until: return !w.condition || w.condition();
    case WaitKind::While: return !w.condition || !w.condition();
    case WaitKind::Operation: return !w.operation || w.operation->isDone();
    case WaitKind::Routine: {
        auto other = w.other.lock();
        return !other || other->finished || other->stopped;
    }
    }
    return true;
}

void Scene::runRoutines(bool endOfFrame) {
    // A copy that shares ownership: resuming may add or erase entries in m_Routines, and a state
    // finished meanwhile stays alive to be skipped below.
    const auto snapshot = m_Routines;
    for (const auto& state : snapshot) {
        if (state->finished || state->stopped || state->running) continue;
        const bool waitsForEnd = state->wait.kind == detail::WaitKind::EndOfFrame;
        if (endOfFrame != waitsForEnd) continue;
        // A wait begun in frame 7 is first tested in frame 8, so even a wait of zero seconds lasts
        // until the next frame.
        if (!endOfFrame && state->wait.frame >= m_Time.frameCount) continue;
        // Here the same frame will do. The pass visits each routine once, so one that waits for
        // the end of the frame again resumes in the next frame.
        if (endOfFrame && state->wait.frame > m_Time.frameCount) continue;
        bool over = false;
        try {
            over = endOfFrame || waitIsOver(*state);
        } catch (...) {
            state->error = std::current_exception();
            Console::error("Routine on '" + state->hostName + "' failed: " + describe(state->error));
            // Already reported above; the mark keeps finishRoutine from writing the same error
            // again.
            state->stopped = true;
            finishRoutine(state);
            continue;
        }
        if (over) resume(state);
    }
}

namespace {

// How long a shown part may wait for what it draws (a picture loading, a text a routine sets).
constexpr double ShownGrace = 0.5;

}  // namespace

void Scene::noteShown(SceneObject& object) {
    // Only parts of a registered asset: what code makes by hand has no asset to answer for it.
    if (AssetAudit::PartName(object).empty()) return;
    // Left out of the walks of what holds it until its own entry is due (only a part that has one).
    object.m_ShownAt = m_Time.unscaledTime;
    m_Shown.push_back({RefBase(&object), m_Time.unscaledTime});
}

// A window's or a copy's root answers through its parts; a part shown while what holds it was
// hidden is judged when that shows, one shown since `settledBy` when it has settled.
void Scene::reportShownEmpty(SceneObject& object, double settledBy) {
    for (SceneObject* o : object.subtree()) {
        if (!o->m_ShownByCode || !o->assetPath().empty() || o->m_CopyRoot || o->holdsCopies()) continue;
        if (AssetAudit::ShownSince(*o, object, settledBy)) continue;
        if (!o->activeInHierarchy() || o->drawsSomethingShown()) continue;
        AssetAudit::Report("shown part draws nothing: " + AssetAudit::PartName(*o));
    }
}

void Scene::auditShown() {
    if (m_Shown.empty()) return;
    std::vector<Shown> later;
    std::vector<SceneObject*> due;
    std::unordered_set<const SceneObject*> dueSet;
    // The grace must have passed when this frame began: a slow frame right after the show is a
    // tween's first update, which moves nothing yet.
    const double settledBy = m_Time.unscaledTime - m_Time.unscaledDeltaTime - ShownGrace;
    for (auto& entry : m_Shown) {
        auto* o = static_cast<SceneObject*>(entry.object.object());
        if (!o || o->m_Destroying) continue;
        // At unscaledTime 10.0 with a delta of 0.1 and the grace of 0.5, settledBy is 9.4: an
        // entry from 9.3 is due, one from 9.5 stays for later.
        if (entry.at > settledBy) {
            later.push_back(std::move(entry));
            continue;
        }
        // A due entry leaves the list even when its object is inactive and so not walked. An
        // object noted twice is walked once, as the second insert fails.
        if (o->activeInHierarchy() && dueSet.insert(o).second) due.push_back(o);
    }
    m_Shown = std::move(later);
    // A part under another due part is walked with it. What was shown or copied in since, a window
    // opened over the part this very frame, whose starts have not run, waits for its own turn.
    const auto underAnother = [&](const SceneObject* o) {
        // Climbs all the way up, since the due object may be any ancestor, not just the direct
        // parent.
        for (const SceneObject* p = o->parent(); p; p = p->parent())
            if (dueSet.contains(p)) return true;
        return false;
    };
    for (SceneObject* o : due) {
        if (underAnother(o)) continue;
        reportShownEmpty(*o, settledBy);
        AssetAudit::CheckShown(*o, settledBy);
    }
}

}  // namespace Velmo::Engine
