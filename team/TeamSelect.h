// The sortie's team page: the team editor panel with the chosen support in its support slot, the
// stage's monster elements, the player's AP against the stage's cost, the refill dialogs when AP
// is short, the auto-battle switch, and the sortie button that sends the battle request.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Color.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Pointer.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "team/EditTeam.h"
#include "team/SallyInfo.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Tweens/TweenPosition.h"

class UseItemInfo;

class TeamSelect : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/Sally/TeamSelect";
    using ItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;

    static constexpr float minMobileX = -27.0f;
    static constexpr float maxMobileX = 25.0f;
    static constexpr float KnobTweenSecs = 0.05f;
    static constexpr float KnobGlideSecs = 0.03f;
    static constexpr uint32_t StageAPText = 951, APFormatText = 1004;
    static constexpr uint32_t NoHeroTitleText = 3003, NoHeroText = 3143, NoHeroButtonText = 207;
    static constexpr uint32_t NoRefillItemText = 211, APFullText = 907, NoItemAtRefillText = 904;
    static constexpr uint32_t RefillTitleText = 508, RefillMessageText = 509;
    static constexpr uint32_t PointItemId = 2;

    // Subscribes to the AP store's refill reply and returns the unsubscription; unset, the AP
    // display refreshes only on its one-second beat.
    static inline std::function<std::function<void()>(std::function<void()>)> SubscribeAddAPResponse;

    std::shared_ptr<SallyInfo> Info;
    // The team panel, made from its asset when the page first opens.
    Velmo::Engine::Ref<EditTeam> EditTeamObj;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EditTeamParent{"TeamSelect.EditTeamParent"};
    // From the sortie press until the battle request is refused or times out; a created battle
    // closes the window with it still set.
    bool Connecting = false;
    bool IsAutoBattle = false;
    bool AutoBtnDraging = false;
    bool AutoBtnMoving = false;
    float NextUpdateFatigueUITime = 0.0f;
    std::string UpdateStringBuffer;
    TeamHeroes::HeroPtr SelectEditHero;
    bool Started = false;
    std::function<void()> BackAction;
    std::function<void(const EditOpenHeroInfo&)> OpenHeroWndAction;

    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> MonsterElements{"TeamSelect.MonsterElements"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> APValue{"TeamSelect.APValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StageAP{"TeamSelect.StageAP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OnText{"TeamSelect.OnText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OffText{"TeamSelect.OffText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> APBar{"TeamSelect.APBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AutoBtn{"TeamSelect.AutoBtn"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> AutoBtnTweenP{"TeamSelect.AutoBtnTweenP"};
    Velmo::Engine::Color OnColor = Velmo::Engine::Color(1, 1, 1, 1);
    Velmo::Engine::Color OffColor = Velmo::Engine::Color(0.5f, 0.5f, 0.5f, 1);

    // Text 1004 with the colour ("FF0000" above the maximum, else "4FEAFC"), the AP and the maximum.
    static std::string APText(int32_t ap, int32_t max);
    // The bar's fill: AP over the maximum, full when the maximum is below 1.
    static float APFill(int32_t ap, int32_t max);
    // The owned AP items, then the points entry when the AP shop entry exists and item 2 is points.
    static std::vector<ItemPtr> GetAddAPItem();

    void Open();
    void ResetEditTeam();
    void ClickSally();
    void ClickBack();
    void ClickAutoBtn();
    void BeginDragAuto(const Velmo::Engine::PointerEventData& e);
    void OnDragAuto(const Velmo::Engine::PointerEventData& e);
    void EndDragAuto(const Velmo::Engine::PointerEventData& e);
    void CreateBattleUnlock();
    void UpdateAP();

protected:
    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void SetEditTeam();
    void SetAutoText();
    void OpenRefill();
    void OpenItemChoice();
    void UseRefillItem(UseItemInfo& info);
    Velmo::Engine::Routine GlideKnob();

    Kit::Subscriptions m_Events;
    // The end of the AP refill hook's subscription, which is not one of the kit's events.
    std::function<void()> m_EndAPRefill;
    EscapeEntry m_Escape;
    Kit::Request m_Sally, m_Refill;
};

void BuildTeamSelect(Velmo::Engine::SceneObject& root);
