// A timeline asset: named root tracks with child tracks (a group track holds others), each with
// clips that have a start, a duration and a clip asset holding their parameters. It is written
// as code, like an interface asset: a builder fills the tracks and `TimelineRegistration`
// registers the result under its path. Copies of a cut-scene share one asset, so a track's
// muted flag is shared too; a player reads the flags when it builds its graph.
#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Timeline/Playable.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmo::Engine {

struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    std::shared_ptr<PlayableAsset> asset;

    double end() const { return start + duration; }
};

class TrackAsset {
public:
    explicit TrackAsset(std::string name) : m_Name(std::move(name)) {}
    TrackAsset(const TrackAsset&) = delete;
    TrackAsset& operator=(const TrackAsset&) = delete;

    const std::string& name() const { return m_Name; }
    bool muted() const { return m_Muted; }
    void setMuted(bool muted) { m_Muted = muted; }

    const std::vector<std::unique_ptr<TrackAsset>>& childTracks() const { return m_Children; }
    const std::vector<TimelineClip>& clips() const { return m_Clips; }

    // A new child track; returns it for its own clips.
    TrackAsset& track(std::string name);
    // Adds a clip; returns this track for the next one.
    TrackAsset& clip(double start, double duration, std::shared_ptr<PlayableAsset> asset);
    // Adds a clip whose asset is a copy of `parameters`.
    template <class T>
    requires std::derived_from<T, PlayableAsset> TrackAsset& clip(double start, double duration, T parameters) {
        return clip(start, duration, std::shared_ptr<PlayableAsset>(std::make_shared<T>(std::move(parameters))));
    }

    // The latest end of this track's clips and its children's; 0 without clips.
    double duration() const;

private:
    std::string m_Name;
    bool m_Muted = false;
    std::vector<TimelineClip> m_Clips;
    std::vector<std::unique_ptr<TrackAsset>> m_Children;
};

class TimelineAsset final : public Asset {
public:
    using Asset::Asset;

    const std::vector<std::unique_ptr<TrackAsset>>& rootTracks() const { return m_Tracks; }
    TrackAsset& track(std::string name);
    // The root track of that name; none when there is none.
    TrackAsset* findTrack(const std::string& name) const;
    // The latest end of any clip.
    double duration() const;

private:
    std::vector<std::unique_ptr<TrackAsset>> m_Tracks;
};

// Builds a timeline asset under `path` (named after it) and registers it in the catalogue.
struct TimelineRegistration {
    TimelineRegistration(const std::string& path, const std::function<void(TimelineAsset&)>& builder);
};

}  // namespace Velmo::Engine
