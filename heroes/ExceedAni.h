// The animation that shows exceed points a draw or an exceed item added to a hero: the bar fills
// level by level, and when the exceed level rose, the new level's mark, voice and bonus text
// follow. The creator places it, sets CloseAction, calls SetData and calls CloseObj on a tap.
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
#include "engine/Scene/Object.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ExpSetting.h"
#include "heroes/ShowCardHeroInfo.h"

class ExceedAni : public Velmo::Engine::Component {
public:
    static const std::string Path;
    // The highest exceed level when the draw result has no hero row.
    static constexpr int32_t DefaultMaxLevel = 5;

    std::function<void()> CloseAction;
    Velmo::Engine::Ref<Velmo::Engine::Animator> m_Ani;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"ExceedAni.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"ExceedAni.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExpBar{"ExceedAni.ExpBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowExceedExp{"ExceedAni.NowExceedExp"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AddEffect{"ExceedAni.AddEffect"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ExceedSound{"ExceedAni.ExceedSound"};
    float ExpShowTime = 0.7f;

    int32_t Exceed = 0;
    int32_t MaxLevel = 1;
    int32_t NowLevel = 0;
    float NowExp = 0.0f;
    float NowAddExp = 0.0f;
    bool IsExceed = false;
    bool ShowFinish = false;
    const GameCore::ExpSetting* ExpXml = nullptr;

    void SetData(std::shared_ptr<const ShowCardHeroInfo> info);
    void CloseObj();
    void UpdateAccumlutionTimes();

protected:
    void onDestroy() override;

private:
    Velmo::Engine::Routine ShowAccumlutionTimes();
    Velmo::Engine::Routine Close();
    // Adds points to the bar and raises the level at most once a frame while they reach the need.
    Velmo::Engine::Routine AddPoints(float step);
    void Play(const std::string& state);
    // "P" followed by `first` + level - 1 for a level of 1 to 5; empty for any other level.
    std::string LevelState(int32_t first) const;

    std::shared_ptr<const ShowCardHeroInfo> m_Info;
    Velmo::Engine::RoutineHandle m_ExpRoutine;
    bool m_Closing = false;
};

void BuildExceedAni(Velmo::Engine::SceneObject& root);
