// One cell of the hero picker's skill strip: a skill's icon with its selection frame, lock marks
// and the separator before a category. A release within half a second of real time is a tap;
// holding longer fires the long press once and the release then does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Pointer.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/SkillSetting.h"

class EditSkillObj : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    using SkillSetting = GameCore::BattleSystem::SkillSetting;
    static constexpr float LongPressSeconds = 0.5f;

    const SkillSetting* m_SkillSetting = nullptr;
    const GameCore::BattleSystem::BuffSetting* BuffXml = nullptr;
    bool m_IsLock = false;
    bool LongPressTriggered = false;
    std::function<void(EditSkillObj&)> ClickAction;
    std::function<void(EditSkillObj&)> LongPressAction;

    Velmo::Engine::Ref<Velmo::Engine::Image> m_SkillPic;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_SelectPic, m_LockPic, m_ChainPic, Line;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillAtlas{"EditSkillObj.SkillAtlas"};
    std::string GrayShader = "UI/Gray";
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"EditSkillObj.ClickSound"};

    // The row of the skill table; an unknown id hides the cell like a missing row.
    void SetData(uint32_t skillId);
    void SetData(const SkillSetting* skillSetting);
    void SetBuffData(uint32_t buffId, const std::string& buffIcon);
    void SetSelct(bool on);
    void ShowLine(bool show);
    void SetLock(bool isLock);

    void onPointerDown(const Velmo::Engine::PointerEventData& data) override;
    void onPointerUp(const Velmo::Engine::PointerEventData& data) override;

private:
    Velmo::Engine::Routine WaitLongPress();
    void ShowIcon(const std::string& name);

    Velmo::Engine::RoutineHandle m_Press;
};

// The cell's layout under `root`: icon, selection frame, lock and chain marks and the separator.
void BuildEditSkillObj(Velmo::Engine::SceneObject& root);
