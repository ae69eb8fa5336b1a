// The cells of the hero style tab and its pickers: the style's badge slot, its crystal slots, a
// badge of the badge picker's list, a crystal of the crystal picker's list and one rate row of the
// summary. Each shows one record and reports taps and long presses to its owner.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "equipment/BadgePress.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "ui/Items/ItemKit.h"

using StyleItemPtr = std::shared_ptr<GameCore::ItemSystem::Protocols::Structure::ItemData>;

// True when both hold the same record, told by its unique id (the store replaces records).
bool SameItem(const StyleItemPtr& a, const StyleItemPtr& b);

// The style's badge slot.
class MainBadge : public BadgePress {
public:
    StyleItemPtr m_ItemData;
    const GameCore::ItemSystem::BadgeSetting* m_BadgeSetting = nullptr;
    std::function<void(MainBadge&)> ClickAction, LongPressAction;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"MainBadge.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeBgAtlas{"MainBadge.BadgeBgAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BadgePic{"MainBadge.BadgePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BadgeBg{"MainBadge.BadgeBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BadgeName{"MainBadge.BadgeName"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectBg{"MainBadge.SelectBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Black{"MainBadge.Black"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Prompt{"MainBadge.Prompt"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"MainBadge.ClickSound"};

    void SetData(StyleItemPtr item, GameCore::BattleSystem::StyleType style);
    void SetBlack(bool open);
    void SetSelect(bool on);

protected:
    void OnTap() override;
    bool OnLongPress() override;
};

// One crystal slot of the style: the position it stands for and the crystal there.
class EquipCrystal : public BadgePress {
public:
    StyleItemPtr m_Crystal;
    int32_t m_Target = 0;
    std::function<void(EquipCrystal&)> ClickAction, LongPressAction;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"EquipCrystal.CrystalAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CrystalPic{"EquipCrystal.CrystalPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Name{"EquipCrystal.Name"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Plus{"EquipCrystal.Plus"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectBg{"EquipCrystal.SelectBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Black{"EquipCrystal.Black"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Prompt{"EquipCrystal.Prompt"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"EquipCrystal.ClickSound"};

    void SetData(StyleItemPtr crystal, int32_t target);
    void UpdatePrompt();
    void SetSelect(bool on);
    void SetBlack(bool open);

protected:
    void OnTap() override;
    bool OnLongPress() override;
};

// One of the crystal picker's four slots: its number, and the crystal it would take.
class SelectCrystal : public BadgePress {
public:
    StyleItemPtr m_Crystal;
    int32_t m_Target = 0;
    std::function<void(SelectCrystal&)> ClickAction, LongPressAction;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"SelectCrystal.CrystalAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> NumberAtlas{"SelectCrystal.NumberAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CrystalPic{"SelectCrystal.CrystalPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> NumberPic{"SelectCrystal.NumberPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"SelectCrystal.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Name{"SelectCrystal.Name"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Empty{"SelectCrystal.Empty"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Filled{"SelectCrystal.Filled"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectBg{"SelectCrystal.SelectBg"};

    void SetData(StyleItemPtr crystal, int32_t target);
    void SetSelect(bool on);

protected:
    void OnTap() override;
    bool OnLongPress() override;
};

// A badge of the badge picker's list, with the wearer's mark.
class EquipBadge : public BadgePress {
public:
    static constexpr uint32_t EquippedTextId = 3063;
    static constexpr const char* EquippedColor = "18ECFF";

    StyleItemPtr m_ItemData;
    std::function<void(EquipBadge&)> ClickAction, LongPressAction;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"EquipBadge.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"EquipBadge.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BadgePic{"EquipBadge.BadgePic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> EquipHeroPic{"EquipBadge.EquipHeroPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BadgeName{"EquipBadge.BadgeName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> EditText{"EquipBadge.EditText"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectPic{"EquipBadge.SelectPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> EditArea{"EquipBadge.EditArea"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"EquipBadge.ClickSound"};

    // The equipped marker shows for a wearer the hero store holds; the wearer's picture also needs
    // the hero atlas and the wearer's row.
    void SetData(StyleItemPtr item);
    void SetSelect(bool on);
    // The hero's badge at `position` shows as coming off when the choice is another one.
    void ResetHeroEquip(const Velmo::Guid& hero, const StyleItemPtr& chosen, int32_t position);

protected:
    void OnTap() override;
    bool OnLongPress() override;
};

// One row of four badges of the badge picker's list; its cells are made on its first fill.
class MultiEquipBadge : public Velmo::Engine::Component {
public:
    static constexpr size_t CellsPerRow = 4;
    Velmo::Engine::AssetRef<EquipBadge> EquipBadgePrefab{"MultiEquipBadge.EquipBadgePrefab"};
    // The row's cells, copied from the template on first use.
    std::vector<Velmo::Engine::Ref<EquipBadge>> BadgeObjs;
    bool IsInit = false;

    // The badges from `startingIndex` on (none past the end), the chosen one marked and the
    // style's own badge of `hero` (empty: none) shown coming off when another is chosen.
    void SetData(const std::vector<StyleItemPtr>& list, size_t startingIndex,
                 const std::function<void(EquipBadge&)>& clickAction,
                 const std::function<void(EquipBadge&)>& longPressAction, bool isStyleA,
                 const StyleItemPtr& selectBadge, const Velmo::Guid& hero);
    // The row's cell at `index`, none past its end.
    EquipBadge* GetBadgeAtIndex(size_t index) const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(EquipBadgePrefab);
        for (auto& cell : BadgeObjs) v(cell);
    }
};

// A crystal of the crystal list page; a tap chooses it with a click sound.
class CrystalViewObj : public BadgePress {
public:
    StyleItemPtr m_Crystal;
    std::function<void(CrystalViewObj&)> ClickAction, LongPressAction;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"CrystalViewObj.CrystalAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"CrystalViewObj.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CrystalPic{"CrystalViewObj.CrystalPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> EquipHero{"CrystalViewObj.EquipHero"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Name{"CrystalViewObj.Name"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectObj{"CrystalViewObj.SelectObj"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"CrystalViewObj.ClickSound"};

    // Hidden without a crystal row.
    void SetData(StyleItemPtr crystal);
    // Marked when `selected` is this cell's crystal.
    void SetSelect(const StyleItemPtr& selected);

protected:
    void OnTap() override;
    bool OnLongPress() override;
};

// One row of five crystals of the crystal list page; its cells are made on its first fill.
class MultiCrystalViewObj : public Velmo::Engine::Component {
public:
    static constexpr size_t CellsPerRow = 5;
    Velmo::Engine::AssetRef<CrystalViewObj> CrystalViewObjPrefab{"MultiCrystalViewObj.CrystalViewObjPrefab"};
    // The row's cells, copied from the template on first use.
    std::vector<Velmo::Engine::Ref<CrystalViewObj>> CrystalObjs;
    bool CrystalObjInit = false;

    // The crystals from `startingIndex` on (none past the end), `selected` marked.
    void SetData(const std::vector<StyleItemPtr>& list, size_t startingIndex,
                 const std::function<void(CrystalViewObj&)>& clickAction,
                 const std::function<void(CrystalViewObj&)>& longPressAction, const StyleItemPtr& selected);
    // The row's cell at `index`, none past its end.
    CrystalViewObj* GetCrystalAtIndex(size_t index) const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(CrystalViewObjPrefab);
        for (auto& cell : CrystalObjs) v(cell);
    }
};

// A crystal of the crystal picker's list; the number of the slot it is chosen for.
class CrystalObj : public BadgePress {
public:
    StyleItemPtr m_Crystal;
    bool CanClick = true;
    std::function<void(CrystalObj&)> ClickAction, LongPressAction;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"CrystalObj.CrystalAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"CrystalObj.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> CrystalPic{"CrystalObj.CrystalPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> EquipHero{"CrystalObj.EquipHero"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> Background{"CrystalObj.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Name{"CrystalObj.Name"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SelectNumber{"CrystalObj.SelectNumber"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectObj{"CrystalObj.SelectObj"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BlackBg{"CrystalObj.BlackBg"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"CrystalObj.ClickSound"};

    void SetData(StyleItemPtr crystal);
    void SetSelect(const std::map<int32_t, StyleItemPtr>& selection);
    // The hero's crystal whose position now holds another (or none) shows as coming off.
    void ResetHeroEquip(const Velmo::Guid& hero, const std::map<int32_t, StyleItemPtr>& selection);

protected:
    void OnTap() override;
    bool OnLongPress() override;
};

// One row of four crystals of the crystal picker's list; its cells are made on its first fill.
class MultiCrystalObj : public Velmo::Engine::Component {
public:
    static constexpr size_t CellsPerRow = 4;
    Velmo::Engine::AssetRef<CrystalObj> CrystalObjPrefab{"MultiCrystalObj.CrystalObjPrefab"};
    // The row's cells, copied from the template on first use.
    std::vector<Velmo::Engine::Ref<CrystalObj>> CrystalObjs;
    bool CrystalObjInit = false;

    // The crystals from `startingIndex` on (none past the end), marked with the slots' choice and
    // the wearers `hero` (empty: none) would lose.
    void SetData(const std::vector<StyleItemPtr>& list, size_t startingIndex,
                 const std::function<void(CrystalObj&)>& clickAction,
                 const std::function<void(CrystalObj&)>& longPressAction,
                 const std::map<int32_t, StyleItemPtr>& selection, const Velmo::Guid& hero);
    // The row's cell at `index`, none past its end.
    CrystalObj* GetCrystalAtIndex(size_t index) const;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(CrystalObjPrefab);
        for (auto& cell : CrystalObjs) v(cell);
    }
};

// One rate row of the summary.
class EquipEffect : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> AttributeAtlas{"EquipEffect.AttributeAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> AttributeInfo{"EquipEffect.AttributeInfo"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> AttributePic{"EquipEffect.AttributePic"};

    void SetData(std::string info, const std::string& attributePic);
};

// One granted-skill icon of the summary; a tap or a long press opens the skill's popup.
class EquipSkill : public BadgePress {
public:
    const GameCore::BattleSystem::SkillSetting* m_SkillXml = nullptr;
    std::function<void(EquipSkill&)> ClickAction, LongPressAction;
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillAtlas{"EquipSkill.SkillAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SkillPic{"EquipSkill.SkillPic"};

    // Hidden without a row.
    void SetData(const GameCore::BattleSystem::SkillSetting* skill);

protected:
    void OnTap() override;
    bool OnLongPress() override;
};

void BuildMainBadge(Velmo::Engine::SceneObject& root);
void BuildEquipCrystal(Velmo::Engine::SceneObject& root);
void BuildSelectCrystal(Velmo::Engine::SceneObject& root);
void BuildEquipBadge(Velmo::Engine::SceneObject& root);
void BuildCrystalObj(Velmo::Engine::SceneObject& root);
void BuildCrystalViewObj(Velmo::Engine::SceneObject& root);
void BuildMultiCrystalViewObj(Velmo::Engine::SceneObject& root);
void BuildMultiCrystalObj(Velmo::Engine::SceneObject& root);
void BuildMultiEquipBadge(Velmo::Engine::SceneObject& root);
void BuildEquipEffect(Velmo::Engine::SceneObject& root);
void BuildEquipSkill(Velmo::Engine::SceneObject& root);
