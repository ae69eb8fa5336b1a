// The window that shows heroes just obtained outside the draw scene (an exchange, a purchase, a
// gift or reward that became a hero), as the screen router opens it: everything the records name
// is preloaded, a voice by the best rank plays over a backdrop, the cards are laid out ten a page
// and turned one by one with the new-hero or exceed animation where they apply; on close the
// obtained items go back to the opener.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "heroes/ShowCardHeroInfo.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Items/ItemPopups.h"

class DrawCardAni;
class ExceedAni;
class ItemObj;
class SoundPlayer;

// One card of the window's grid.
class ItemGetHero : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"ItemGetHero.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BackgroundAtals{"ItemGetHero.BackgroundAtals"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ShowCardHeroAtlas{"ItemGetHero.ShowCardHeroAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"ItemGetHero.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroCardAtlas{"ItemGetHero.HeroCardAtlas"};
    Velmo::Engine::AssetRef<ItemObj> ItemObjPrefab{"ItemGetHero.ItemObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> SwitchItem{"ItemGetHero.SwitchItem"};
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> OpenNewCard{"ItemGetHero.OpenNewCard"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CardPart{"ItemGetHero.CardPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NewObj{"ItemGetHero.NewObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TransformItemPart{"ItemGetHero.TransformItemPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ItemParent{"ItemGetHero.ItemParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExceedObj{"ItemGetHero.ExceedObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"ItemGetHero.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"ItemGetHero.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Frame{"ItemGetHero.Frame"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroElement{"ItemGetHero.HeroElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"ItemGetHero.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExceedNum{"ItemGetHero.ExceedNum"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"ItemGetHero.HeroName"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ChangeItemSound{"ItemGetHero.ChangeItemSound"};
    std::shared_ptr<const ShowCardHeroInfo> Info;
    std::function<void(const GameCore::HeroSystem::HeroSetting*, int32_t)> OpenHeroWndAction;
    // Filled at run time: the icons of the items, copies made as the card fills.
    std::vector<Velmo::Engine::Ref<ItemObj>> Items;
    // Filled at run time: the effect made as the card turns into items.
    Velmo::Engine::Ref<Velmo::Engine::ParticleSystem> SwitchItemParticle;
    bool Started = false;

    // The transform items' places for a card showing that many (at most four).
    static std::vector<Velmo::Engine::Vector3> ItemPositions(size_t count);

    void StartUp();
    void OpenBackCard();
    void ShowExceed();
    void Skip();
    void OpenHeroWnd();
    void OpenItemInfo(const ItemObj* item) { Popups.Open(item); }
    void SetOpenCardParticle();
    ItemPopups Popups;

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override { StartUp(); }
};

// The decorated backdrop behind the window.
class HeroItemScreen : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Animator> Ani{"HeroItemScreen.Ani"};
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> Recruit01{"HeroItemScreen.Recruit01"};
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> Recruit01bling{"HeroItemScreen.Recruit01bling"};
    // Filled at run time: the effects made as the scene plays.
    Velmo::Engine::Ref<Velmo::Engine::ParticleSystem> Recruit01Effect;
    Velmo::Engine::Ref<Velmo::Engine::ParticleSystem> Recruit01blingEffect;
    bool IsSetFinish = false;

    void SetData(bool specialFlag);
    void CloseWnd();
};

class ItemGetHeroWnd : public Velmo::Engine::Component {
public:
    using GetItemPtr = std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>;
    using Clip = std::shared_ptr<Velmo::Engine::AudioClip>;
    static const std::string Path;
    static constexpr int PerPage = 10;

    std::vector<Clip> RankRVoice, RankSRVoice, RankSSRVoice;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MultiCardParent{"ItemGetHeroWnd.MultiCardParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> OneCardParent{"ItemGetHeroWnd.OneCardParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AnimationTrans{"ItemGetHeroWnd.AnimationTrans"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Mask{"ItemGetHeroWnd.Mask"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SkipBtn{"ItemGetHeroWnd.SkipBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CloseBtn{"ItemGetHeroWnd.CloseBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NextStepBtn{"ItemGetHeroWnd.NextStepBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ShowCardPart{"ItemGetHeroWnd.ShowCardPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> WhiteBG{"ItemGetHeroWnd.WhiteBG"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RightArrow{"ItemGetHeroWnd.RightArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> LeftArrow{"ItemGetHeroWnd.LeftArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HideParent{"ItemGetHeroWnd.HideParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ShowParent{"ItemGetHeroWnd.ShowParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> WaitParent{"ItemGetHeroWnd.WaitParent"};
    Velmo::Engine::AssetRef<ExceedAni> ExceedAniPrefab{"ItemGetHeroWnd.ExceedAniPrefab"};
    Velmo::Engine::AssetRef<DrawCardAni> DrawCardAniPrefab{"ItemGetHeroWnd.DrawCardAniPrefab"};
    Velmo::Engine::AssetRef<ItemGetHero> ItemGetHeroPrefab{"ItemGetHeroWnd.ItemGetHeroPrefab"};
    Velmo::Engine::AssetRef<HeroItemScreen> HeroItemScreenPrefab{"ItemGetHeroWnd.HeroItemScreenPrefab"};

    int32_t CardIndex = 0;
    int32_t NowPage = 0;
    int32_t MaxPage = 0;
    bool SpecialFlag = false;
    GameCore::HeroSystem::RankType DrawRank = GameCore::HeroSystem::RankType::N;
    // Filled at run time: the cards, copies of the card template.
    std::vector<Velmo::Engine::Ref<ItemGetHero>> ShowCardHeros;
    std::map<int32_t, std::vector<Velmo::Engine::Ref<ItemGetHero>>> GroupHeroInfos;
    std::shared_ptr<SoundPlayer> VoicePlayer;
    std::vector<std::shared_ptr<const ShowCardHeroInfo>> HeroInfos{};
    bool Skip = false;
    // Filled at run time: the animations now playing.
    Velmo::Engine::Ref<DrawCardAni> DrawCardAnimation;
    Velmo::Engine::Ref<ExceedAni> ExceedAniAnimation;
    Velmo::Engine::RoutineHandle CardShowAnim;
    std::vector<GetItemPtr> GetItems{};
    // Filled at run time: the scene made on first use.
    Velmo::Engine::Ref<HeroItemScreen> HeroItemScreenObj;
    std::function<void(std::vector<GetItemPtr>)> CloseAction{};
    std::function<void(bool)> CloseBgAction{};

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent,
                                         std::vector<std::shared_ptr<const ShowCardHeroInfo>> heroInfos,
                                         std::vector<GetItemPtr> getItems,
                                         std::function<void(std::vector<GetItemPtr>)> closeAction,
                                         std::function<void(bool)> closeBgAction);
    // A card's place on its page: two rows of five.
    static Velmo::Engine::Vector3 CardPosition(int index);

    void ClickSkip();
    void ClickNextAnimator();
    void ClickArrow(bool next);
    void ClickRightArrow() { ClickArrow(true); }
    void ClickLeftArrow() { ClickArrow(false); }
    void Close();
    void LoadResourceEnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine Backdrop();
    Velmo::Engine::Routine MainRoutine();
    Velmo::Engine::Routine CardTurn();
    Velmo::Engine::Routine HandOver();
    void CreateCards();
    void LayOut();
    void OneStep();
    void NextCard();
    void EndShow();
    void PlayVoice(const std::vector<Clip>& set);

    EscapeEntry m_Escape;
    EscapeLock m_EscapeLock;
    bool m_Ended = false;
    bool m_AniSkipped = false;
};

void BuildItemGetHeroWnd(Velmo::Engine::SceneObject& root);
