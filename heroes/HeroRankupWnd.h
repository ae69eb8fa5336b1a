// The rank-up tab of the hero window: the rank and level cap before and after, the materials and
// money the next rank asks, why it cannot be done yet, the confirmation and request, and the
// rank-up effect with the hero's voice ending in a summary box.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Sound/SoundManager.h"
#include "engine/Assets/AssetField.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "equipment/SourceMaterialInfo.h"
#include "gamecore/HeroSystem/DemandMaterialSetting.h"
#include "heroes/HeroManager.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Items/CostItemObj.h"
#include "ui/Kit/Request.h"
#include "ui/Widgets/ButtonText.h"

// The panel's layout under `root`, named after the fields it fills; the panel starts hidden.
void BuildHeroRankupWnd(Velmo::Engine::SceneObject& root);

class HeroRankupWnd : public Velmo::Engine::Component {
public:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using HeroPtr = HeroManager::HeroPtr;

    static constexpr uint32_t RankNameBase = 5288;
    static constexpr uint32_t LevelTextId = 5294;
    static constexpr uint32_t LevelShortTextId = 5286;
    static constexpr uint32_t MaterialShortTextId = 5454;
    static constexpr uint32_t ButtonTextId = 5280;  // the rank-up button's caption
    static constexpr uint32_t ConfirmTextId = 5295;
    static constexpr uint32_t ConfirmHighRankTextId = 5296;
    static constexpr uint32_t SummaryTextId = 5297;
    static constexpr uint32_t ConfirmTitleId = 5305;
    static constexpr uint32_t SummaryTitleId = 5306;
    static constexpr float EffectMinSeconds = 3.5f;

    // Interface elements of the stored layout.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforeRank{"HeroRankupWnd.BeforeRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterRank{"HeroRankupWnd.AfterRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BeforeMaxLevel{"HeroRankupWnd.BeforeMaxLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AfterMaxLevel{"HeroRankupWnd.AfterMaxLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RankArrow{"HeroRankupWnd.RankArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> LevelArrow{"HeroRankupWnd.LevelArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MaxRank{"HeroRankupWnd.MaxRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> URMaxLevel{"HeroRankupWnd.URMaxLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NeedItemArea{"HeroRankupWnd.NeedItemArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NeedItemAreaMax{"HeroRankupWnd.NeedItemAreaMax"};
    Velmo::Engine::AssetRefs<CostItemObj> CostItemObjs{"HeroRankupWnd.CostItemObjs"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NeedMoney{"HeroRankupWnd.NeedMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TotalMoney{"HeroRankupWnd.TotalMoney"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Error{"HeroRankupWnd.Error"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> RankupButton{"HeroRankupWnd.RankupButton"};
    Velmo::Engine::AssetRef<ButtonText> RankupBtnText{"HeroRankupWnd.RankupBtnText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RankupBtnPic{"HeroRankupWnd.RankupBtnPic"};
    std::string GrayShader = "UI/Gray";
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Prompt{"HeroRankupWnd.Prompt"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankUpAniPrefab{"HeroRankupWnd.RankUpAniPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EffectMask{"HeroRankupWnd.EffectMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EffectPart{"HeroRankupWnd.EffectPart"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> RankupSound{"HeroRankupWnd.RankupSound"};

    // Set by the hero window.
    std::function<void()> CloseDialogAction;
    std::function<void(const SourceMaterialInfo&)> OpenSourceWndAction;

    HeroPtr NowHero;
    bool CanOpenSource = false;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"HeroRankupWnd.HeroLevel"};
    std::string AlertWord;
    // The effect copied from its template while it plays.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> RankUpAni;
    std::shared_ptr<SoundPlayer> RankUpSoundPlayer;

    // Called by the hero window.
    void SetData(const HeroPtr& hero, Velmo::Engine::Label* heroLevel, bool canOpenSource);
    void HeroRankupCallback();
    void UpdateMaterial();

    // Bound to the rank-up button and the effect mask.
    void ClickRankupBtn();
    void SkipEffect();

    void ClickCostItem(const ItemSetting* xml);
    void LongPressCostItem(const ItemSetting* xml);

    bool CheckCanRankup() const;
    // The line a hero of the new rank speaks: by the second parameter's text, the first for N to
    // SR, the second for SSR, the third for UR; none when the list is shorter.
    static HeroManager::Voice RankUpVoice(std::vector<HeroManager::Voice> voices, GameCore::HeroSystem::RankType rank);
    bool EffectRunning() const { return m_EffectRoutine.isRunning(); }
    // A rank-up is sent and not yet answered.
    bool Sending() const { return m_Rankup.Pending(); }

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(HeroLevel);
        v(RankUpAni);
    }

protected:
    void onDisable() override;

private:
    void SetRankupInfo();
    void ShowNoFurtherRank(const GameCore::HeroSystem::HeroSetting& row, int32_t cap);
    void SetMaterials(const GameCore::HeroSystem::DemandMaterialSetting& demand);
    void SetButton();
    void SendHeroRankup();
    void ReleaseEffect();
    Velmo::Engine::Routine ShowUpLevelAnimator();

    Velmo::Engine::RoutineHandle m_EffectRoutine;
    Kit::Request m_Rankup;
    EscapeLock m_EffectLock;
};
