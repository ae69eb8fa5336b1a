// The pieces a timeline is made of: a clip's asset, which holds the parameters set when the
// timeline is authored, and the behaviour it creates when a player builds its graph. The player
// calls the behaviour at fixed moments, always in this order for one clip: graph start (before
// any clip starts), clip start, every frame of the clip, clip end (or pause, or stop), graph stop.
#pragma once

#include <memory>

namespace Velmo::Engine {

class SceneObject;

// Where the player stands when it calls a behaviour.
struct FrameInfo {
    // Seconds since the clip's start, within 0..duration.
    double localTime = 0.0;
    // The clip's length in seconds.
    double duration = 0.0;
    // The player's time on the whole timeline.
    double graphTime = 0.0;
    // Seconds the player advanced this frame (game time times the player's speed).
    float deltaTime = 0.0f;
};

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void onGraphStart() {}
    virtual void onBehaviourPlay(const FrameInfo&) {}
    virtual void prepareFrame(const FrameInfo&) {}
    // The clip ended, or the player was paused or stopped while the clip was active.
    virtual void onBehaviourPause(const FrameInfo&) {}
    virtual void onGraphStop() {}
};

class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    // Called once per clip when a player builds its graph; `owner` is the player's object.
    // None: the clip takes no part in that graph.
    virtual std::unique_ptr<PlayableBehaviour> createPlayable(SceneObject& owner) const = 0;
};

}  // namespace Velmo::Engine
