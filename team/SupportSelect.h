// The sortie's support page: the candidates on the card carousel filtered by element slot, the
// centre candidate's owner, relation, HP, attack, styles and the badge of the shown style, the
// refresh at most once every 30 seconds, and the fade-out when the player goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/AssetRef.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "team/SallyInfo.h"
#include "team/SupportList.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"

// The owner sets Info, SelectSupportAction and BackAction, then calls Open. The clicks work on the
// state below, and most scene references are checked before use, so a page with parts left out
// still runs.
class SupportSelect : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/Sally/SupportSelect";
    static constexpr float RefreshSecs = 30.0f;
    static constexpr uint32_t RefreshTooSoonText = 203, BadgeNameText = 3002;

    // Source of the candidates and of the elements shown in MonsterElements; when null, Open skips
    // the element setup and the list gets no candidates.
    std::shared_ptr<SallyInfo> Info;
    // Receives the chosen support after the fade, when the page is already hidden.
    std::function<void(const SupportInfoPtr&)> SelectSupportAction;
    std::function<void()> BackAction;
    // The element the list is filtered by, also an index into SupportElementBalls.
    int32_t SupportElement = 0;
    // The candidate last reported by the list; null when there is none, and ClickEnter then does
    // nothing.
    SupportInfoPtr SelectSupport;
    // The badge of the shown style, found anew by UpdateStyleSelect; null when that style has
    // none.
    std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData> SelectBadge;
    bool IsStyleA = true;
    // True while the fade to the next step runs; the enter, back and element clicks are refused
    // meanwhile.
    bool Lock = false;
    // Scene time of the last refresh request, in seconds.
    float UpDataTime = 0.0f;

    Velmo::Engine::AssetRef<SupportList> SupportListObj{"SupportSelect.SupportListObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectElement{"SupportSelect.SelectElement"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Magnifier{"SupportSelect.Magnifier"};
    // Filled by the builder and read by index: element number for the first two, style A then B
    // for SelectStyles.
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> SupportElementBalls, MonsterElements, SelectStyles;
    // The page's pictures: the owner's relation marks and the style emblems ("Style_Attack" ...).
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SupportSelectAtlas{"SupportSelect.SupportSelectAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Relation{"SupportSelect.Relation"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleA{"SupportSelect.StyleA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleB{"SupportSelect.StyleB"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SupportName{"SupportSelect.SupportName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HPValue{"SupportSelect.HPValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ATKValue{"SupportSelect.ATKValue"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BadgeName{"SupportSelect.BadgeName"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> TitleTweenPosition{"SupportSelect.TitleTweenPosition"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> DownPartTweenPosition{"SupportSelect.DownPartTweenPosition"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> AllTweenAlpha{"SupportSelect.AllTweenAlpha"};

    // The candidates: none without a sortie model.
    std::vector<SupportInfoPtr> SupportInfos() const;

    void Open();
    void TeamSelectBack();
    // Switches off page and list at once, without the fade and without calling an action.
    void Hide();
    void ClickEnter();
    void ClickBack();
    void ClickElement(int32_t element);
    void CliclElementSetSelect(int32_t ball);
    void ClickRefreshSupport();
    void ClickStyle(bool isStyleA);
    void ClickBadgeName();
    // Also the callback given to the list; null clears the details.
    void UpdateSelectInfo(const SupportInfoPtr& info);
    void UpdateStyleSelect();
    void RefreshSupport();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void PlaySlideIns();
    // A member routine that ends if the page is hidden, so its cleanup has to come before the
    // hiding.
    Velmo::Engine::Routine EnterToSelectTeam();
    float Now() const;

    Kit::Subscriptions m_Events;
    EscapeEntry m_Escape;
};

void BuildSupportSelect(Velmo::Engine::SceneObject& root);
