// The level-up tab of the hero window: up to four experience items fed by tap or hold, previewed
// at once on a copy of the store's record (level, experience bar, label pop, level-up effect), and sent
// in one request when the effect starts, on an arrow change or when the window leaves the tab.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "heroes/HeroManager.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Items/CostItemObj.h"
#include "ui/Kit/Request.h"
#include "ui/Tweens/TweenScale.h"
#include "ui/Widgets/ButtonText.h"

// The panel's layout under `root`, named after the fields it fills; the panel starts hidden.
void BuildHeroAddExpWnd(Velmo::Engine::SceneObject& root);

class HeroAddExpWnd : public Velmo::Engine::Component {
public:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using HeroPtr = HeroManager::HeroPtr;

    static constexpr uint32_t LevelTextId = 5294;
    static constexpr uint32_t MaxLevelTextId = 5261;
    static constexpr uint32_t NoItemTextId = 3317;
    static constexpr uint32_t ButtonTextId = 3300;  // the add button's caption
    static constexpr size_t SlotCount = 4;
    static constexpr float PressTimerSeconds = 0.8f;
    static constexpr float EffectSeconds = 3.5f;

    // Interface elements of the stored layout.
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AddExpBtn{"HeroAddExpWnd.AddExpBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowLevel{"HeroAddExpWnd.NowLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NextLevel{"HeroAddExpWnd.NextLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowHP{"HeroAddExpWnd.NowHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NextHP{"HeroAddExpWnd.NextHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NowAtk{"HeroAddExpWnd.NowAtk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NextAtk{"HeroAddExpWnd.NextAtk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NextLevelNeedExp{"HeroAddExpWnd.NextLevelNeedExp"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExpBar{"HeroAddExpWnd.ExpBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NeedItemArea{"HeroAddExpWnd.NeedItemArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NeedItemAreaMax{"HeroAddExpWnd.NeedItemAreaMax"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> AddExpButton{"HeroAddExpWnd.AddExpButton"};
    Velmo::Engine::AssetRef<ButtonText> AddExpButtonText{"HeroAddExpWnd.AddExpButtonText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ButtonTextLabel{"HeroAddExpWnd.ButtonTextLabel"};
    Velmo::Engine::AssetRefs<CostItemObj> CostItemObjs{"HeroAddExpWnd.CostItemObjs"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Label> ExpNum{"HeroAddExpWnd.ExpNum"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Image> CostItemSelects{"HeroAddExpWnd.CostItemSelects"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LevelUpText{"HeroAddExpWnd.LevelUpText"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LevelUpAniPrefab{"HeroAddExpWnd.LevelUpAniPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EffectMask{"HeroAddExpWnd.EffectMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EffectPart{"HeroAddExpWnd.EffectPart"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> LeveUpSound{"HeroAddExpWnd.LeveUpSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickButtonSound{"HeroAddExpWnd.ClickButtonSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> DownButtonSound{"HeroAddExpWnd.DownButtonSound"};

    // Set by the hero window.
    std::function<void()> CloseDialogAction;
    std::function<void()> CloseLevelMarkAction;

    HeroPtr NowHero;
    HeroPtr NextHero;
    int32_t oldLevel = 0;
    int32_t MaxLevel = 0;
    uint32_t SelectItemID = 0;
    uint32_t OldSelectItemID = 0;
    std::vector<const ItemSetting*> ExpItemXmls;
    std::vector<GameCore::HeroSystem::Protocols::AddExpCostItem> CostItems;
    bool ContinuousAddExp = false;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"HeroAddExpWnd.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> LevelUpTweenScale{"HeroAddExpWnd.LevelUpTweenScale"};
    bool WaitExpBar = false;
    bool WaitPlayLevel = false;
    bool UpLevel = false;
    bool IsPlayUpLevelAnimator = false;
    // The effect copied from its template while it plays.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> EffectAni;
    float PressWaitTime = 5.0f;
    float TimePressStarted = 0.0f;
    bool LongPressTriggered = false;

    // Called by the hero window.
    void SetData(const HeroPtr& hero, Velmo::Engine::Label* heroLevel, Velmo::UI::TweenScale* levelupTweenS);
    // False when nothing was sent (nothing pending, at the cap, or a request outstanding).
    bool SendAddHeroExp();
    // A feed is sent and not yet answered.
    bool Sending() const { return m_AddExp.Pending(); }
    void ArrowChangeHero(const HeroPtr& nextHero);
    void HeroAddExpCallback();
    void ClickCostItemObj(const ItemSetting* xml);
    void LongPressCostItem(const ItemSetting* xml);

    // Bound to the add button and the effect mask.
    void OnAddExpPointerDown();
    void OnAddExpPointerUp();
    void ClickAddExpBtn();
    void SkipEffect();

    // One item of the selection fed into the preview; false when it cannot be.
    bool ClickAddExp();
    bool CheckCanAddExp() const;
    // The pending amount of an item id.
    uint32_t PendingAmount(uint32_t itemId) const;

    bool HoldFeeding() const { return m_HoldSet; }
    bool TapFeeding() const { return m_TapSet; }
    bool PressTimerPending() const { return m_PressSet; }

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(HeroLevel);
        v(LevelUpTweenScale);
        v(EffectAni);
    }

protected:
    void onDisable() override;

private:
    void SetHeroData();
    void SetHeroAddExpArea();
    void ClearSelectItem();
    void SetButton(bool canFeed);
    void UpNextHeroData();
    void RestartLevelUpEffect();
    void ReleaseEffect();
    void PlaySound(const std::shared_ptr<Velmo::Engine::AudioClip>& clip);
    float GameTime() const;
    void StopHandle(Velmo::Engine::RoutineHandle& handle);

    Velmo::Engine::Routine AddHeroExp(int64_t exp);
    Velmo::Engine::Routine RunExpBarAni(float oldExp, bool isOver);
    Velmo::Engine::Routine PlayLevelUpAni();
    Velmo::Engine::Routine PressTimer();
    Velmo::Engine::Routine TapFeed();
    Velmo::Engine::Routine HoldFeed();
    Velmo::Engine::Routine ShowUpLevelAnimator();
    Velmo::Engine::Routine FinishFeeding();

    Velmo::Engine::RoutineHandle m_HoldRoutine, m_LabelRoutine, m_WalkRoutine, m_EffectRoutine, m_TapRoutine,
        m_PressRoutine;
    // A set handle blocks starting another of its kind until the step that clears it.
    bool m_HoldSet = false, m_TapSet = false, m_PressSet = false;
    Kit::Request m_AddExp;
    EscapeLock m_EffectLock;
};
