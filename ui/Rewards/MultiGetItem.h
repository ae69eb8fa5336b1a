// The popup for several items obtained: it opens, stamps its heading and reveals the rewards one
// after another in rows of five (skippable), then waits for a tap or the back key to close.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/UI/Button.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemKit.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenScale.h"

// One revealed reward: icon, name, amount and rank, with its own entrance.
class GetResultItem : public Velmo::Engine::Component {
public:
    using GetItem = GameCore::QuestSystem::Protocols::Structure::GetItem;

    Velmo::Engine::Ref<Velmo::Engine::Image> ItemPic;
    Velmo::Engine::Ref<Velmo::Engine::Label> ItemInfo;
    Velmo::Engine::Ref<Velmo::Engine::Label> ItemAmount;
    Velmo::Engine::Ref<Velmo::Engine::Label> Rank;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"GetResultItem.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"GetResultItem.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"GetResultItem.CrystalAtlas"};
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> ItemTweenA;
    Velmo::Engine::Ref<Velmo::UI::TweenScale> ItemTweenS;
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> InfoTweenA;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> RankObj;
    Velmo::Engine::RoutineHandle ShowRoutine;
    std::shared_ptr<GetItem> Item;

    void SetData(std::shared_ptr<GetItem> getItem);
    void SetDataNoShow(std::shared_ptr<GetItem> getItem);
    void SkipFunc();

private:
    Velmo::Engine::Routine Show();
    // False when the reward has no row.
    bool Draw();
    void ShowAtOnce();
};

class MultiGetItem : public Velmo::Engine::Component {
public:
    using GetItem = GameCore::QuestSystem::Protocols::Structure::GetItem;

    static constexpr const char* Path = "GUI/CommonWnd/MultiGetItem";
    static constexpr int PerRow = 5;
    static constexpr float RowHeight = 145.0f;

    Velmo::Engine::Ref<Velmo::Engine::Label> MainTitle;
    Velmo::Engine::Ref<Velmo::Engine::Label> GetItemWord;
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> MultiTweenA;
    Velmo::Engine::Ref<Velmo::UI::TweenScale> MultiTweenS;
    Velmo::Engine::Ref<Velmo::UI::TweenScale> GetItemWordTweenS;
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> MultiTitleTweenA;
    Velmo::Engine::Ref<Velmo::UI::TweenAlpha> ScrollBarTweenA;
    Velmo::Engine::Ref<Velmo::Engine::Transform> GetItemPart;
    Velmo::Engine::Ref<GetResultItem> GetResultItemTemplate;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> ClickPrompt;
    Velmo::Engine::Ref<Velmo::Engine::Button> MultiBackgroundButton;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> SkipPart;
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> GetItemSound{"MultiGetItem.GetItemSound"};
    std::vector<Velmo::Engine::Ref<GetResultItem>> ResultItems;
    std::function<void()> CloseAction;
    Velmo::Engine::RoutineHandle ShowAniRoutine;
    std::vector<std::shared_ptr<GetItem>> GetItems;

    // Rows of space for n rewards (at least two) and the height of the area they need.
    static int Rows(size_t n);
    static float AreaHeight(size_t n);
    // Where the i-th reward's cell stands in the area.
    static Velmo::Engine::Vector3 CellPosition(size_t i);

    // Opening it again restarts the reveal with the one back-key entry it holds.
    void SetData(std::vector<std::shared_ptr<GetItem>> getItems, const std::string& mainTitle, uint32_t titleId);
    void Skip();
    // The background button and the back key: closes once the reveal is over.
    void ClickEsc();
    void CloseWnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(ResultItems);
    }

protected:
    void onDestroy() override;

private:
    Velmo::Engine::Routine Reveal();
    GetResultItem* CreateCell(size_t i);
    void SizeArea();
    void RevealOver();
    EscapeEntry m_Escape;
    bool m_Closed = false;
};
