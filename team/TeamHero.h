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

#include "engine/Assets/AssetRef.h"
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

// The slot names no page type: the page fills in the std::function members and the slot reports
// through them. Its state is public, so changing what a field means can reach code outside this
// class; the running routines, the subscriptions and the style request stay private.
class TeamHero : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    static constexpr const char* Path = "GUI/EditTeam/TeamHero";
    static constexpr float LongPressSeconds = 1.0f;

    // Raised with every style reply; the hero handler raises it.
    static Velmo::Platform::EventSource<const GameCore::HeroSystem::Protocols::M2C_HeroChangeNowStyle&>&
    HeroChangeStyleAction();

    // Shared ownership keeps the battle hero alive while the slot shows it. TeamHeroes::Build
    // returns null for a hero without a table row, so test this before use.
    TeamHeroes::BattleHeroPtr Hero;
    // A guid held by value keeps no record alive, and it can name a hero while Hero is null.
    Velmo::Guid SelectHeroUid;
    int32_t Target = 0;
    bool IsSupport = false;
    bool OpenPosPic = false;
    bool CanDrag = false;
    bool HeroDrag = false;
    // Separate from HeroDrag, which is the flag IsHeroDrag() reports; setting one does not set the
    // other.
    bool HeroIsDraging = false;
    // A plain flag, not a counter: a single SetActionLock(false) lifts it however often it was
    // set.
    bool ActionLock = false;
    bool LongPressTriggered = false;
    // Starts on style A. TeamHeroes::SetStylePics takes the same kind of flag: true draws A's
    // emblem plain and B's dark, false the reverse.
    bool IsStyleA = true;
    bool IsDetail = false;
    bool Started = false;
    Velmo::Engine::Vector3 InitializePosition;

    // These six callbacks start empty, and calling an empty std::function throws
    // std::bad_function_call, so test each one before calling it.
    std::function<void(TeamHero&)> ClickAction;
    std::function<void(TeamHero&)> LongPressAction;
    std::function<void(const Velmo::Engine::PointerEventData&)> DragAction;
    // Of the three drag callbacks only this one is handed the slot. DragAction and EndDragAction
    // carry just the pointer data, so the receiver has to remember the slot from here until the
    // drag ends.
    std::function<void(const Velmo::Engine::PointerEventData&, TeamHero&)> BeginDragAction;
    std::function<void(const Velmo::Engine::PointerEventData&)> EndDragAction;
    // Gets a slot but no pointer data, so the receiver must already know which slot was being
    // dragged.
    std::function<void(TeamHero&)> DropAction;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroPart{"TeamHero.HeroPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NonePart{"TeamHero.NonePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SupportPart{"TeamHero.SupportPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroInfoPart{"TeamHero.HeroInfoPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroDetailInfoPart{"TeamHero.HeroDetailInfoPart"};
    // Marks of a borrowed hero, in the compact and the detail block.
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> SupportIcons{"TeamHero.SupportIcons"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> PosPic{"TeamHero.PosPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleA{"TeamHero.StyleA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleB{"TeamHero.StyleB"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailStyleA{"TeamHero.DetailStyleA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailStyleB{"TeamHero.DetailStyleB"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"TeamHero.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"TeamHero.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroElement{"TeamHero.HeroElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"TeamHero.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailInfoBackground{"TeamHero.DetailInfoBackground"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"TeamHero.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"TeamHero.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StyleAtlas{"TeamHero.StyleAtlas"};
    // Catches the pointer while the slot rests; a held slot lets the one below take the drop.
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"TeamHero.Background"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"TeamHero.ClickSound"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> DragSound{"TeamHero.DragSound"};
    size_t OriginSibling = 0;
    // These six match the tween members of Cells::Blocks: an alpha, a position and a scale for
    // each block. SwitchBlocks never starts the compact block's scale tween; it sets that scale
    // straight to one.
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> HeroInfoTweenA{"TeamHero.HeroInfoTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> DetailInfoTweenA{"TeamHero.DetailInfoTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> HeroInfoTweenP{"TeamHero.HeroInfoTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> DetailInfoTweenP{"TeamHero.DetailInfoTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> HeroInfoTweenS{"TeamHero.HeroInfoTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> DetailInfoTweenS{"TeamHero.DetailInfoTweenS"};
    // The picture row of the portrait shown, and every picture loaded, by asset path.
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    // std::map keeps its values in place while others are inserted, so a reference to one entry
    // can be given to a routine such as Cells::LoadPicture, which writes it frames later. Erasing
    // that entry during the load would leave the reference dangling.
    std::map<std::string, TeamHeroes::Cells::SpritePtr> LoadSprites;
    Velmo::Engine::AssetField<Velmo::Engine::Sprite> ForwardPic{"TeamHero.ForwardPic"};
    Velmo::Engine::AssetField<Velmo::Engine::Sprite> BenchPic{"TeamHero.BenchPic"};
    // Cells::Text skips a label that is not bound, so an asset may lack one of these as long as
    // its text is set through that helper.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"TeamHero.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroHP{"TeamHero.HeroHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroAtk{"TeamHero.HeroAtk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroSpeed{"TeamHero.HeroSpeed"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroCost{"TeamHero.HeroCost"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroName{"TeamHero.DetailHeroName"};
    // Cells has a format text id for each of these seven secondary values, from CritText to
    // SkillAtkText. TeamHeroes::PercentText fills such a format: 0.125 gives sign text 3154 and
    // the whole number 12.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleCrit{"TeamHero.StyleCrit"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleAntiCrit{"TeamHero.StyleAntiCrit"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleAntiDamage{"TeamHero.StyleAntiDamage"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleNegativeBuff{"TeamHero.StyleNegativeBuff"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleAntiNegativeBuff{"TeamHero.StyleAntiNegativeBuff"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleHPRecovery{"TeamHero.StyleHPRecovery"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleSkillAtk{"TeamHero.StyleSkillAtk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroLevel{"TeamHero.DetailHeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroCost{"TeamHero.DetailHeroCost"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroHP{"TeamHero.DetailHeroHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroAtk{"TeamHero.DetailHeroAtk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroSpeed{"TeamHero.DetailHeroSpeed"};

    void SetData(TeamHeroes::BattleHeroPtr hero);
    void SeDetail(bool detail);
    void ClickStyle(bool isStyleA);
    void SetInitializePos();
    void SetHeroDrag(bool isDrag);
    // Only stores the flag; a gesture or routine already under way is not stopped by this call.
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
    // The event data is dropped, so a pointer drop and a direct call to OnDrop() run the same
    // code.
    void onDrop(const Velmo::Engine::PointerEventData&) override { OnDrop(); }
    void onEndDrag(const Velmo::Engine::PointerEventData& data) override;
    // SupportIcons is a list, so its entries go to the visitor one by one, after Component has
    // visited its own. An empty list adds nothing.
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
    // The set that RestBlocks and SwitchBlocks work on. SwitchBlocks takes it by value, so a
    // running switch keeps the references it was started with.
    TeamHeroes::Cells::Blocks Blocks() const;
    // The routine holds only the pointer across its waits, so the row must outlive the load.
    Velmo::Engine::Routine LoadPortrait(const GameCore::HeroSystem::HeroBookSetting* book);
    void ShowValues();
    void HeroChangeStyleCallBack(const GameCore::HeroSystem::Protocols::M2C_HeroChangeNowStyle& message);
    Velmo::Engine::Routine LongPressTimer();

    // Each kind of routine has its own handle, so one can be ended or replaced without touching
    // the others.
    Velmo::Engine::RoutineHandle m_LongPress;
    Velmo::Engine::RoutineHandle m_Portrait;
    bool m_PortraitShown = false;
    Velmo::Engine::RoutineHandle m_DetailSwitch;
    Kit::Subscriptions m_Events;
    // StyleWaiting() reports this request's Pending(), so callers see the wait without reaching
    // the request itself.
    Kit::Request m_Style;
};

void BuildTeamHero(Velmo::Engine::SceneObject& root);
