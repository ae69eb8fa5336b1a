// The screen on which the player draws heroes: one page per offered pool (banner, page dots,
// arrows), up to three draw buttons with their prices, the currencies those prices use and the
// pool's guaranteed points. A draw passes a local cost and limit check and a confirmation before
// its request; the reply starts the draw scene, which hands back when the reveal closes. The
// window also hosts the tutorial draw, computed here from the server's seed so that it gives the
// server's heroes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gacha/CoinInfo.h"
#include "gacha/DrawButton.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "platform/EventSource.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"

class ChangeMask;
class DrawScreen;
class GuarenteedSelectWnd;
class SoundPlayer;

class DrawCardWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;
    using DrawCardData = GameCore::HeroSystem::Protocols::Structure::DrawCardData;
    using DrawCardPtr = std::shared_ptr<DrawCardData>;
    using DrawCardType = GameCore::HeroSystem::Protocols::Structure::DrawCardType;
    using ShopItemSetting = GameCore::ShopSystem::ShopItemSetting;
    using GetItemPtr = std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>;

    Velmo::Engine::AssetRef<DrawScreen> DrawScreenPrefab{"DrawCardWnd.DrawScreenPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> PagePointPrefab{"DrawCardWnd.PagePointPrefab"};
    Velmo::Engine::AssetRef<CoinInfo> CoinInfoPrefab{"DrawCardWnd.CoinInfoPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> CrystalEffectPrefab{"DrawCardWnd.CrystalEffectPrefab"};
    Velmo::Engine::AssetRef<GuarenteedSelectWnd> GuarenteedSelectWndPreafb{"DrawCardWnd.GuarenteedSelectWndPreafb"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> GuideOpenVoice{"DrawCardWnd.GuideOpenVoice"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> MainBackground{"DrawCardWnd.MainBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> MainPart{"DrawCardWnd.MainPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CoinInfoParent{"DrawCardWnd.CoinInfoParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> PagePointParent{"DrawCardWnd.PagePointParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GetItemPart{"DrawCardWnd.GetItemPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectPagePoint{"DrawCardWnd.SelectPagePoint"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Arrows{"DrawCardWnd.Arrows"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NextStepMask{"DrawCardWnd.NextStepMask"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ExchangeParent{"DrawCardWnd.ExchangeParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ExchangePoint{"DrawCardWnd.ExchangePoint"};
    Velmo::Engine::AssetRef<DrawButton> OneDrawButton{"DrawCardWnd.OneDrawButton"};
    Velmo::Engine::AssetRef<DrawButton> TenDrawButton{"DrawCardWnd.TenDrawButton"};
    Velmo::Engine::AssetRef<DrawButton> ExtraOneDrawButton{"DrawCardWnd.ExtraOneDrawButton"};
    // The interface's exit to the rates and its return.
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> HomeBtnTweenP{"DrawCardWnd.HomeBtnTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> PointTweenP{"DrawCardWnd.PointTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> RightCircleTweenP{"DrawCardWnd.RightCircleTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> LeftCircleTweenP{"DrawCardWnd.LeftCircleTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> BannerTweenS{"DrawCardWnd.BannerTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> BannerTweenA{"DrawCardWnd.BannerTweenA"};
    float DrageSensitivity = 0.5f;

    int64_t DefaultDrawCardDataId = 0;
    std::vector<DrawCardPtr> DrawCards;
    int SelectIndex = -1;
    // Filled at run time: one dot per pool, copies of the dot template.
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> PagePoints;
    // Filled at run time: the draw scene made for a draw.
    Velmo::Engine::Ref<DrawScreen> DrawScreenObj;
    // Filled at run time: the crystal made from its template as the window opens.
    Velmo::Engine::Ref<Velmo::Engine::ParticleSystem> CrystalObj;
    // Filled at run time: one balance per currency the pools take, copies of its template.
    std::vector<Velmo::Engine::Ref<CoinInfo>> CoinInfos;
    std::shared_ptr<SoundPlayer> VoicePlayer;
    bool CommonLock = false;
    bool Dragged = false;
    // Filled at run time: the exchange window it opened.
    Velmo::Engine::Ref<GuarenteedSelectWnd> GuarenteedSelectWndObj;
    std::vector<GetItemPtr> PointTransItems;
    std::vector<int64_t> PointTransItemDrawIds;

    // Ends once the window is shown; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, int64_t drawCardDataId);
    // The main-story pool of the won stage with the highest draw group, built afresh.
    static DrawCardPtr GetMainStoryDrawCardData();

    DrawCardPtr SelectData() const;
    // The start-up has run to its end (every banner fetched, the page shown).
    bool Started() const { return m_Started; }
    // A tween of the exit or return, or a draw button's own, is running.
    bool InterfaceShowing() const;

    void ChangePage(int addPage);
    void NextPage() { ChangePage(1); }
    void PreviousPage() { ChangePage(-1); }
    void Drage(float deltaX);
    void EndDrage() { Dragged = false; }
    void OpenDrawCardRate();
    void ClickNoteBtn();
    void ClickNextStep();
    void CloseNextStepMask();
    void BackToMainWnd();
    void DrawCard(DrawCardType type, const ShopItemSetting* drawShop);
    // The cost and limit check in its order; a refusal shows its alert.
    bool CheckDraw(const ShopItemSetting* shopXml);
    void SendDrawCard(DrawCardType type, const ShopItemSetting* shopXml);
    void DrawCardCallBack(const GameCore::HeroSystem::Protocols::M2C_DrawCard& protocol);
    void CardShowBack();
    void AgainDrawCard(std::shared_ptr<GameCore::HeroSystem::Protocols::C2M_DrawCard> send);
    void GuideDrawCard();
    // The tutorial's draw from the server's seed as the reply the server would have sent; none
    // (after its alert or log line) without a seed, a page or a card.
    std::shared_ptr<GameCore::HeroSystem::Protocols::M2C_DrawCard> GuideDrawReply();
    void UpdateArrow();
    void UpdatePagePoint();
    void UpdatePage();
    void UpdateDrawPrice();
    void UpdateCoinInfo();
    void RefreshExchangePart();
    void ClickExchangeBtn();
    void GuaranteedPointTransItem();
    void SendTransItemProtocol();
    void OpenGetItem(const std::vector<GetItemPtr>& items);
    void GuaranteedPointExchangeHeroBack(const GameCore::HeroSystem::Protocols::M2C_GuaranteedPointExchangeHero& reply);
    void GuaranteedPointTransItemBack(const GameCore::HeroSystem::Protocols::M2C_GuaranteedPointTransItem& reply);
    Velmo::Engine::Routine EffectAlpha(Velmo::Engine::Ref<Velmo::Engine::ParticleSystem> effect, float delTime,
                                       float start, float end);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    Velmo::Engine::Routine StartUp();
    Velmo::Engine::Routine OpenRate(DrawCardPtr pool);
    Velmo::Engine::Routine RateExit(DrawCardPtr pool);
    Velmo::Engine::Routine RateReturn();
    // The banner's two tweens first, then the four slides.
    std::array<Velmo::UI::UITweener*, 6> InterfaceTweens() const;
    void PlayInterfaceTweens(bool forward, float bannerDelay, float restDelay);
    void BuildPages();
    void CreateDrawScreen();
    void ShowBanner();
    void SendDraw(std::shared_ptr<GameCore::HeroSystem::Protocols::C2M_DrawCard> send);
    void DrawFailed();
    void ListenToEvents();

    EscapeEntry m_Escape;
    // The back key is dead while the opening mask fades, while a draw is out until the draw
    // screen takes it, and while the rates window opens.
    EscapeLock m_FadeLock, m_DrawLock, m_RateLock;
    Kit::Request m_Draw, m_TransItem;
    Kit::Subscriptions m_Events;
    bool m_Started = false;
    // A draw request is out and its success not heard yet.
    bool m_AwaitingReply = false;
    bool m_BodyHidden = false;
};
