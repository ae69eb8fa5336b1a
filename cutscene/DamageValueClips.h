// The damage-number clips: one spreads its hits over its length and shows, above each defender,
// the share of the defender's damage each hit carries, with a running total over defenders hit
// more than once, and reports every share so the shown HP moves with the numbers; the other
// hides the running totals while it plays. The damage itself comes decided in the defenders.
#pragma once

#include "cutscene/ClipBase.h"

struct OtherDamageValue;
struct OtherDamageValueHide;

class OtherDamageValueBehaviour final : public ClipBehaviour<OtherDamageValue> {
public:
    int32_t m_NowHit = 0;
    bool m_Start = false;

    void onGraphStart() override;
    void onBehaviourPlay(const Velmo::Engine::FrameInfo& info) override;
    void prepareFrame(const Velmo::Engine::FrameInfo& info) override;
    void onBehaviourPause(const Velmo::Engine::FrameInfo& info) override;

    // Hits due at progress f of a clip of `hits` hits: the first falls due at once.
    static int32_t HitsDue(float f, int32_t hits);

private:
    void ShowHits(int32_t n);
};

CUTSCENE_CLIP_BEHAVIOUR(OtherDamageValueHide, bool m_Start = false)

struct OtherDamageValue final : ClipAsset<OtherDamageValue, OtherDamageValueBehaviour> {
    bool m_Enable = true;
    bool m_Follow = false;
    int32_t m_Hit = 1;
    int32_t m_Weight = 1;
    int32_t OrderInLayer = 11;
};

struct OtherDamageValueHide final : ClipAsset<OtherDamageValueHide, OtherDamageValueHideBehaviour> {
    bool m_Enable = true;
};
