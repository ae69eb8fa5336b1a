/*
 * Flattens the asset's tracks into a list of nodes and, for each time step, compares every clip's
 * interval with that step to decide which calls are due. A behaviour may pause, stop or restart
 * the player from inside any call. State and time are therefore written before the calls go out,
 * and the loops hold their own shared pointer, so the nodes outlive a graph dropped midway.
 */
#include "engine/Timeline/PlayableDirector.h"

#include "engine/Scene/Scene.h"

#include <algorithm>

namespace Velmo::Engine {

// The graph, state and time keep their defaults, so a copy of a playing director starts out
// stopped at time 0.
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Component(other), playableAsset(other.playableAsset), extrapolationMode(other.extrapolationMode),
      speed(other.speed) {}

double PlayableDirector::duration() const {
    // While a graph exists its own asset counts, so assigning another playableAsset during
    // playback does not move the end being played to.
    const auto asset = m_Graph ? m_Graph->asset : timeline();
    return asset ? asset->duration() : 0.0;
}

std::size_t PlayableDirector::behaviourCount() const { return m_Graph ? m_Graph->nodes.size() : 0; }

void PlayableDirector::collect(Graph& graph, const TrackAsset& track) {
    if (track.muted()) return;
    for (const auto& clip : track.clips()) {
        if (!clip.asset) continue;
        // The node points into the track's clip vector. The graph's share of the asset keeps that
        // vector alive, but adding clips to the track while the graph exists could move them.
        if (auto behaviour = clip.asset->createPlayable(sceneObject()))
            graph.nodes.push_back(Node{&clip, std::move(behaviour), false});
    }
    for (const auto& child : track.childTracks()) collect(graph, *child);
}

void PlayableDirector::build() {
    auto graph = std::make_shared<Graph>();
    graph->asset = timeline();
    if (graph->asset)
        for (const auto& track : graph->asset->rootTracks()) collect(*graph, *track);
    m_Graph = std::move(graph);
}

FrameInfo PlayableDirector::info(const Node& node, double at, float delta) const {
    // Clamped because a step rarely lands on a clip's edge: a clip at 2 lasting 3, ended by a step
    // to 5.2, reports 3 and not 3.2.
    const double local = std::clamp(at - node.clip->start, 0.0, node.clip->duration);
    return FrameInfo{local, node.clip->duration, m_Time, delta};
}

void PlayableDirector::play() {
    if (m_State == PlayState::Playing) return;
    if (m_State == PlayState::Paused) {
        resume();
        return;
    }
    build();
    m_State = PlayState::Playing;
    m_Time = 0.0;
    const auto graph = m_Graph;
    for (auto& node : graph->nodes) {
        node.behaviour->onGraphStart();
        if (!current(graph)) return;
    }
    // A step of no length at time 0, marked as first, so that clips starting at 0 begin now and
    // not on the next update.
    if (!evaluate(0.0, 0.0, true, 0.0f)) return;
    // Without an asset or any length there is nothing to wait for, so the player stops within this
    // call.
    if (duration() <= 0.0 && extrapolationMode == WrapMode::None) finish();
}

void PlayableDirector::pause() {
    if (m_State != PlayState::Playing) return;
    m_State = PlayState::Paused;
    // Nodes stay marked active while paused; resume() uses the marks to find the clips to start
    // again.
    const auto graph = m_Graph;
    for (auto& node : graph->nodes)
        if (node.active) {
            node.behaviour->onBehaviourPause(info(node, m_Time, 0.0f));
            // Only the graph is compared: the state is already Paused, so current() would end the
            // loop after the first clip.
            if (m_Graph != graph) return;
        }
}

void PlayableDirector::resume() {
    if (m_State != PlayState::Paused) return;
    m_State = PlayState::Playing;
    const auto graph = m_Graph;
    for (auto& node : graph->nodes)
        if (node.active) {
            node.behaviour->onBehaviourPlay(info(node, m_Time, 0.0f));
            if (!current(graph)) return;
        }
}

void PlayableDirector::stop() {
    if (m_State == PlayState::Stopped) return;
    // Clips of a paused player already had their end call from pause(), so they only lose their
    // mark here.
    const bool wasPlaying = m_State == PlayState::Playing;
    const auto graph = m_Graph;
    m_State = PlayState::Stopped;
    // Cleared before the calls, so a nested stop() returns at once and a nested play() builds a
    // new graph while this loop finishes the old one.
    m_Graph.reset();
    m_Time = 0.0;
    if (!graph) return;
    for (auto& node : graph->nodes)
        if (node.active) {
            node.active = false;
            if (wasPlaying) node.behaviour->onBehaviourPause(info(node, node.clip->end(), 0.0f));
        }
    for (auto& node : graph->nodes) node.behaviour->onGraphStop();
}

bool PlayableDirector::evaluate(double from, double to, bool first, float delta) {
    const auto graph = m_Graph;
    // Clips are active from their start up to but not including their end. Holding makes an
    // exception at the timeline's last moment: a clip from 3 to 5 on a timeline of 5 stays active
    // at 5.
    const bool holding = extrapolationMode == WrapMode::Hold && to >= duration();
    auto inside = [&](const TimelineClip& c) {
        return c.duration > 0.0 && c.start <= to && (to < c.end() || (holding && to == c.end()));
    };
    // Began after the last step (at it, on the first evaluation) and ended by this one.
    auto crossed = [&](const TimelineClip& c) {
        // A start exactly at `from` belonged to the previous step. Counting it again would replay
        // a clip from 1.00 to 1.05 in the step from 1.00 to 1.10, just after its end call.
        const bool began = first ? c.start >= from : c.start > from;
        return began && c.end() <= to && !inside(c);
    };
    for (auto& node : graph->nodes)
        if (node.active && !inside(*node.clip)) {
            node.active = false;
            node.behaviour->onBehaviourPause(info(node, to, delta));
            if (!current(graph)) return false;
        }
    for (auto& node : graph->nodes) {
        const TimelineClip& c = *node.clip;
        if (node.active) {
            node.behaviour->prepareFrame(info(node, to, delta));
        } else if (inside(c)) {
            // Marked before the call, so that a pause or stop from inside it also gives this clip
            // its end call.
            node.active = true;
            node.behaviour->onBehaviourPlay(info(node, to, delta));
            if (!current(graph)) return false;
            node.behaviour->prepareFrame(info(node, to, delta));
        } else if (crossed(c)) {
            // Start and end come in the same step, without a frame call, and the node is never
            // marked active.
            node.behaviour->onBehaviourPlay(info(node, c.start, delta));
            if (!current(graph)) return false;
            node.behaviour->onBehaviourPause(info(node, c.end(), delta));
        }
        if (!current(graph)) return false;
    }
    return true;
}

void PlayableDirector::finish() {
    m_Time = duration();
    stop();
}

void PlayableDirector::update() {
    if (m_State != PlayState::Playing || !m_Graph) return;
    const float delta = scene()->time().deltaTime * speed;
    const double end = duration();
    const double from = m_Time;
    double to = m_Time + delta;
    // Landing exactly on the end lets clips that finish there meet their end test: 4.98 plus 0.04
    // on a timeline of 5 gives 5.
    if (to >= end) to = end;
    m_Time = to;
    // A behaviour may have restarted the player; finishing now would stop the new graph.
    if (!evaluate(from, to, false, delta)) return;
    if (to >= end && extrapolationMode == WrapMode::None) finish();
}

void PlayableDirector::onDestroy() {
    // Dropped without calls: what the behaviours act on goes with this object.
    m_Graph.reset();
    m_State = PlayState::Stopped;
}

}  // namespace Velmo::Engine
