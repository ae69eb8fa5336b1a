// The clips that steer the playing of a cut-scene: a stop point ends it early, a pause point holds
// it, a flee point plays the shared flee cut-scene for the defenders that evaded, and a time-scale
// clip changes the game clock's speed for its length.
#pragma once

#include "cutscene/ClipBase.h"

CUTSCENE_CLIP_BEHAVIOUR(OtherStopPoint, )
CUTSCENE_CLIP_BEHAVIOUR(OtherPausePoint, bool m_Start = false)
CUTSCENE_CLIP_BEHAVIOUR(OtherFleePoint, Velmo::Engine::Ref<TimeLineEditor> m_TimeLine; bool m_Start = false)
CUTSCENE_CLIP_BEHAVIOUR(OtherTimeScale, float m_OldTimeScale = 1.0f; float m_RecordTime = 1.0f;
                        uint32_t m_SpeedWrites = 0; bool m_Start = false)

struct OtherStopPoint final : ClipAsset<OtherStopPoint, OtherStopPointBehaviour> {
    bool m_Enable = true;
};

struct OtherPausePoint final : ClipAsset<OtherPausePoint, OtherPausePointBehaviour> {
    bool m_Enable = true;
};

struct OtherFleePoint final : ClipAsset<OtherFleePoint, OtherFleePointBehaviour> {
    // The shared cut-scene of the missed defenders, a built-in resource.
    static constexpr const char* FleePath = "Data/FleeJump/FleeJump";
    bool m_Enable = true;
};

struct OtherTimeScale final : ClipAsset<OtherTimeScale, OtherTimeScaleBehaviour> {
    bool m_Enable = true;
    float m_Scale = 1.0f;
};
