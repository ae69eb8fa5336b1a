// The world map's marker of one area stage (icon, name plate, new or cleared mark, next arrow and
// the tap that opens the area), the queued appearance of a marker, and the HUD button of one kind
// of area with what it reports when tapped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "ui/Extensions/IWaitableStarter.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"

class AreaStage;

// One queued appearance of a marker.
struct AreaStageShowInfo {
    enum class ShowType : uint8_t { None = 0, OldAreaStage = 1, NewAreaStage = 2 };
    ShowType Type = ShowType::None;
    Velmo::Engine::Ref<::AreaStage> AreaStage;
    bool IsNext = false;

    // Plays the marker's appearance to its end; ends at once when the marker is gone.
    Velmo::Engine::Routine Show() const;
};

class AreaStage : public Velmo::Engine::Component, public IWaitableStarter {
public:
    using ShowType = AreaStageShowInfo::ShowType;
    using AreaStageSetting = GameCore::StageSystem::AreaStageSetting;

    // The first appearance: the icon drops in from this height while it fades in.
    static constexpr float NewDropHeight = 100.0f;
    static constexpr float NewDropSeconds = 0.3f;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> NameFrameAtlas{"AreaStage.NameFrameAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> AreaStageAtlas{"AreaStage.AreaStageAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"AreaStage.ClickSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> NewAreaStageSound{"AreaStage.NewAreaStageSound"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Icon{"AreaStage.Icon"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> IconTS{"AreaStage.IconTS"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> NameFrame{"AreaStage.NameFrame"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Name{"AreaStage.Name"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NextArrow{"AreaStage.NextArrow"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> BigArrowTP{"AreaStage.BigArrowTP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> NewAnimator{"AreaStage.NewAnimator"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Clear{"AreaStage.Clear"};
    // Set by the map before the marker starts.
    const AreaStageSetting* AreaStageXml = nullptr;
    std::function<void(AreaStage&)> ClickAction;
    uint32_t AreaStageId = 0;
    GameCore::StageSystem::AreaStageType Type = GameCore::StageSystem::AreaStageType::NONE;
    Velmo::Engine::Vector3 Position{};
    // An appearance is playing; taps are ignored.
    bool Lock = false;
    // The area has an open stage not yet cleared.
    bool IsNew = false;

    bool Started() const override { return m_Started; }

    void UpdatStatus();
    Velmo::Engine::Routine Show(ShowType type, bool isNext);
    void SetNewOrClear();
    void PointerDown();
    void PointerUp();
    void PointerClick();
    void Delete();

    // The marker's template: icon with its pointer events, plate, arrows, marks.
    static void Build(Velmo::Engine::SceneObject& root);

protected:
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine BigArrow();
    Velmo::Engine::Routine IconPop();
    Velmo::Engine::Routine FirstAppearance();
    void SetIconAlpha(float alpha);

    bool m_Started = false;
};

// What a type button reports when tapped.
struct AreaStageTypeButtonInfo {
    GameCore::StageSystem::AreaStageType Type = GameCore::StageSystem::AreaStageType::NONE;
    bool IsOpen = false;
    bool NeedPreDialog = false;
};

class AreaStageTypeButton : public Velmo::Engine::Component {
public:
    static constexpr const char* SelectedSprite = "AreaStageBtn_p";
    static constexpr const char* UnselectedSprite = "AreaStageBtn_n";

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BackgroundAtlas{"AreaStageTypeButton.BackgroundAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"AreaStageTypeButton.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> PicAnimator{"AreaStageTypeButton.PicAnimator"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Pic{"AreaStageTypeButton.Pic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> TagAnimator{"AreaStageTypeButton.TagAnimator"};
    std::string GrayShader = "UI/Gray";
    GameCore::StageSystem::AreaStageType Type = GameCore::StageSystem::AreaStageType::NONE;
    std::function<void(const AreaStageTypeButtonInfo&)> ClickAction;
    bool IsOpen = false;
    bool NeedPreDialog = false;

    void Initialize(GameCore::StageSystem::AreaStageType type,
                    std::function<void(const AreaStageTypeButtonInfo&)> clickAction);
    void SetStatus();
    void SetSelect(bool isSelect);
    void OnClick();

    // A button's widgets on `at`, an object of the HUD being built.
    static AreaStageTypeButton& Build(Velmo::Engine::SceneObject& at);
};
