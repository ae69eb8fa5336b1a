// The popup that announces the skills of a badge just equipped: one line a skill, a background
// whose height follows the number of lines, and a close that waits for its opening to finish.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemKit.h"
#include "ui/Tweens/TweenAlpha.h"
#include "ui/Tweens/TweenScale.h"

class EquipGetSkill : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> SkillAtlas{"EquipGetSkill.SkillAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> SkillPic{"EquipGetSkill.SkillPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillName{"EquipGetSkill.SkillName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SkillComment{"EquipGetSkill.SkillComment"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Line{"EquipGetSkill.Line"};

    void SetData(uint32_t skillId, bool openLine);
};

class EquipGetSkillWnd : public Velmo::Engine::Component {
public:
    static constexpr float ScaleTime = 0.25f, InfoTime = 0.3f;

    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> Background{"EquipGetSkillWnd.Background"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SkillParent{"EquipGetSkillWnd.SkillParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CloseWord{"EquipGetSkillWnd.CloseWord"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenScale> BackgroundTweenS{"EquipGetSkillWnd.BackgroundTweenS"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> BackgroundTweenA{"EquipGetSkillWnd.BackgroundTweenA"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenAlpha> SkillInfoTweenA{"EquipGetSkillWnd.SkillInfoTweenA"};
    Velmo::Engine::AssetRef<EquipGetSkill> EquipGetSkillPrefab{"EquipGetSkillWnd.EquipGetSkillPrefab"};
    // One copy of the line template per granted skill.
    std::vector<Velmo::Engine::Ref<EquipGetSkill>> Lines;
    std::function<void()> CloseAction;
    bool IsAni = false;

    // The badge row's four skill ids; zeros make no line.
    void SetData(const std::array<uint32_t, 4>& skillIds);
    // Ignored while the popup opens.
    void CloseWnd();
    // Goes at once, opening or not, without its close action: a newer popup takes its place.
    void Replace();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        for (auto& line : Lines) v(line);
    }

protected:
    void onDestroy() override;

private:
    Velmo::Engine::Routine OpenAni();
    EscapeEntry m_Escape;
    bool m_Closed = false;
};

void BuildEquipGetSkillWnd(Velmo::Engine::SceneObject& root);
