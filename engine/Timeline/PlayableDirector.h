// The timeline player. `play` builds a graph from the asset's tracks that are not muted (a muted
// group mutes everything under it): one behaviour per clip, all told the graph has started, then
// the timeline is evaluated at time 0. Every frame it advances by game time times `speed` and
// evaluates again: clips that ended get their end call first, then clips that begin get their
// start call and every active clip its frame call with its local time; a clip that lay wholly
// inside one frame's step still gets its start and end. At the end of the timeline the player
// ends its active clips, stops the graph and is stopped, unless it holds its last frame.
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Timeline/TimelineAsset.h"

#include <memory>
#include <vector>

namespace Velmo::Engine {

enum class PlayState { Stopped, Playing, Paused };

class PlayableDirector final : public Component {
public:
    enum class WrapMode { None, Hold };

    PlayableDirector() = default;
    // A copy shares the asset and settings, never a graph.
    PlayableDirector(const PlayableDirector& other);

    // What it plays; any asset, though only a timeline asset has anything to play.
    std::shared_ptr<Asset> playableAsset;
    WrapMode extrapolationMode = WrapMode::None;
    float speed = 1.0f;

    std::shared_ptr<TimelineAsset> timeline() const { return std::dynamic_pointer_cast<TimelineAsset>(playableAsset); }

    // From stopped: builds the graph and starts at time 0; from paused: resumes.
    void play();
    // Active clips get their end call; time stays.
    void pause();
    // Active clips get their start call again.
    void resume();
    // Active clips (when playing) get their end call, the graph stops and is dropped; time 0.
    void stop();

    PlayState state() const { return m_State; }
    double time() const { return m_Time; }
    double duration() const;
    // Behaviours of the current graph, in track order (tests and tools).
    std::size_t behaviourCount() const;

protected:
    void update() override;
    void onDestroy() override;

private:
    struct Node {
        const TimelineClip* clip = nullptr;
        std::unique_ptr<PlayableBehaviour> behaviour;
        bool active = false;
    };
    struct Graph {
        std::shared_ptr<TimelineAsset> asset;
        std::vector<Node> nodes;
    };

    void build();
    void collect(Graph& graph, const TrackAsset& track);
    // Evaluates the step from `from` to `to`; false when a behaviour paused, stopped or replaced
    // the graph meanwhile.
    bool evaluate(double from, double to, bool first, float delta);
    bool current(const std::shared_ptr<Graph>& graph) const {
        return m_Graph == graph && m_State == PlayState::Playing;
    }
    FrameInfo info(const Node& node, double at, float delta) const;
    void finish();

    std::shared_ptr<Graph> m_Graph;
    PlayState m_State = PlayState::Stopped;
    double m_Time = 0.0;
};

}  // namespace Velmo::Engine
