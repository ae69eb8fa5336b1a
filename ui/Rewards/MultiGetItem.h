// The popup for several items obtained: it opens, stamps its heading and reveals the rewards one
// after another in rows of five (skippable), then waits for a tap or the back key to close.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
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

    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"GetResultItem.ItemPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemInfo{"GetResultItem.ItemInfo"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemAmount{"GetResultItem.ItemAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"GetResultItem.Rank"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"GetResultItem.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"GetResultItem.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"GetResultItem.CrystalAtlas"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> ItemTweenA{"GetResultItem.ItemTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> ItemTweenS{"GetResultItem.ItemTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> InfoTweenA{"GetResultItem.InfoTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RankObj{"GetResultItem.RankObj"};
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
    // The prompt to tap once the reveal is over, and the skip button's caption.
    static constexpr uint32_t ClickPromptText = 1021;
    static constexpr uint32_t SkipText = 1022;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> MainTitle{"MultiGetItem.MainTitle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GetItemWord{"MultiGetItem.GetItemWord"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> MultiTweenA{"MultiGetItem.MultiTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> MultiTweenS{"MultiGetItem.MultiTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> GetItemWordTweenS{"MultiGetItem.GetItemWordTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> MultiTitleTweenA{"MultiGetItem.MultiTitleTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> ScrollBarTweenA{"MultiGetItem.ScrollBarTweenA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Transform> GetItemPart{"MultiGetItem.GetItemPart"};
    Velmo::Engine::AssetRef<GetResultItem> GetResultItemTemplate{"MultiGetItem.GetResultItemTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ClickPrompt{"MultiGetItem.ClickPrompt"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> MultiBackgroundButton{"MultiGetItem.MultiBackgroundButton"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SkipPart{"MultiGetItem.SkipPart"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> GetItemSound{"MultiGetItem.GetItemSound"};
    // The reward cells of the reveal shown now, copied from the template.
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
