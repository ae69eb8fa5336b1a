// The attribute tab of the hero window: the hero's battle statistics with what equipment,
// favorability and exceed add, its level progress and favorability level, and the skills of the
// chosen style with those favorability and badges grant; it opens the gift dialog and the hero
// link overlay and plays the favorability count-up after a gift.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroSkillObj.h"

class AddFavorabilityWnd;
class HeroLinkOverlay;

class HeroAttributeWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    using SkillSetting = GameCore::BattleSystem::SkillSetting;
    static constexpr const char* Path = "GUI/HeroWnd/HeroAttributeWnd";
    static constexpr float CellHeight = 75.0f;
    static constexpr float HeartSeconds = 2.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroHP{"HeroAttributeWnd.HeroHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroATK{"HeroAttributeWnd.HeroATK"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroSPEED{"HeroAttributeWnd.HeroSPEED"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroFavorabilityLevel{"HeroAttributeWnd.HeroFavorabilityLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NextLevelNeedExp{"HeroAttributeWnd.NextLevelNeedExp"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillComment{"HeroAttributeWnd.SkillComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillName{"HeroAttributeWnd.SkillName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillLevel{"HeroAttributeWnd.SkillLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillCD{"HeroAttributeWnd.SkillCD"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AddHP{"HeroAttributeWnd.AddHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AddATK{"HeroAttributeWnd.AddATK"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AddSpeed{"HeroAttributeWnd.AddSpeed"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExpBar{"HeroAttributeWnd.ExpBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> HeartParticle{"HeroAttributeWnd.HeartParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"HeroAttributeWnd.Scroller"};
    Velmo::Engine::AssetRef<AddFavorabilityWnd> AddFavorabilityWndPrefab{"HeroAttributeWnd.AddFavorabilityWndPrefab"};

    HeroPtr NowHero;
    bool IsStyleA = true;
    std::vector<StrengthSkillInfo> StrengthSkillInfos;
    std::vector<StrengthSkillInfo> NormalSkillInfos, InitativeSkillInfos, PassiveSkillInfos, BadgeSkillInfos;
    const SkillSetting* SelectSkill = nullptr;
    Velmo::Engine::AssetRefs<Velmo::Engine::ParticleSystem> Particles{"HeroAttributeWnd.Particles"};
    Velmo::Engine::Ref<HeroLinkOverlay> m_HeroLinkOverlay;
    Velmo::Engine::Ref<AddFavorabilityWnd> m_AddFavorabilityWnd;

    // The heroes the detail window steps through are not used here.
    void SetData(HeroPtr hero, bool isStyleA, std::span<const HeroPtr> editHeros = {});
    void ClickStyle(bool isStyleA);
    void AddFavorabilityBack(const GameCore::HeroSystem::Protocols::M2C_AddFavorability& reply);
    void OpenAddFavorabilityWnd();
    void OpenHeroLink();
    void PlayHeartAni();
    void UpdateFavorabilityLevel(int32_t level);
    void SkipLevelup();
    void ClickSkillObj(HeroSkillObj& cell);
    void LongPressSkillObj(HeroSkillObj& cell);

    // The cells the list shows now, in list order.
    std::vector<HeroSkillObj*> SkillObjs() const;

    int cellCount() const override { return static_cast<int>(StrengthSkillInfos.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Particles);
        v(m_HeroLinkOverlay);
        v(m_AddFavorabilityWnd);
    }

protected:
    void onDestroy() override;

private:
    void SetHeroInfo();
    void SetSkillObj();
    void UpdateSkillText();
    void GiveOverlayCallbacks();
    Velmo::Engine::Routine PlayHeartParticle();
};

// The tab's layout under `root`, for the hero window's template.
void BuildHeroAttributeWnd(Velmo::Engine::SceneObject& root);
