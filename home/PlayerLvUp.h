// The popup that celebrates a rise of the player's level after a battle or a sweep: a fanfare and
// five lines revealed one after the other (level, AP, AP limit, friend limit, cost limit), each a
// before value and, when it grew, an arrow and an after value. The reveal can be skipped once its
// first two seconds are over; only at its end does a touch or the back key close the popup.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

class SoundPlayer;

// One line of the popup: its caption, the before value, the arrow and the after value, each shown
// by a position and an alpha tween.
class PlayerLvUpInfo : public Velmo::Engine::Component {
public:
    using TweenP = Velmo::UI::TweenPosition;
    using TweenA = Velmo::UI::TweenAlpha;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforeValue{"PlayerLvUpInfo.BeforeValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterValue{"PlayerLvUpInfo.AfterValue"};
    Velmo::Engine::AssetRef<TweenP> TitleTweenP{"PlayerLvUpInfo.TitleTweenP"};
    Velmo::Engine::AssetRef<TweenA> TitleTweenA{"PlayerLvUpInfo.TitleTweenA"};
    Velmo::Engine::AssetRef<TweenP> BeforeTweenP{"PlayerLvUpInfo.BeforeTweenP"};
    Velmo::Engine::AssetRef<TweenA> BeforeTweenA{"PlayerLvUpInfo.BeforeTweenA"};
    Velmo::Engine::AssetRef<TweenP> ArrowTweenP{"PlayerLvUpInfo.ArrowTweenP"};
    Velmo::Engine::AssetRef<TweenA> ArrowTweenA{"PlayerLvUpInfo.ArrowTweenA"};
    Velmo::Engine::AssetRef<TweenP> AfterTweenP{"PlayerLvUpInfo.AfterTweenP"};
    Velmo::Engine::AssetRef<TweenA> AfterTweenA{"PlayerLvUpInfo.AfterTweenA"};
    // The line has an after value; without one its arrow and after value stay hidden.
    bool HaveChange = false;

    // Sets both values and puts every part at its start, hidden.
    void Initialize(const std::string& beforeInfo, const std::string& afterInfo);
    // Shows the caption, then the before value, then (with a change) the arrow and the after value.
    Velmo::Engine::Routine Play();
    // Puts the parts that Play would show at their end at once.
    void Skip();
};

class PlayerLvUp : public Velmo::Engine::Component {
public:
    // Scaled seconds before the reveal may be skipped.
    static constexpr float SkipDelaySecs = 2.0f;

    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> LeveUpSound{"PlayerLvUp.LeveUpSound"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CloseText{"PlayerLvUp.CloseText"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CloseMask{"PlayerLvUp.CloseMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SkipMask{"PlayerLvUp.SkipMask"};
    Velmo::Engine::AssetRef<PlayerLvUpInfo> LevelInfo{"PlayerLvUp.LevelInfo"};
    Velmo::Engine::AssetRef<PlayerLvUpInfo> NowAPInfo{"PlayerLvUp.NowAPInfo"};
    Velmo::Engine::AssetRef<PlayerLvUpInfo> LimitAPInfo{"PlayerLvUp.LimitAPInfo"};
    Velmo::Engine::AssetRef<PlayerLvUpInfo> LimitFriendInfo{"PlayerLvUp.LimitFriendInfo"};
    Velmo::Engine::AssetRef<PlayerLvUpInfo> LimitCostInfo{"PlayerLvUp.LimitCostInfo"};
    int32_t OldLevel = 0;
    int32_t NowLevel = 0;
    std::function<void()> CloseAction;
    std::shared_ptr<SoundPlayer> LeveUpAudio;
    bool IsEnd = false;

    // Builds the popup under `parent` with both levels and its close action, and shows it.
    static void Create(Velmo::Engine::SceneObject& parent, int32_t oldLevel, int32_t nowLevel,
                       std::function<void()> closeAction);

    void ClickSkipBtn();
    void ClickCloseBtn();
    void End();

protected:
    void start() override;

private:
    Velmo::Engine::Routine Reveal();
    void Close();

    EscapeEntry m_Escape;
    bool m_Closed = false;
};

void BuildPlayerLvUp(Velmo::Engine::SceneObject& root);
