/*
 * Builds the track tree in call order and derives lengths from it on request. Tracks are held by
 * pointer, so a reference returned by track() stays valid when siblings are added.
 */
#include "engine/Timeline/TimelineAsset.h"

#include "engine/Assets/AssetCatalogue.h"

#include <algorithm>

namespace Velmo::Engine {

TrackAsset& TrackAsset::track(std::string name) {
    m_Children.push_back(std::make_unique<TrackAsset>(std::move(name)));
    return *m_Children.back();
}

TrackAsset& TrackAsset::clip(double start, double duration, std::shared_ptr<PlayableAsset> asset) {
    // A negative duration becomes 0; such a clip still gets its start and end calls when playback
    // crosses it.
    m_Clips.push_back(TimelineClip{start, duration < 0.0 ? 0.0 : duration, std::move(asset)});
    return *this;
}

double TrackAsset::duration() const {
    double end = 0.0;
    for (const auto& c : m_Clips) end = std::max(end, c.end());
    // A clip ending at 4 and a child ending at 6 give 6.
    for (const auto& child : m_Children) end = std::max(end, child->duration());
    return end;
}

TrackAsset& TimelineAsset::track(std::string name) {
    m_Tracks.push_back(std::make_unique<TrackAsset>(std::move(name)));
    return *m_Tracks.back();
}

// Looks at root tracks only; with duplicate names the first one added wins.
TrackAsset* TimelineAsset::findTrack(const std::string& name) const {
    for (const auto& t : m_Tracks)
        if (t->name() == name) return t.get();
    return nullptr;
}

double TimelineAsset::duration() const {
    double end = 0.0;
    for (const auto& t : m_Tracks) end = std::max(end, t->duration());
    return end;
}

TimelineRegistration::TimelineRegistration(const std::string& path, const std::function<void(TimelineAsset&)>& builder) {
    auto asset = std::make_shared<TimelineAsset>(assetNameOf(path));
    // Runs to completion before registration, so the catalogue receives a filled asset.
    builder(*asset);
    AssetCatalogue::instance().registerAsset(path, std::move(asset));
}

}  // namespace Velmo::Engine
