// The screen of a collected expedition: the destination, the success banner, the items won
// appearing in rows of seven, and each hero's experience bar filling with its level-ups. It can
// send the same heroes to the same destination again.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/BattleSystem/Protocols/Structure/AddExpHero.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/ExploreSystem/ExploreSetting.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"
#include "ui/Kit/Request.h"

// Named here only as a template argument; ExploreResult.cpp includes the full headers of this and
// the types below.
class LongPressEvent;
namespace Velmo::Engine {
class AudioSource;
}
namespace Velmo::UI {
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace Velmo::UI

// One hero row: level, gained experience and the bar.
class ExploreHero : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;
    using AddExpHeroPtr = std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::AddExpHero>;
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> AddExp{"ExploreHero.AddExp"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"ExploreHero.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"ExploreHero.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Bacgkround{"ExploreHero.Bacgkround"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"ExploreHero.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Element{"ExploreHero.Element"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ExpBar{"ExploreHero.ExpBar"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ElementObj{"ExploreHero.ElementObj"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"ExploreHero.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"ExploreHero.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BgAtlas{"ExploreHero.BgAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"ExploreHero.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::AudioSource> AddExpSound{"ExploreHero.AddExpSound"};
    Velmo::Engine::AssetRef<Velmo::Engine::AudioSource> LevelUpSound{"ExploreHero.LevelUpSound"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> LvUPTweenA{"ExploreHero.LvUPTweenA"};

    // The hero inside m_AddExpHero, null when the entry is missing or carries none.
    HeroPtr Hero;
    // Kept for the old level and experience the replay starts from and for the gain it adds.
    AddExpHeroPtr m_AddExpHero;
    // Starts equal to NowLevel, so a row that was never filled counts as capped and does not
    // animate.
    int32_t MaxLevel = 1;
    // The level on display, which can lag behind Hero->Level until the count has caught up.
    int32_t NowLevel = 1;
    // Experience within the current level, not a lifetime sum: each level-up subtracts what that
    // level asked for.
    int64_t NowExp = 0;
    // Length of the count in seconds. Zero skips the gradual part, and the whole gain is then
    // added in one step without fade or sound.
    float ExpShowTime = 0.5f;
    // The row of NowLevel + 1, replaced at every level-up. Null means no further level is known:
    // the bar shows full and the gradual count ends.
    const GameCore::ExpSetting* ExpXml = nullptr;
    // Times the level-up fade and sound played; what the player sees of the crossings.
    int LevelUpShows = 0;

    // Has to run before PlayExpAnimation, which returns at once when there is no hero or entry.
    void SetData(AddExpHeroPtr entry);
    void UpdateLevel();
    void PlayExpAnimation();
    bool IsCounting() const { return m_ExpRoutine.isRunning(); }

private:
    Velmo::Engine::Routine ExpAnimation();
    // Awaited by ExpAnimation, so the count pauses while levels are being added.
    Velmo::Engine::Routine ApplyLevelUps(bool show);
    void StopLoopSound();
    // Refers to the last count started; IsCounting reads it.
    Velmo::Engine::RoutineHandle m_ExpRoutine;
};

// One won item.
class ExploreGetItem : public Velmo::Engine::Component {
public:
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"ExploreGetItem.ItemPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemAmount{"ExploreGetItem.ItemAmount"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"ExploreGetItem.ItemAtlas"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> ItemTweenA{"ExploreGetItem.ItemTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> ItemTweenS{"ExploreGetItem.ItemTweenS"};
    Velmo::Engine::AssetRef<LongPressEvent> ItemLongPressEvent{"ExploreGetItem.ItemLongPressEvent"};
    // Null until SetData finds the item, and null again if a later one is unknown. A long press
    // opens whatever row is here at that moment.
    const GameCore::ItemSystem::ItemSetting* ItemXml = nullptr;

    void SetData(const GameCore::QuestSystem::Protocols::Structure::GetItem& getItem);

protected:
    void start() override;

private:
    // Started by SetData, and only on an active cell.
    Velmo::Engine::Routine Show();
};

class ExploreResult : public Velmo::Engine::Component {
public:
    using M2C_FinishExplore = GameCore::ExploreSystem::Protocols::M2C_FinishExplore;
    using HeroPtr = ExploreHero::HeroPtr;

    // Seven columns 95 apart run from x -285 to 285, centred on zero. The offset in ItemPosition
    // is written for this number, so changing one means changing the other.
    static constexpr int ItemsPerRow = 7;
    static constexpr float ItemAreaWidth = 685.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> ExploreName{"ExploreResult.ExploreName"};
    // Serves as the pattern for the rows and is not shown itself; SetData makes one copy per hero
    // entry in the reply.
    Velmo::Engine::AssetRef<ExploreHero> ExploreHeroTemplate{"ExploreResult.ExploreHeroTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroParent{"ExploreResult.HeroParent"};
    Velmo::Engine::AssetRef<ExploreGetItem> ExploreGetItemTemplate{"ExploreResult.ExploreGetItemTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GetItemPart{"ExploreResult.GetItemPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SuccessPic{"ExploreResult.SuccessPic"};
    std::shared_ptr<Velmo::Engine::Sprite> CompletePic, BigSuccessPic, SuperSuccessPic;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BigSuccessParticle{"ExploreResult.BigSuccessParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ParticlePart{"ExploreResult.ParticlePart"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> ExploreInfoTweenS{"ExploreResult.ExploreInfoTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> CompleteTweenS{"ExploreResult.CompleteTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> CloseBtnTweenS{"ExploreResult.CloseBtnTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> ReStartBtnTweenS{"ExploreResult.ReStartBtnTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> ExploreInfoTweenA{"ExploreResult.ExploreInfoTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> CompleteTweenA{"ExploreResult.CompleteTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> BackgroundTweenA{"ExploreResult.BackgroundTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> GetItemTitleTweenA{"ExploreResult.GetItemTitleTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> ExpTitleTweenA{"ExploreResult.ExpTitleTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> BackgroundTweenP{"ExploreResult.BackgroundTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> HeroTweenP{"ExploreResult.HeroTweenP"};

    // Run-time state: the rows, the heroes' data, the item rows and the playing effect.
    std::vector<Velmo::Engine::Ref<ExploreHero>> ExploreHeros;
    // The heroes of the finished expedition, in the reply's order and with nulls kept, as the
    // source of ReStart's ids.
    std::vector<HeroPtr> HeroDatas;
    std::vector<Velmo::Engine::Ref<ExploreGetItem>> ResultItems;
    // Stays null when the destination is unknown; ReStart then does nothing.
    const GameCore::ExploreSystem::ExploreSetting* ExploreXml = nullptr;
    int32_t Team = 0;
    // Called once the screen has been told to destroy itself, so it should not rely on the screen
    // or its rows.
    std::function<void()> CloseAction;
    // The copy of the success effect made by SetData, remembered so that a later plain result can
    // remove it.
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> Particle;

    // Item rows kept in view: at least two.
    static int ItemRows(size_t count);
    // Adds 66 for each row beyond the second: 22 items make 4 rows and a height of 317.
    static float ItemAreaHeight(size_t count);
    // Gives a place relative to the item area, counted from index 0 and filled left to right, then
    // downwards.
    static Velmo::Engine::Vector3 ItemPosition(size_t index);

    // Expects the layout to be built and the screen active. It returns while the opening animation
    // is still running.
    void SetData(const M2C_FinishExplore& reply);
    void CloseWnd();
    void ReStart();

    // Lists the objects created at run time, after the base class's own references. A new Ref
    // field belongs here too.
    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(ExploreHeros);
        v(ResultItems);
        v(Particle);
    }

private:
    // Takes the items by value, so the routine does not depend on the reply that SetData was
    // given.
    Velmo::Engine::Routine
    Opening(std::vector<std::shared_ptr<GameCore::QuestSystem::Protocols::Structure::GetItem>> items);

    // Used by ReStart alone; as a member it lives exactly as long as the screen.
    Kit::Request m_Start;
};

void BuildExploreHero(Velmo::Engine::SceneObject& root);
void BuildExploreGetItem(Velmo::Engine::SceneObject& root);
// Calls for the other two layouts itself through bindTemplate, so building the screen also
// prepares the hero row and the item cell.
void BuildExploreResult(Velmo::Engine::SceneObject& root);
