// One destination card of the expedition list: name, duration, rewards and the dark cover while
// locked; tapped open, its detail panel takes up to three heroes through the hero picker, shows
// the big-success preview and builds the start request the window sends.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ExploreSystem/ExploreSetting.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/ItemSetting.h"

// Declared by name alone, because this header only names these types as template arguments of
// reference wrappers; code that calls into one needs its full header.
class ExploreHeroUnit;
class ExploreItem;
class SelectExploreHeroWnd;
namespace Velmo::UI {
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace Velmo::UI

class ExploreObj : public Velmo::Engine::Component {
public:
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    using ExplorePtr = std::shared_ptr<GameCore::ExploreSystem::Protocols::Structure::ExploreData>;
    using StartRequest = std::shared_ptr<GameCore::ExploreSystem::Protocols::C2M_StartExplore>;

    // Sizes SelectHeros, so a different team size starts here.
    static constexpr int Slots = 3;
    static constexpr float PanelHeight = 361.0f;
    static constexpr uint32_t TimeText = 2993;
    // The ninth start result in ExploreProtocolHandle::AlertTextId has this same id, so the card
    // and a refused start can show the same message.
    static constexpr uint32_t NoHeroText = 2939;
    static constexpr uint32_t StageLockText = 2986;
    static constexpr uint32_t QuestLockText = 2987;
    static constexpr uint32_t HeroLockText = 2988;
    static constexpr uint32_t LevelLockText = 2989;

    Velmo::Engine::AssetRefs<ExploreItem> GetItems{"ExploreObj.GetItems"};
    Velmo::Engine::AssetRef<ExploreHeroUnit> ExploreHeroUnitPrefab{"ExploreObj.ExploreHeroUnitPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroPart{"ExploreObj.HeroPart"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> ExploreInfoTweenP{"ExploreObj.ExploreInfoTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> MoveTweenP{"ExploreObj.MoveTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> ExploreInfoTweenA{"ExploreObj.ExploreInfoTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> StartBtn{"ExploreObj.StartBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StartBtnPic{"ExploreObj.StartBtnPic"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> StartBtnTweenS{"ExploreObj.StartBtnTweenS"};
    std::string GrayShader = "UI/Gray";
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ExploreName{"ExploreObj.ExploreName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Time{"ExploreObj.Time"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BigSuccessProb{"ExploreObj.BigSuccessProb"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BlackObj{"ExploreObj.BlackObj"};

    // A plain pointer that the card does not own: the settings table behind the row has to outlive
    // the card. Null until a row is assigned.
    const GameCore::ExploreSystem::ExploreSetting* NowExploreXml = nullptr;
    ExplorePtr NowExplore;
    // The braces start every place as a null pointer, so an unfilled place reads as null and not
    // as garbage.
    std::array<HeroPtr, Slots> SelectHeros{};
    // One slot per team place, made from the template at run time.
    std::vector<Velmo::Engine::Ref<ExploreHeroUnit>> ExploreHeros;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectHeroPart{"ExploreObj.SelectHeroPart"};
    Velmo::Engine::Ref<SelectExploreHeroWnd> m_SelectExploreHeroWnd;
    Velmo::Engine::Vector3 Position;
    int NowTeamTarget = 0;
    bool IsOpenInfo = false;
    bool ClickDelay = false;
    bool OpenGroup = true;

    // The card passes itself along, so one handler can serve several cards and still know which
    // was tapped. Calling an empty std::function throws, so these need a test before the call
    // wherever they may be unset.
    std::function<void(ExploreObj&)> OpenExploreingAction, OpenExploreInfoAction, CloseExploreInfoAction;
    // The request travels as a shared pointer, so a receiver that keeps a copy of it may hold it
    // beyond the call.
    std::function<void(StartRequest)> StartExploreAction;
    std::function<void(const GameCore::ItemSystem::ItemSetting*)> OpenItemInfoAction;

    void SetData(const GameCore::ExploreSystem::ExploreSetting* row, Velmo::Engine::SceneObject* parent, int team);
    void ClickObj();
    void ClickStartBtn();
    void OpenExploreInfo();
    void CloseExploreInfo();
    void MoveObj(bool isReverse);
    void SelectHero(int slot);
    void SelectHeroBack(const std::vector<HeroPtr>& heros);
    void SendStartProtocol();
    // The chosen heroes in slot order.
    std::vector<HeroPtr> ChosenHeros() const;

    // Reports this card's own references after the base class has reported its own. A Ref field
    // added to the class has to be listed here as well, or the visitor will not meet it.
    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(ExploreHeros);
        v(SelectHeroPart);
        v(m_SelectExploreHeroWnd);
    }

private:
    // The lock text of a condition; empty when it holds. False ends the tap: the row it names is missing.
    bool LockText(GameCore::ExploreSystem::Condition condition, uint32_t parameter, std::string& text) const;
    // These private steps return nothing, so whatever they find or change shows up in the card's
    // fields and widgets.
    void ShowPreview();
    void SetStartGray(bool gray);
    // A Routine is a coroutine that can pause between frames, so the card's state may change
    // between two of its steps.
    Velmo::Engine::Routine OpeningPanel();
    // The team is taken by value because a coroutine keeps its parameters in its own frame. A
    // reference could point to a list that is gone by the time the routine resumes.
    Velmo::Engine::Routine Confirm(std::vector<HeroPtr> inTeam);
};

// Has the same signature as the layout functions that BuildExploreResult hands to bindTemplate.
void BuildExploreObj(Velmo::Engine::SceneObject& root);
