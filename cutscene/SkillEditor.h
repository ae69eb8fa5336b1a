// The skill preview editor, a developer tool: a field of its own with three placeholder units on
// each side, on which the cut-scene of any skill plays with the battle's cut-scene controller. The
// developer chooses unit ids, skill folder and id, the damage value and outcome, single or all
// targets, normal or boss formation, styles, shadow factors, camera and background; every choice
// is kept in the preferences store and read back at the next start. `SkillPreview::Run` drives it
// headless and prints what the cut-scene did.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "cutscene/TimeLineEditor.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Prefab.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"

class CycleBackground;
class SoundManager;

class SkillEditor : public Velmo::Engine::Component {
public:
    using Vector3 = Velmo::Engine::Vector3;
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    using ObjectRef = Ref<Velmo::Engine::SceneObject>;
    using SpriteRef = Ref<Velmo::Engine::SpriteRenderer>;
    using InputRef = Ref<Velmo::Engine::InputField>;
    using LabelRef = Ref<Velmo::Engine::Label>;

    // The tool's scene: the editor with its panel of input fields, labels and buttons.
    static constexpr const char* Path = "Tools/SkillEditor";

    enum class ShowGroup : int32_t { HIT = 0, MISS = 1, DEAD = 2 };
    enum class Mode : int32_t { NORMAL = 0, BOSS = 1 };

    static constexpr const char* BACKGROUND = "Background";
    static constexpr const char* SKILL_FOLDER = "Skill_Folder";
    static constexpr const char* SKILL_ID = "Skill_ID";
    static constexpr const char* HURT = "Hurt";
    static constexpr const char* SHOW_GROUP = "Show_Group";
    static constexpr const char* SOLO_OR_ALL = "Solo_Or_All";
    static constexpr const char* RIGHT_ID = "Right_ID";
    static constexpr const char* RIGHT_STYLE = "Right_Style";
    static constexpr const char* RIGHT_MODE = "Right_Mode";
    static constexpr const char* RIGHT_SELECT_HERO = "Right_Select_Hero";
    static constexpr const char* RIGHT_SHADOW_SCALE_X = "Right_Shadow_Scale_X";
    static constexpr const char* RIGHT_SHADOW_SCALE_Y = "Right_Shadow_Scale_Y";
    static constexpr const char* LEFT_ID = "Left_ID";
    static constexpr const char* LEFT_STYLE = "Left_Style";
    static constexpr const char* LEFT_MODE = "Left_Mode";
    static constexpr const char* LEFT_SELECT_HERO = "Left_Select_Hero";
    static constexpr const char* LEFT_SHADOW_SCALE_X = "Left_Shadow_Scale_X";
    static constexpr const char* LEFT_SHADOW_SCALE_Y = "Left_Shadow_Scale_Y";
    static constexpr const char* LEFT_BOSS_POSITION_X = "Left_Boss_Position_X";
    static constexpr const char* LEFT_BOSS_POSITION_Y = "Left_Boss_Position_Y";
    static constexpr const char* LEFT_BOSS_SCALE_X = "Left_Boss_Scale_X";
    static constexpr const char* LEFT_BOSS_SCALE_Y = "Left_Boss_Scale_Y";
    static constexpr const char* LOOK_AT_X = "Look_At_X";
    static constexpr const char* LOOK_AT_Y = "Look_At_Y";
    static constexpr const char* DISTANCE = "Distance";
    static constexpr const char* CYCLE_BACKGROUND = "Cycle_Background";
    static constexpr const char* FRONT_RIGHT_X = "Front_Right_X";
    static constexpr const char* FRONT_RIGHT_Y = "Front_Right_Y";
    static constexpr const char* FRONT_LEFT_X = "Front_Left_X";
    static constexpr const char* FRONT_LEFT_Y = "Front_Left_Y";

