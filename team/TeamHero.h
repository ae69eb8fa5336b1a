// One of the six slots of a team page: the hero standing there, an empty place or the support
// marker; it turns pointer input into taps, long presses and hero drags for its page, and switches
// the shown hero's battle style.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetField.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Pointer.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "platform/EventSource.h"
#include "team/TeamHeroes.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"

class TeamHero : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    static constexpr const char* Path = "GUI/EditTeam/TeamHero";
    static constexpr float LongPressSeconds = 1.0f;

    // Raised with every style reply; the hero handler raises it.
    static Velmo::Platform::EventSource<const GameCore::HeroSystem::Protocols::M2C_HeroChangeNowStyle&>&
    HeroChangeStyleAction();

    TeamHeroes::BattleHeroPtr Hero;
    Velmo::Guid SelectHeroUid;
    int32_t Target = 0;
    bool IsSupport = false;
    bool OpenPosPic = false;
    bool CanDrag = false;
    bool HeroDrag = false;
    bool HeroIsDraging = false;
    bool ActionLock = false;
    bool LongPressTriggered = false;
    bool IsStyleA = true;
    bool IsDetail = false;
    bool Started = false;
    Velmo::Engine::Vector3 InitializePosition;

    std::function<void(TeamHero&)> ClickAction;
    std::function<void(TeamHero&)> LongPressAction;
    std::function<void(const Velmo::Engine::PointerEventData&)> DragAction;
    std::function<void(const Velmo::Engine::PointerEventData&, TeamHero&)> BeginDragAction;
    std::function<void(const Velmo::Engine::PointerEventData&)> EndDragAction;
    std::function<void(TeamHero&)> DropAction;

    Velmo::Engine::Ref<Velmo::Engine::SceneObject> HeroPart, NonePart, SupportPart, HeroInfoPart, HeroDetailInfoPart;
    // Marks of a borrowed hero, in the compact and the detail block.
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> SupportIcons;
    Velmo::Engine::Ref<Velmo::Engine::Image> PosPic, StyleA, StyleB, DetailStyleA, DetailStyleB, HeroBody, HeroFace,
        HeroElement, HeroRank, DetailInfoBackground;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"TeamHero.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"TeamHero.RankAtlas"};
    // Catches the pointer while the slot rests; a held slot lets the one below take the drop.
    Velmo::Engine::Ref<Velmo::Engine::Image> Background;
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"TeamHero.ClickSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> DragSound{"TeamHero.DragSound"};
    size_t OriginSibling = 0;
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> HeroInfoTweenA, DetailInfoTweenA;
    Velmo::Engine::Ref<Velmo::UI::TweenPosition> HeroInfoTweenP, DetailInfoTweenP;
    Velmo::Engine::Ref<Velmo::UI::TweenScale> HeroInfoTweenS, DetailInfoTweenS;
    // The picture row of the portrait shown, and every picture loaded, by asset path.
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    std::map<std::string, TeamHeroes::Cells::SpritePtr> LoadSprites;
    std::string ForwardPic = "team_forward";
    std::string BenchPic = "team_bench";
    Velmo::Engine::Ref<Velmo::Engine::Label> HeroLevel, HeroHP, HeroAtk, HeroSpeed, HeroCost, DetailHeroName, StyleCrit,
        StyleAntiCrit, StyleAntiDamage, StyleNegativeBuff, StyleAntiNegativeBuff, StyleHPRecovery, StyleSkillAtk,
        DetailHeroLevel, DetailHeroCost, DetailHeroHP, DetailHeroAtk, DetailHeroSpeed;

    void SetData(TeamHeroes::BattleHeroPtr hero);
    void SeDetail(bool detail);
    void ClickStyle(bool isStyleA);
    void SetInitializePos();
    void SetHeroDrag(bool isDrag);
    void SetActionLock(bool isLock) { ActionLock = isLock; }
    bool IsHeroDrag() const { return HeroDrag; }
    // The style request is out: a second style tap waits for its end.
    bool StyleWaiting() const { return m_Style.Pending(); }
    // The table Cost of the hero shown; 0 when empty, without a row, or for the support slot.
    int32_t Cost() const;
    void OnDrop();

    void onPointerDown(const Velmo::Engine::PointerEventData& data) override;
    void onPointerUp(const Velmo::Engine::PointerEventData& data) override;
    void onBeginDrag(const Velmo::Engine::PointerEventData& data) override;
    void onDrag(const Velmo::Engine::PointerEventData& data) override;
    void onDrop(const Velmo::Engine::PointerEventData&) override { OnDrop(); }
    void onEndDrag(const Velmo::Engine::PointerEventData& data) override;
    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        for (auto& icon : SupportIcons) v(icon);
    }

protected:
    void start() override;
    void onDestroy() override;

private:
    void ShowBlocks();
    void Play(const std::shared_ptr<Velmo::Engine::AudioClip>& clip) const;
    TeamHeroes::Cells::Blocks Blocks() const;
    Velmo::Engine::Routine LoadPortrait(const GameCore::HeroSystem::HeroBookSetting* book);
    void ShowValues();
    void HeroChangeStyleCallBack(const GameCore::HeroSystem::Protocols::M2C_HeroChangeNowStyle& message);
    Velmo::Engine::Routine LongPressTimer();

    Velmo::Engine::RoutineHandle m_LongPress;
    Velmo::Engine::RoutineHandle m_Portrait;
    bool m_PortraitShown = false;
    Velmo::Engine::RoutineHandle m_DetailSwitch;
    Kit::Subscriptions m_Events;
    Kit::Request m_Style;
};

void BuildTeamHero(Velmo::Engine::SceneObject& root);
