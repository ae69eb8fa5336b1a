// The hero window's style tab: the badge slot and four crystal slots of the style the hero window
// shows, the summary of what they add, the style hints, the two pickers beside it, automatic
// equipping with its options and removing all equipment of the style.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Label.h"
#include "equipment/style/EquipGetSkillWnd.h"
#include "equipment/style/StyleCells.h"
#include "equipment/style/StyleEquipRules.h"
#include "equipment/style/StylePickers.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Tweens/TweenPosition.h"

class HeroStyleWnd : public Velmo::Engine::Component {
public:
    static constexpr Velmo::Engine::Vector3 BadgePos{-30.0f, -211.0f, 0.0f};
    // The base panel's places with no picker beside it and with one.
    static constexpr Velmo::Engine::Vector3 PanelOut{217.0f, -26.0f, 0.0f}, PanelIn{-253.0f, -26.0f, 0.0f};
    static constexpr float SlideTime = 0.2f;

    // Templates.
    Velmo::Engine::AssetRef<MainBadge> MainBadgePrefab{"HeroStyleWnd.MainBadgePrefab"};
    Velmo::Engine::AssetRef<EquipCrystal> EquipCrystalPrefab{"HeroStyleWnd.EquipCrystalPrefab"};
    Velmo::Engine::AssetRef<EquipEffect> EquipEffectPrefab{"HeroStyleWnd.EquipEffectPrefab"};
    Velmo::Engine::AssetRef<EquipSkill> EquipSkillPrefab{"HeroStyleWnd.EquipSkillPrefab"};
    Velmo::Engine::AssetRef<HeroChangeBadge> HeroChangeBadgePrefab{"HeroStyleWnd.HeroChangeBadgePrefab"};
    Velmo::Engine::AssetRef<HeroChangeCrystal> HeroChangeCrystalPrefab{"HeroStyleWnd.HeroChangeCrystalPrefab"};
    Velmo::Engine::AssetRef<EquipGetSkillWnd> EquipGetSkillWndPrefab{"HeroStyleWnd.EquipGetSkillWndPrefab"};
    // Parts.
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BadgeParent{"HeroStyleWnd.BadgeParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CrystalParent{"HeroStyleWnd.CrystalParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ChangeBadgePart{"HeroStyleWnd.ChangeBadgePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EquipEffectPart{"HeroStyleWnd.EquipEffectPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EquipSkillPart{"HeroStyleWnd.EquipSkillPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectInfoWnd{"HeroStyleWnd.SelectInfoWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AutoAllBtn{"HeroStyleWnd.AutoAllBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AutoBadgeBtn{"HeroStyleWnd.AutoBadgeBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AutoCrystalBtn{"HeroStyleWnd.AutoCrystalBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StyleA_Prompt{"HeroStyleWnd.StyleA_Prompt"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StyleB_Prompt{"HeroStyleWnd.StyleB_Prompt"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BackBtn{"HeroStyleWnd.BackBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EquipGetSkillParent{"HeroStyleWnd.EquipGetSkillParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SubWndParent{"HeroStyleWnd.SubWndParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BackBtnParnet{"HeroStyleWnd.BackBtnParnet"};
    // The hero window's base panel, slid aside while a picker shows, and the area that takes
    // BackBtn meanwhile; both given by SetData.
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> InterfaceTweenP{"HeroStyleWnd.InterfaceTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> ChangeBadgeParticle{"HeroStyleWnd.ChangeBadgeParticle"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> EquipBadgeSound{"HeroStyleWnd.EquipBadgeSound"};
    // The options panel's controls: rank toggles 1-5, focus buttons 0-3, set-type buttons 0-2.
    Velmo::Engine::AssetRefs<SelectBtn> RankSelectBtns{"HeroStyleWnd.RankSelectBtns"};
    std::vector<Velmo::Engine::Ref<Velmo::Engine::Button>> AutoFocusBtns, AutoSetBtns;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AllBtn{"HeroStyleWnd.AllBtn"};
    std::shared_ptr<Velmo::Engine::Sprite> AllSelect, AllNotSelect;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> EquipAddHP{"HeroStyleWnd.EquipAddHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> EquipAddATK{"HeroStyleWnd.EquipAddATK"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> EquipAddSPEED{"HeroStyleWnd.EquipAddSPEED"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BadgeTitle{"HeroStyleWnd.BadgeTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> CrystalTitle{"HeroStyleWnd.CrystalTitle"};

    StyleHeroPtr NowHero;
    bool IsStyleA = true;
    // Copies of the badge and crystal slot templates, made when a hero is first shown.
    Velmo::Engine::Ref<MainBadge> NowBadge;
    std::vector<Velmo::Engine::Ref<EquipCrystal>> Crystals;
    Velmo::Engine::Ref<EquipCrystal> NowEquipCrystal;
    Velmo::Engine::Ref<HeroChangeBadge> m_HeroChangeBadge;
    Velmo::Engine::Ref<HeroChangeCrystal> m_HeroChangeCrystal;
    // The got-skill popup of the last badge change.
    Velmo::Engine::Ref<EquipGetSkillWnd> m_EquipGetSkillWnd;
    // One copy of the effect line template per set effect.
    std::vector<Velmo::Engine::Ref<EquipEffect>> Effects;
    // The granted-skill icons, at most six.
    std::vector<Velmo::Engine::Ref<EquipSkill>> Skills;
    StyleEquip::EquipInfo Info;
    StyleEquip::HeroAutoEquipInfo AutoInfo;
    bool IsBadge = false, SelectEquip = false, NowSelectBadge = false, NowSelectCrystal = false;
    Kit::Request AutoEquip, AllUnload;
    // Told false when a picker opens and true when it closes.
    std::function<void(bool)> SelectEquipAction;
    std::function<void()> CloseDialogAction;

    void SetData(StyleHeroPtr hero, bool isStyleA, Velmo::UI::TweenPosition* interfaceTweenP,
                 Velmo::Engine::SceneObject* subWndParent);
    void ClickStyle(bool isStyleA);
    void SetEquip();
    void UpdatePrompt();

    void ClickBadgeObj(MainBadge& badge);
    void ClickCrystal(EquipCrystal& slot);
    void CancelSelectBadge();
    void CancelSelectCrystal();
    void ClickBackBtn();

    void ChangeBadgeInfo(const StyleItemPtr& badge);
    void ChangeCrystalInfo(const std::vector<StyleItemPtr>& crystals);
    void SetEquipInfo();
    void OpenSkillInfo(EquipSkill& icon);

    // Replies, relayed by the hero window after the stores were updated.
    void ChangeBadgeCallBack();
    void CloseEquipGetSkill();
    void UnloadBadgeCallBack();
    void UpdateCrystalCallBack();
    void HeroAutoEquipCallBack();
    void HeroUnloadAllEquipCallBack();
    // Any auto-equip or remove-all reply, success or not; their arrival has ended the requests

    void ClickAutoBtn();
    void ClickFocusBtn(int32_t target);
    void ClickSetTypeBtn(int32_t target);
    // A rank toggle turned; the chosen ranks keep the toggles' order.
    void ClickRankBtns();
    void ClickAllRankBtn();
    void CloseAutoSelect();
    void StartAuto();
    void ClickAllUnload();

    // Tutorial steps.
    void GuideEquipBadge();
    void GuideSelectBadge();
    void GuideCloseEquipGetSkillWnd();
    void GuideClickCrystal();
    void GuideSelectCrystal();
    void GuideClickChangeBadgeBtn();
    void GuideClickCrystalBtn();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(NowBadge);
        for (auto& c : Crystals) v(c);
        v(NowEquipCrystal);
        v(m_HeroChangeBadge);
        v(m_HeroChangeCrystal);
        v(m_EquipGetSkillWnd);
        for (auto& e : Effects) v(e);
        for (auto& s : Skills) v(s);
        for (auto& btn : RankSelectBtns) v(btn);
        for (auto& btn : AutoFocusBtns) v(btn);
        for (auto& btn : AutoSetBtns) v(btn);
        v(m_Particle);
    }

protected:
    void onDisable() override;
    void onDestroy() override;

private:
    StyleItemPtr EquippedBadge() const;
    std::vector<StyleItemPtr> EquippedCrystals() const;
    GameCore::BattleSystem::StyleType ShownStyle() const;
    Velmo::Engine::Routine CloseChangeBadge();
    Velmo::Engine::Routine ChangeBadgeAni();
    Velmo::Engine::Routine CloseChangeCrystal();
    void SlideIn();
    Velmo::Engine::Routine FinishSlideIn();
    Velmo::UI::TweenPosition* SetSlide(Velmo::Engine::Vector3 from, Velmo::Engine::Vector3 to);
    void PutBackBtn(bool aside);
    // Back-key lock of a slide; the tutorial's own overlay keeps the back key free.
    void LockBack(bool on);
    void PushEscape(std::function<void()> action);
    void PopEscape();
    EscapeLock m_BackLock;
    // A close slide runs: a second close would pop another entry.
    bool m_Closing = false;
    Velmo::Engine::RoutineHandle m_SlideIn;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_Particle;
    // The badge-change animation running last; an earlier one ends at its next step.
    uint32_t m_BadgeAniRun = 0;
    // The tab's back-key entries, oldest first; each goes from wherever it stands.
    std::list<EscapeEntry> m_Escapes;
};

void BuildHeroStyleWnd(Velmo::Engine::SceneObject& root);
