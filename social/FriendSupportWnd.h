// Another player's seven support heroes side by side, each with its battle values built from the
// lent hero, its badges and crystals, and a detail view of one style's values. Opened by the friend
// window over itself for each successful detail reply.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "team/TeamHeroes.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenPosition.h"
#include "ui/Tweens/TweenScale.h"

class FriendSupportObj : public Velmo::Engine::Component {
public:
    using FriendInfoPtr = std::shared_ptr<const GameCore::FriendSystem::Protocols::Structure::FriendInfo>;
    using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

    static constexpr uint32_t CostTextId = 3152;
    static constexpr uint32_t PlusTextId = 3154;
    static constexpr uint32_t MinusTextId = 3155;
    static constexpr uint32_t CritTextId = 3147;
    static constexpr uint32_t AntiCritTextId = 3148;
    static constexpr uint32_t AntiDamageTextId = 3149;
    static constexpr uint32_t NegativeBuffHitTextId = 3150;
    static constexpr uint32_t AntiNegativeBuffTextId = 3151;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ElementAtlas{"FriendSupportObj.ElementAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> RankAtlas{"FriendSupportObj.RankAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StyleAtlas{"FriendSupportObj.StyleAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BackgroundAtlas{"FriendSupportObj.BackgroundAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"FriendSupportObj.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailInfoBackground{"FriendSupportObj.DetailInfoBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"FriendSupportObj.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"FriendSupportObj.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Element{"FriendSupportObj.Element"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroRank{"FriendSupportObj.HeroRank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleA{"FriendSupportObj.StyleA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleB{"FriendSupportObj.StyleB"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailStyleA{"FriendSupportObj.DetailStyleA"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailStyleB{"FriendSupportObj.DetailStyleB"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroLevel{"FriendSupportObj.HeroLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"FriendSupportObj.HeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroCost{"FriendSupportObj.HeroCost"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroHP{"FriendSupportObj.HeroHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroAtk{"FriendSupportObj.HeroAtk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroSpeed{"FriendSupportObj.HeroSpeed"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailLevel{"FriendSupportObj.DetailLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DeatilCost{"FriendSupportObj.DeatilCost"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleCrit{"FriendSupportObj.StyleCrit"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleAntiCrit{"FriendSupportObj.StyleAntiCrit"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleAntiDamage{"FriendSupportObj.StyleAntiDamage"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleNegativeBuffHit{"FriendSupportObj.StyleNegativeBuffHit"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> StyleAntiNegativeBuff{"FriendSupportObj.StyleAntiNegativeBuff"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroHP{"FriendSupportObj.DetailHeroHP"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroAtk{"FriendSupportObj.DetailHeroAtk"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DetailHeroSpeed{"FriendSupportObj.DetailHeroSpeed"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroPart{"FriendSupportObj.HeroPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> NonePart{"FriendSupportObj.NonePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroInfoPart{"FriendSupportObj.HeroInfoPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroDetailInfoPart{"FriendSupportObj.HeroDetailInfoPart"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> HeroInfoTweenA{"FriendSupportObj.HeroInfoTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> DetailInfoTweenA{"FriendSupportObj.DetailInfoTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> HeroInfoTweenP{"FriendSupportObj.HeroInfoTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> DetailInfoTweenP{"FriendSupportObj.DetailInfoTweenP"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> DetailInfoTweenS{"FriendSupportObj.DetailInfoTweenS"};
    FriendInfoPtr m_FriendInfo;
    int32_t m_Element = 0;
    std::shared_ptr<GameCore::BattleSystem::Model::BattleHero> NewHero;
    bool IsStyleA = true;
    bool IsDetail = false;

    void SetData(FriendInfoPtr info, int32_t slotType);
    // A slot with a hero animates into the view; one without takes it at once.
    void SetDetail(bool detail);
    void ClickStyle(bool styleA);
    void ClickStyleA() { ClickStyle(true); }
    void ClickStyleB() { ClickStyle(false); }

    // Text `id` with the sign text and the whole percentage of |value × 100| in single precision.
    static std::string AttributeText(uint32_t id, float value);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    void SetHeroInfo();
    TeamHeroes::Cells::Blocks Views() const;
    // Both views shown, resting in the state of `detail`: the other one at alpha 0.
    void ShowViewState(bool detail);
    Velmo::Engine::RoutineHandle m_DetailSwitch;
};

class FriendSupportWnd : public Velmo::Engine::Component {
public:
    using FriendInfoPtr = FriendSupportObj::FriendInfoPtr;
    static const std::string Path;
    static constexpr uint32_t TitleTextId = 3249;
    static constexpr size_t SlotCount = 7;
    // By slot type: the any-element slot (0) stands at the right end, LAND to DARK from the left.
    static constexpr std::array<float, SlotCount> SlotX = {507.0f, -510.0f, -340.5f, -171.0f, -1.5f, 168.0f, 337.5f};

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroPart{"FriendSupportWnd.HeroPart"};
    Velmo::Engine::AssetRef<FriendSupportObj> FriendSupportObjTemplate{"FriendSupportWnd.FriendSupportObjTemplate"};
    // The detail toggle's looks, blue while the brief view shows and orange while the detail one
    // does: the picture (and the disabled look), then the highlighted and pressed one.
    TeamHeroes::SwitchSprites BlueBtns = TeamHeroes::SwitchLooks("FriendSupportWnd.BlueBtns");
    TeamHeroes::SwitchSprites OrangeBtns = TeamHeroes::SwitchLooks("FriendSupportWnd.OrangeBtns");
    Velmo::Engine::AssetRef<Velmo::Engine::Button> DetailBtn{"FriendSupportWnd.DetailBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> DetailBtnPic{"FriendSupportWnd.DetailBtnPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Title{"FriendSupportWnd.Title"};
    // The slots made from the template when the popup is filled.
    std::vector<Velmo::Engine::Ref<FriendSupportObj>> SupportHeros;
    bool ShowDetail = false;

    // Opens a popup under `parent` and fills it; the friend window's way in.
    static FriendSupportWnd* Open(Velmo::Engine::SceneObject& parent, FriendInfoPtr info);

    void SetData(FriendInfoPtr info);
    void ClickDetailBtn();
    void CloseWnd();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    void StyleDetailBtn();
    EscapeEntry m_Escape;
};

void BuildFriendSupportWnd(Velmo::Engine::SceneObject& root);
