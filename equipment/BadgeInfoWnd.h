// The badge information popup that a long press on a badge opens anywhere: name, rank, level
// against the highest, picture on its style's background and up to four skills, whose cells tell
// a tap (cooldown and description below) from a long press (the skill popup). It reads only the
// tables and the record's item id, so callers may pass a record of a badge nobody owns.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "equipment/BadgePress.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemKit.h"

// One skill icon of the badge screens; its click sound plays as the press begins.
class BadgeSkillObj : public BadgePress {
public:
    using SkillSetting = GameCore::BattleSystem::SkillSetting;

    std::function<void(BadgeSkillObj*)> ClickAction;
    std::function<void(BadgeSkillObj*)> LongPressAction;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SkillPic{"BadgeSkillObj.SkillPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SelectBg{"BadgeSkillObj.SelectBg"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillAtlas{"BadgeSkillObj.SkillAtlas"};
    std::string GrayShader = "UI/Gray";
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"BadgeSkillObj.ClickSound"};

    const SkillSetting* SkillXml() const { return m_SkillXml; }
    // Hides the cell when the skill has no row.
    void SetData(uint32_t skillXid, std::function<void(BadgeSkillObj*)> clickAction);
    void SetSelect(bool open);
    void SetGray(bool isNormal);

protected:
    void OnPress() override;
    void OnTap() override;
    bool OnLongPress() override;

private:
    const SkillSetting* m_SkillXml = nullptr;
};

class BadgeInfoWnd : public Velmo::Engine::Component {
public:
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;
    static constexpr const char* Path = "GUI/Badge/BadgeInfoWnd";
    // The highest level is looked up at most this many level-ups ahead.
    static constexpr int MaxLevelSteps = 10;
    static constexpr uint32_t LevelText = 5329, CooldownText = 5327;

    std::shared_ptr<ItemData> m_Badge;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BadgeName{"BadgeInfoWnd.BadgeName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> BadgeLevel{"BadgeInfoWnd.BadgeLevel"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Rank{"BadgeInfoWnd.Rank"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillComment{"BadgeInfoWnd.SkillComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillCD{"BadgeInfoWnd.SkillCD"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> StyleBg{"BadgeInfoWnd.StyleBg"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> BadgePic{"BadgeInfoWnd.BadgePic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> StyleAtlas{"BadgeInfoWnd.StyleAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"BadgeInfoWnd.BadgeAtlas"};
    Velmo::Engine::AssetRefs<BadgeSkillObj> SkillObjs{"BadgeInfoWnd.SkillObjs"};

    // Fills and arms the popup; a record without its item or badge row leaves it unfilled.
    void SetData(std::shared_ptr<ItemData> badge);
    void ClickSkill(BadgeSkillObj* cell);
    void OpenSkillInfo(BadgeSkillObj* cell);
    void CloseWnd();

    // The level of the row reached by following level-ups from `badgeId`, at most MaxLevelSteps.
    static int32_t HighestLevel(uint32_t badgeId);
    // A copy of the built-in popup under `parent` (the alert canvas when none), filled.
    static BadgeInfoWnd* Open(std::shared_ptr<ItemData> badge, Velmo::Engine::SceneObject* parent = nullptr);

protected:
    void onDestroy() override;

private:
    EscapeEntry m_Escape;
};

void BuildBadgeInfoWnd(Velmo::Engine::SceneObject& root);
