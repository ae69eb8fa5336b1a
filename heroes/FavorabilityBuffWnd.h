// The favorability panel of the hero link overlay: the level, what the next level needs, the
// bonus rows of the hero's sub group marked open or locked, and the count-up of a favorability
// gain, one point at a time over two seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Color.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "heroes/HeroLinkInfo.h"
#include "ui/Escape/EscapeLock.h"

class SkillInfoWnd;

class FavorabilityBuffEntry : public Velmo::Engine::Component {
public:
    using BuffSetting = GameCore::HeroSystem::FavorabilityBuffSetting;
    std::string GrayShader = "UI/Gray";
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"FavorabilityBuffEntry.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Heart{"FavorabilityBuffEntry.Heart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Level{"FavorabilityBuffEntry.Level"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Comment{"FavorabilityBuffEntry.Comment"};
    Velmo::Engine::Color BackgroundLockColor{0.5f, 0.5f, 0.5f, 1.0f};
    Velmo::Engine::Color LevelLockColor{0.6f, 0.6f, 0.6f, 1.0f};
    std::function<void(const GameCore::BattleSystem::SkillSetting*)> ShowSkillInfoAction;
    const BuffSetting* FavorabilityBuffXml = nullptr;

    // None hides the row.
    void SetData(const BuffSetting* row, bool isOpen);
    void Click();
};

class FavorabilityBuffWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    static constexpr float CountUpSeconds = 2.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"FavorabilityBuffWnd.Scroller"};
    float CellViewSize = 100.0f;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Level{"FavorabilityBuffWnd.Level"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NeedExp{"FavorabilityBuffWnd.NeedExp"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LevelupBackground{"FavorabilityBuffWnd.LevelupBackground"};

    std::optional<HeroLinkInfo> Info;
    std::function<void()> LevelupHeartShow;
    std::function<void(int32_t)> UpdateFavorabilityLevel;
    std::function<void()> SkipLevelupAction;
    HeroPtr NowHero;
    HeroLinkInfo::BuffRows FavorabilityBuffSettings;
    // The skill popup it opened, while open.
    Velmo::Engine::Ref<SkillInfoWnd> SkillInfoWndObj;
    bool IsLevelupAni = false;

    bool CheckIsLevelup() const { return IsLevelupAni; }
    void SetData(std::optional<HeroLinkInfo> info);
    // Counts `addExp` up on a copy of `hero`, the record from before the gain.
    void StartLevelUpAni(const HeroPtr& hero, int32_t addExp);
    // Ends the count-up at once and shows the store's record.
    void SkipLevelup();
    void ShowSkillInfo(const GameCore::BattleSystem::SkillSetting* skill);

    int cellCount() const override { return static_cast<int>(FavorabilityBuffSettings.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(SkillInfoWndObj);
    }

protected:
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine LevelUpAni(int32_t addExp);
    void EndCountUp();

    Velmo::Engine::RoutineHandle m_LevelUpRoutine;
    EscapeLock m_EscapeLock;
};

// The panel's layout under `root` (the overlay's template), with its row template.
void BuildFavorabilityBuffWnd(Velmo::Engine::SceneObject& root);