    // ---- scene references ----
    // The unit view asset; every unit is a copy of its HeroControl.
    std::shared_ptr<Velmo::Engine::Prefab> HeroControlPrefab;
    Velmo::Engine::AssetRef<DamageValue> DamageValuePrefab{"SkillEditor.DamageValuePrefab"};
    Velmo::Engine::AssetRef<SetIn> SetInPrefab{"SkillEditor.SetInPrefab"};
    Velmo::Engine::AssetRef<SetIn> SetInReversePrefab{"SkillEditor.SetInReversePrefab"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> TempHurtVoice{"SkillEditor.TempHurtVoice"};
    // The editor scene's camera, set up with the scene.
    Velmo::Engine::Ref<Velmo::Engine::Camera> MainCamera;
    SpriteRef Back01, Back02, Mid, Floor, FrontRight, FrontLeft;
    ObjectRef Back01Parent, FrontRightParent, FrontLeftParent;
    SpriteRef Monochrome, NoFollowCameraMonochrome, SpriteBackground, NoFollowCameraSpriteBackground;
    std::vector<InputRef> BackgroundInputs;
    InputRef FrontRightXInput, FrontRightYInput, FrontLeftXInput, FrontLeftYInput;
    LabelRef RightModeWord, RightStyleWord;
    InputRef RightShadowScaleXInput, RightShadowScaleYInput;
    std::vector<InputRef> RightIDInputs;
    LabelRef LeftModeWord, LeftStyleWord;
    InputRef LeftShadowScaleXInput, LeftShadowScaleYInput;
    std::vector<InputRef> LeftIDInputs;
    ObjectRef LeftBossPositionObj;
    InputRef LeftBossPositionXInput, LeftBossPositionYInput;
    ObjectRef LeftBossScaleObj;
    InputRef LeftBossScaleXInput, LeftBossScaleYInput;
    std::vector<InputRef> SkillFolderInputs, SkillIDInputs;
    InputRef HurtInput, DitanceInput;
    LabelRef ShowGroupWord, SoloOrAllWorld;
    ObjectRef Interface, ControlParent;
    Velmo::Engine::AssetRef<SoundManager> Sound{"SkillEditor.Sound"};
    // Set up with the editor scene's field.
    Velmo::Engine::Ref<CycleBackground> CycleBackgroundControl;
    LabelRef CycleBackgroundWord;
    InputRef LookAtXInput, LookAtYInput;
    SpriteRef SpotlightBackground;
    ObjectRef SpotlightCircle;
    SpriteRef SpotlightCircleMask;
    ObjectRef SpotlightSide;
    SpriteRef SpotlightSideMask;

    // ---- run state ----
    // The units and the cut-scene it makes for a preview.
    Velmo::Engine::Ref<HeroControl> RightHero01;
    Velmo::Engine::Ref<HeroControl> RightHero02;
    Velmo::Engine::Ref<HeroControl> RightHero03;
    Velmo::Engine::Ref<HeroControl> LeftHero01;
    Velmo::Engine::Ref<HeroControl> LeftHero02;
    Velmo::Engine::Ref<HeroControl> LeftHero03;
    int64_t Hurt = 100;
    ShowGroup NowShowGroup = ShowGroup::HIT;
    bool AllSkill = false;
    std::string RightIDString, LeftIDString;
    Vector3 LookAt;
    float Distance = 1800.0f;
    Velmo::Engine::Ref<HeroControl> RightHero;
    Velmo::Engine::Ref<HeroControl> LeftHero;
    bool RightStyleA = true;
    Mode RightMode = Mode::NORMAL;
    float RightShadowScaleX = 1.0f, RightShadowScaleY = 1.0f;
    bool LeftStyleA = true;
    Mode LeftMode = Mode::NORMAL;
    float LeftShadowScaleX = 1.0f, LeftShadowScaleY = 1.0f;
    Velmo::Engine::Ref<TimeLineEditor> TimeLine;
    std::string BackgroundString, SkillFolderString, SkillIDString;
    bool IsCycleBackground = false;
    float FrontRightX = 0.0f, FrontRightY = 0.0f, FrontLeftX = 0.0f, FrontLeftY = 0.0f;
    bool Started = false;
    Vector3 LeftBossPosition;
    Vector3 LeftBossScale = Vector3::one();

    // Told when a preview's cut-scene is bound, before it plays (the headless runner).
    std::function<void(TimeLineEditor&)> Playing;

    // What one defender's record says for the outcome shown: missed, dead.
    struct Outcome {
        bool miss = false;
        bool dead = false;
    };
    static Outcome DefenderOutcome(ShowGroup group, bool allSkill, bool selected);
    // "{bundle root}Skill/{folder}/{id}/{id}" with the object-template suffix.
    static std::string SkillAssetPath(const std::string& folder, const std::string& skillId);

    void ClickATK(bool isRight);
    void SelectHero(HeroControl& hero);
    void ClickChangeShowGroup();
    void ClickSoloOrAll();
    void StyleChange(bool isRight);
    void ModeChange(bool isRight);
    // The end-of-edit handlers of the panel's fields; each reads the field that called it. A
    // refused or unreadable edit puts the field back to the current value, with a log line.
    void IDChange(Velmo::Engine::InputField& input);
    void ShadwScaleChange(Velmo::Engine::InputField& input);
    void SkillIDChange();
    void HurtChange();
    void BackgroundChange();
    void DistanceChange(Velmo::Engine::InputField& input);
    void SkillFolderChange();
    // Moves the keyboard focus to `input`; the field that had it ends its edit.
    void NextInput(Velmo::Engine::InputField& input);
    void ChangeCycleBackground();
    void ChangeFrontPosition(Velmo::Engine::InputField& input);
    void ChangeLookAt(Velmo::Engine::InputField& input);
    void ChangeBossPosition(Velmo::Engine::InputField& input);
    void ChangeBossScale(Velmo::Engine::InputField& input);
    TimeLineEditorParameter TimeLineParamter() const;
    void TimeLineEnd(TimeLineEditor& editor);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;

private:
    std::array<Ref<HeroControl>*, 3> Side(bool isRight);
    void ShowFigures(bool isRight);
    void ApplySelection();
    void ApplyBossPosition();
    void ApplyBossScale();
    void ApplyCamera();
    void ApplyShadowFactors();
    void ApplyFrontPositions();
    void ApplyCycleBackground();
    void ApplyShowGroupWord();
    void ApplySoloOrAllWord();
    void ApplyStyleWords();
    void ApplyModeWords();
    void LoadBackground();
    // The group's fields show `text`, one character each, "0" beyond its end.
    static void ShowInFields(const std::vector<InputRef>& fields, const std::string& text);
    // The group's characters joined; an empty field becomes "0" and shows it.
    static std::string JoinFields(const std::vector<InputRef>& fields);
    // Takes the fields' joined text as `value` and stores it under `key` when it changed and is a
    // plain name; a refused text is shown back as the kept value.
    static bool TakeNameFields(const std::vector<InputRef>& fields, std::string_view what, std::string& value,
                               const char* key);
    // Numbers as the fields show them.
    static std::string ShowNumber(float value);
    // A float edit: the new value, or none (the field shows `current` again, with a log line).
    static std::optional<float> ReadNumber(Velmo::Engine::InputField& input, float current);
    Velmo::Engine::Routine Preview(std::string idText, std::string skillId, Ref<HeroControl> attacker,
                                   std::vector<Ref<HeroControl>> defenders);
};

// The tool's scene asset: the editor on its root, the panel under "Interface".
void BuildSkillEditor(Velmo::Engine::SceneObject& root);

namespace SkillPreview {

// Plays the skill's cut-scene from the right side on the editor's field with the stored choices,
// printing the cut-scene's tracks and clips, then every damage number and HP step as it comes.
// 0 when the cut-scene played to its end; 1 when the skill has no cut-scene or it did not end.
int Run(const std::string& skillId, const std::optional<std::string>& skillFolder, std::ostream& out);

}  // namespace SkillPreview
