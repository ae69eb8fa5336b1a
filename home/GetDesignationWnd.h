// The new-title popup: shown after the reward of an achievement that grants a title, it announces
// the title and offers to close or to go and change the shown title; its buttons and the back key
// work only once its appearance has ended.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenScale.h"

class GetDesignationWnd : public Velmo::Engine::Component {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;

    static const std::string Path;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemIcon{"GetDesignationWnd.ItemIcon"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Info{"GetDesignationWnd.Info"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> TweenA{"GetDesignationWnd.TweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> TweenS{"GetDesignationWnd.TweenS"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BuliParticle{"GetDesignationWnd.BuliParticle"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> GetItemSound{"GetDesignationWnd.GetItemSound"};
    const QuestSetting* QuestXml = nullptr;
    std::function<void()> CloseAction;
    std::function<void()> ChangeDesignationAction;
    bool Started = false;

    // A shown copy of the popup of the achievement row's new title under the parent; none when the
    // asset is missing.
    static GetDesignationWnd* Create(Velmo::Engine::SceneObject& parent, const QuestSetting* questXml,
                                     std::function<void()> closeAction, std::function<void()> changeDesignationAction);

    void Click();
    void ChangeDesignation();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    Velmo::Engine::Routine Appear();

    EscapeEntry m_Escape;
};
