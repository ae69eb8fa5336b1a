// The skill preview editor's panel: the end-of-edit handlers of its input fields, its buttons and
// labels, and the scene asset that lays the panel out and binds each control to its handler.
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Sound/SoundManager.h"
#include "battle/BattleWnd.h"
#include "battle/CycleBackground.h"
#include "battle/HeroControl.h"
#include "core/Loggers/Logger.h"
#include "core/Text/NumberFormatter.h"
#include "cutscene/SkillEditor.h"
#include "engine/Assets/AudioClip.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Items/ItemKit.h"

using namespace Velmo::Engine;
using Velmo::Loggers::Logger;

namespace {

// Carries edits and clicks on the panel into the editor's members. A handler settles the new
// value, writes it to its member, stores it under that choice's key and commits, then, where
// something on screen depends on it, calls an Apply, Show or Load step that reads the member. Rows
// of one-character fields go through TakeNameFields and float fields through ReadNumber; both put
// the kept value back into the field when the text is refused. BuildSkillEditor must have filled
// the field references first, because several handlers learn which value was edited by comparing
// the calling field with them.
Velmo::Platform::IPreferences& Prefs() { return PlatformServices::RequirePreferences(); }

// Typed text becomes part of an asset path only as a plain name.
bool PathToken(const std::string& text, std::string_view what, const std::string& kept) {
    // The whole joined text is tested, not single characters. `kept` serves only the log line;
    // putting the old text back into the fields is left to the caller.
    if (ItemKit::IsNameToken(text)) return true;
    Logger::Instance().Warning("SkillEditor: {0} '{1}' is not a plain name; it stays '{2}'.", std::string(what), text,
                               kept);
    return false;
}

constexpr Color Red{1.0f, 0.0f, 0.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f};
constexpr Color Yellow{1.0f, 1.0f, 0.0f};

// The colour is written on each call, white when none is given, so a word that was green for one
// state does not stay green in the next. A label that is not set is skipped.
void SetWord(const SkillEditor::LabelRef& label, const char* text, Color color = Color::white()) {
    if (!label) return;
    label->setText(text);
    label->color = color;
}

}  // namespace

// ShadwScaleChange compares a field's text with this form to see whether it was edited, so the
// shadow fields must be filled through this method for an untouched one to be recognised.
std::string SkillEditor::ShowNumber(float value) { return Velmo::Text::NumberFormatter::FormatFloat(value, ""); }

// With five fields, the text "123" shows as 1, 2, 3, 0, 0. Characters beyond the last field are
// not shown.
void SkillEditor::ShowInFields(const std::vector<InputRef>& fields, const std::string& text) {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i]) fields[i]->setText(i < text.size() ? text.substr(i, 1) : "0");
}

// True only when a new name was taken and stored; an unchanged text and a refused one both give
// false. Callers can therefore reload figures or pictures on true alone.
bool SkillEditor::TakeNameFields(const std::vector<InputRef>& fields, std::string_view what, std::string& value,
                                 const char* key) {
    const std::string joined = JoinFields(fields);
    // This comes before the name test, so leaving a field without changing it neither logs nor
    // writes to the store.
    if (joined == value) return false;
    if (!PathToken(joined, what, value)) {
        // The whole row is rewritten, since the refused character may be in any of its fields.
        ShowInFields(fields, value);
        return false;
    }
    value = joined;
    Prefs().SetString(key, value);
    PlayerPrefsManager::Commit();
    return true;
}

// Fields are read in vector order, which makes that order part of the name: fields 1, empty, 3
// give "103", and the empty one then shows 0. Unset references add nothing.
std::string SkillEditor::JoinFields(const std::vector<InputRef>& fields) {
    std::string joined;
    for (const InputRef& field : fields) {
        if (!field) continue;
        if (field->text().empty()) field->setText("0");
        joined += field->text();
    }
    return joined;
}

// Spaces around the number and one leading plus sign are accepted, so " +2.5 " gives 2.5. The
// method stores nothing; a caller that gets no value must leave its member as it is.
std::optional<float> SkillEditor::ReadNumber(InputField& input, float current) {
    std::string_view text = input.text();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars takes a minus sign but not a plus sign, so the plus has to go first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12abc", of which from_chars would read just the
    // 12. The isfinite check is needed because from_chars also reads "inf" and "nan" as floats.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
    const SceneObject& field = input.sceneObject();
    // Names such as X and Y repeat across the panel, so the parent's name goes in front, as in
    // BossPosition/X.
    const std::string name = field.parent() ? field.parent()->name() + "/" + field.name() : field.name();
    Logger::Instance().Warning("SkillEditor: {0} '{1}' is not a number; it stays {2}.", name, input.text(),
                               ShowNumber(current));
    // Comes after the log line, which still needs the refused text from the field.
    input.setText(ShowNumber(current));
    return std::nullopt;
}

// ---- labels and the field ----------------------------------------------------------------------

void SkillEditor::ApplyShowGroupWord() {
    switch (NowShowGroup) {
    case ShowGroup::HIT: SetWord(ShowGroupWord, "命中"); return;
    case ShowGroup::MISS: SetWord(ShowGroupWord, "迴避", Red); return;
    case ShowGroup::DEAD: SetWord(ShowGroupWord, "死亡", Green); return;
    }
    // Reached only when NowShowGroup holds a number outside the three enumerators, which an enum
    // over int32_t can do.
    SetWord(ShowGroupWord, "未知", Yellow);
}

void SkillEditor::ApplySoloOrAllWord() {
    if (AllSkill)
        SetWord(SoloOrAllWorld, "全體", Red);
    else
        SetWord(SoloOrAllWorld, "單體");
}

void SkillEditor::ApplyStyleWords() {
    SetWord(RightStyleWord, RightStyleA ? "風格A" : "風格B");
    SetWord(LeftStyleWord, LeftStyleA ? "風格A" : "風格B");
}

void SkillEditor::ApplyModeWords() {
    SetWord(RightModeWord, RightMode == Mode::BOSS ? "Boss" : "小兵");
    SetWord(LeftModeWord, LeftMode == Mode::BOSS ? "Boss" : "小兵");
}

void SkillEditor::ApplyShadowFactors() {
    // Both sides are set again whichever factor changed. Side gives pointers to the unit
    // references, and those may be empty, hence the test on each.
    for (bool isRight : {true, false})
        for (auto* unit : Side(isRight))
            if (*unit)
                (*unit)->SetShadowScaleFactor(isRight ? RightShadowScaleX : LeftShadowScaleX,
                                              isRight ? RightShadowScaleY : LeftShadowScaleY);
}

void SkillEditor::ApplyFrontPositions() {
    if (FrontRight) FrontRight->transform().setLocalPosition({FrontRightX, FrontRightY, 0.0f});
    if (FrontLeft) FrontLeft->transform().setLocalPosition({FrontLeftX, FrontLeftY, 0.0f});
}

void SkillEditor::ApplyCycleBackground() {
    if (CycleBackgroundControl) CycleBackgroundControl->SetSwitch(IsCycleBackground);
    SetWord(CycleBackgroundWord, IsCycleBackground ? "循環背景" : "靜態背景");
}

// Only the left side's second unit takes the boss position. In normal mode it returns to its place
// in the battle formation, while LeftBossPosition keeps its numbers for the next switch to boss.
void SkillEditor::ApplyBossPosition() {
    const bool boss = LeftMode == Mode::BOSS;
    if (LeftBossPositionObj) LeftBossPositionObj->setActive(boss);
    if (LeftHero02) LeftHero02->SetInitialPosition(boss ? LeftBossPosition : BattleWnd::LeftPosition[1]);
}

// Works like ApplyBossPosition: normal mode sets the unit's scale back to one and hides the scale
// fields, without losing LeftBossScale.
void SkillEditor::ApplyBossScale() {
    const bool boss = LeftMode == Mode::BOSS;
    if (LeftBossScaleObj) LeftBossScaleObj->setActive(boss);
    if (LeftHero02) LeftHero02->SetScale(boss ? LeftBossScale : Vector3::one());
}

// Each layer gets a routine of its own, so none waits here for another. The back and mid layers
// are given a width of 6144, the floor 6144 * 1.2 = 7372.8, and the two front pictures no width.
void SkillEditor::LoadBackground() {
    const std::string folder = GData::AssetBundlePath + "BattleBackground/" + BackgroundString;
    constexpr float wide = 6144.0f;
    for (auto [render, file] : {std::pair{&Back01, "/back01.png"}, {&Back02, "/back02.png"}, {&Mid, "/mid.png"}})
        if (*render) startRoutine(GUIExtensions::LoadAsync(*render, folder + file, wide));
    if (Floor) startRoutine(GUIExtensions::LoadAsync(Floor, folder + "/floor.png", wide * 1.2f));
    if (FrontRight) startRoutine(GUIExtensions::LoadAsync(FrontRight, folder + "/front_right.png"));
    if (FrontLeft) startRoutine(GUIExtensions::LoadAsync(FrontLeft, folder + "/front_left.png"));
}

// ---- buttons -------------------------------------------------------------------------------------

void SkillEditor::ClickChangeShowGroup() {
    // Steps from hit to miss to dead and back to hit. A value outside the three also goes to hit,
    // so one click leaves the unknown state.
    NowShowGroup = NowShowGroup == ShowGroup::HIT    ? ShowGroup::MISS
                   : NowShowGroup == ShowGroup::MISS ? ShowGroup::DEAD
                                                     : ShowGroup::HIT;
    Prefs().SetInt(SHOW_GROUP, static_cast<int32_t>(NowShowGroup));
    PlayerPrefsManager::Commit();
    ApplyShowGroupWord();
}

void SkillEditor::ClickSoloOrAll() {
    AllSkill = !AllSkill;
    // The stored number runs against the flag: 0 means all targets and 1 a single one. Code that
    // reads this key has to use the same sense.
    Prefs().SetInt(SOLO_OR_ALL, AllSkill ? 0 : 1);
    PlayerPrefsManager::Commit();
    ApplySoloOrAllWord();
}

void SkillEditor::StyleChange(bool isRight) {
    bool& styleA = isRight ? RightStyleA : LeftStyleA;
    styleA = !styleA;
    // Style A is stored as 0 and style B as 1, the reverse of the bool.
    Prefs().SetInt(isRight ? RIGHT_STYLE : LEFT_STYLE, styleA ? 0 : 1);
    PlayerPrefsManager::Commit();
    for (auto* unit : Side(isRight))
        if (*unit) {
            (*unit)->SetIsStyleA(styleA);
            (*unit)->SetWait(true);
        }
    ApplyStyleWords();
}

void SkillEditor::ModeChange(bool isRight) {
    Mode& mode = isRight ? RightMode : LeftMode;
    mode = mode == Mode::NORMAL ? Mode::BOSS : Mode::NORMAL;
    Prefs().SetInt(isRight ? RIGHT_MODE : LEFT_MODE, mode == Mode::BOSS ? 1 : 0);
    PlayerPrefsManager::Commit();
    // The mode member must already be switched here, as the boss steps below read it. They look at
    // LeftMode alone, so a switch on the right side just applies the left side's present values
    // again.
    ShowFigures(isRight);
    ApplySelection();
    ApplyModeWords();
    ApplyBossPosition();
    ApplyBossScale();
}

void SkillEditor::ChangeCycleBackground() {
    IsCycleBackground = !IsCycleBackground;
    Prefs().SetInt(CYCLE_BACKGROUND, IsCycleBackground ? 1 : 0);
    PlayerPrefsManager::Commit();
    ApplyCycleBackground();
}

// ---- input fields --------------------------------------------------------------------------------

void SkillEditor::IDChange(InputField& input) {
    const auto owns = [&input](const std::vector<InputRef>& fields) {
        for (const InputRef& f : fields)
            if (f.get() == &input) return true;
        return false;
    };
    const bool isRight = owns(RightIDInputs);
    if (!isRight && !owns(LeftIDInputs)) return;
    const std::vector<InputRef>& fields = isRight ? RightIDInputs : LeftIDInputs;
    std::string& id = isRight ? RightIDString : LeftIDString;
    // While a cut-scene is set, the edit is dropped without a log line and the row shows the kept
    // id again, so the figures are not changed under a running preview.
    if (TimeLine) {
        ShowInFields(fields, id);
        return;
    }
    if (TakeNameFields(fields, isRight ? "right unit id" : "left unit id", id, isRight ? RIGHT_ID : LEFT_ID))
        ShowFigures(isRight);
}

void SkillEditor::SkillIDChange() {
    // Until the editor has started, an ended edit changes neither the id nor the store.
    if (!Started) return;
    TakeNameFields(SkillIDInputs, "skill id", SkillIDString, SKILL_ID);
}

void SkillEditor::SkillFolderChange() {
    TakeNameFields(SkillFolderInputs, "skill folder", SkillFolderString, SKILL_FOLDER);
}

// The pictures are loaded again only for a name that was taken, not for a refused or unchanged
// one.
void SkillEditor::BackgroundChange() {
    if (TakeNameFields(BackgroundInputs, "background", BackgroundString, BACKGROUND)) LoadBackground();
}

void SkillEditor::HurtChange() {
    if (!HurtInput) return;
    const std::string text = HurtInput->text();
    int64_t value = 0;
    // Unlike ReadNumber, this trims nothing: "-5" is accepted, while "+5", " 5", "5.0" and a
    // number beyond int64_t are refused.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool number = !text.empty() && ec == std::errc() && end == text.data() + text.size();
    // A good number typed during a cut-scene is put back silently; an unreadable one is logged
    // whether or not a cut-scene is set.
    if (TimeLine || !number) {
        if (!number)
            Logger::Instance().Warning("SkillEditor: damage '{0}' is not a whole number; it stays {1}.", text,
                                       std::to_string(Hurt));
        HurtInput->setText(std::to_string(Hurt));
        return;
    }
    Hurt = value;
    // Stored as the typed text, since a string holds any int64_t exactly. "0100" is stored as
    // typed while Hurt becomes 100.
    Prefs().SetString(HURT, text);
    PlayerPrefsManager::Commit();
}

void SkillEditor::DistanceChange(InputField& input) {
    const auto value = ReadNumber(input, Distance);
    // Numbers are compared, not texts: "1800.0" against a distance of 1800 counts as no edit, and
    // the field keeps what was typed.
    if (!value || *value == Distance) return;
    Distance = *value;
    Prefs().SetFloat(DISTANCE, Distance);
    PlayerPrefsManager::Commit();
    ApplyCamera();
}

void SkillEditor::ChangeLookAt(InputField& input) {
    const bool x = &input == LookAtXInput.get();
    // A reference into LookAt, so the assignment below changes the camera target itself. Any field
    // other than the X one is taken as Y.
    float& target = x ? LookAt.x : LookAt.y;
    const auto value = ReadNumber(input, target);
    if (!value || *value == target) return;
    target = *value;
    Prefs().SetFloat(x ? LOOK_AT_X : LOOK_AT_Y, target);
    PlayerPrefsManager::Commit();
    ApplyCamera();
}

void SkillEditor::ChangeFrontPosition(InputField& input) {
    // Pairs the member with its key, so that a value cannot be stored under another field's name.
    // The last case takes any field that is not one of the first three.
    const std::pair<float*, const char*> target =
        &input == FrontRightXInput.get()   ? std::pair{&FrontRightX, FRONT_RIGHT_X}
        : &input == FrontRightYInput.get() ? std::pair{&FrontRightY, FRONT_RIGHT_Y}
        : &input == FrontLeftXInput.get()  ? std::pair{&FrontLeftX, FRONT_LEFT_X}
                                           : std::pair{&FrontLeftY, FRONT_LEFT_Y};
    const auto value = ReadNumber(input, *target.first);
    if (!value || *value == *target.first) return;
    *target.first = *value;
    Prefs().SetFloat(target.second, *value);
    PlayerPrefsManager::Commit();
    ApplyFrontPositions();
}

void SkillEditor::ChangeBossPosition(InputField& input) {
    // The position counts only in boss mode; ApplyBossPosition hides its fields otherwise.
    if (LeftMode != Mode::BOSS) return;
    const bool x = &input == LeftBossPositionXInput.get();
    float& target = x ? LeftBossPosition.x : LeftBossPosition.y;
    const auto value = ReadNumber(input, target);
    if (!value || *value == target) return;
    target = *value;
    Prefs().SetFloat(x ? LEFT_BOSS_POSITION_X : LEFT_BOSS_POSITION_Y, target);
    PlayerPrefsManager::Commit();
    // The depth follows from y, so it is worked out again before the position is applied;
    // otherwise the unit would move with the depth of its former height. This handler stores x and
    // y but not z.
    LeftBossPosition.z = HeroControl::GetShadowScaleOneZ(LeftBossPosition.y);
    ApplyBossPosition();
}

// Changes x or y only; the z scale stays as it was.
void SkillEditor::ChangeBossScale(InputField& input) {
    if (LeftMode != Mode::BOSS) return;
    const bool x = &input == LeftBossScaleXInput.get();
    float& target = x ? LeftBossScale.x : LeftBossScale.y;
    const auto value = ReadNumber(input, target);
    if (!value || *value == target) return;
    target = *value;
    Prefs().SetFloat(x ? LEFT_BOSS_SCALE_X : LEFT_BOSS_SCALE_Y, target);
    PlayerPrefsManager::Commit();
    ApplyBossScale();
}

void SkillEditor::ShadwScaleChange(InputField& input) {
    const std::tuple<const InputRef*, float*, const char*> fields[] = {
        {&RightShadowScaleXInput, &RightShadowScaleX, RIGHT_SHADOW_SCALE_X},
        {&RightShadowScaleYInput, &RightShadowScaleY, RIGHT_SHADOW_SCALE_Y},
        {&LeftShadowScaleXInput, &LeftShadowScaleX, LEFT_SHADOW_SCALE_X},
        {&LeftShadowScaleYInput, &LeftShadowScaleY, LEFT_SHADOW_SCALE_Y},
    };
    for (const auto& [field, factor, key] : fields) {
        if (field->get() != &input) continue;
        // Compares texts, not numbers, so the same factor in another spelling is still stored and
        // applied.
        if (input.text() == ShowNumber(*factor)) return;
        const auto value = ReadNumber(input, *factor);
        // A refused edit leaves here, before the factors are applied; a taken one breaks out of
        // the loop and reaches ApplyShadowFactors.
        if (!value) return;
        *factor = *value;
        Prefs().SetFloat(key, *value);
        PlayerPrefsManager::Commit();
        break;
    }
    ApplyShadowFactors();
}

// The old field is released before the new one gets the focus. That ends its edit and runs its
// handler, so typing through a row takes the name in after each character, with fields still empty
// counted as 0. Only the five character rows are searched for the old field.
void SkillEditor::NextInput(InputField& input) {
    for (const std::vector<InputRef>* group :
         {&BackgroundInputs, &RightIDInputs, &LeftIDInputs, &SkillFolderInputs, &SkillIDInputs})
        for (const InputRef& field : *group)
            if (field && field.get() != &input && field->isFocused()) field->deactivate();
    input.activate();
}

// ---- the scene asset ---------------------------------------------------------------------------

namespace {

using B = WindowBuilder<SkillEditor>;
using Group = std::vector<SkillEditor::InputRef> SkillEditor::*;
using FieldRef = SkillEditor::InputRef SkillEditor::*;

// One-character fields; a character typed into one moves the focus on to the next.
void CharacterFields(B& b, const std::string& path, Group group, size_t count, void (SkillEditor::*handler)(),
                     void (SkillEditor::*idHandler)(InputField&) = nullptr) {
    // Fields are named from 1 but indexed from 0. The group must be empty at the start and filled
    // in this order, because the bound handlers find their field again by index.
    for (size_t i = 0; i < count; ++i) {
        InputField& field = b.input(path + "/" + std::to_string(i + 1));
        field.characterLimit = 1;
        b.append(group, field);
        // The caller has to give one of the two handlers; the plain one wins if both are given.
        // The second kind receives the field, which IDChange needs to tell the sides apart.
        if (handler)
            field.onEndEdit.bind(b.window(), [handler](SkillEditor& e, const std::string&) { (e.*handler)(); });
        else
            field.onEndEdit.bind(b.window(), [group, i, idHandler](SkillEditor& e, const std::string&) {
                (e.*idHandler)(*(e.*group)[i]);
            });
        // The last field gets no such binding, so the focus stays there when the row is full.
        if (i + 1 < count)
            field.onValueChanged.bind(b.window(), [group, i](SkillEditor& e, const std::string& text) {
                const auto& fields = e.*group;
                // The focus test limits the step to the field being typed in; a change in another
                // field of the row does not move the focus. Clearing a field does not move it
                // either.
                if (!text.empty() && fields[i]->isFocused()) e.NextInput(*fields[i + 1]);
            });
    }
}

// The field is passed to its handler, which lets X and Y fields share one method. The member
// pointer is resolved when the edit ends, on the editor that receives the event.
void NumberField(B& b, const std::string& path, FieldRef field, void (SkillEditor::*handler)(InputField&)) {
    InputField& input = b.input(path, field);
    input.onEndEdit.bind(b.window(), [field, handler](SkillEditor& e, const std::string&) { (e.*handler)(*(e.*field)); });
}

void SideButtons(B& b, const std::string& side, bool isRight, SkillEditor::LabelRef SkillEditor::*modeWord,
                 SkillEditor::LabelRef SkillEditor::*styleWord) {
    // No member is given to the builder because the click needs an argument; the lambda holds the
    // side by value, so both sides share the same editor methods.
    b.button(side + "/ModeBtn", nullptr).onClick.bind(b.window(), [isRight](SkillEditor& e) { e.ModeChange(isRight); });
    b.label(side + "/ModeBtn/Word", modeWord);
    b.button(side + "/StyleBtn", nullptr).onClick.bind(b.window(), [isRight](SkillEditor& e) { e.StyleChange(isRight); });
    b.label(side + "/StyleBtn/Word", styleWord);
    b.image(side + "/AtkBtn", nullptr, "editor_atk_btn");
    b.button(side + "/AtkBtn", nullptr).onClick.bind(b.window(), [isRight](SkillEditor& e) { e.ClickATK(isRight); });
}

}  // namespace

void BuildSkillEditor(SceneObject& root) {
    using E = SkillEditor;
    B b(root);
    // The hurt voice every previewed unit gives.
    b.window().TempHurtVoice = std::make_shared<AudioClip>("TempHurtVoice", 0.5f);
    b.object("Interface", &E::Interface);
    // The field count sets the length of the joined name, as each field holds one character and an
    // empty one counts as 0: six here, five for unit ids and the skill folder, seven for skill
    // ids.
    CharacterFields(b, "Interface/Background", &E::BackgroundInputs, 6, &E::BackgroundChange);
    b.button("Interface/CycleBackgroundBtn", &E::ChangeCycleBackground);
    b.label("Interface/CycleBackgroundBtn/Word", &E::CycleBackgroundWord);
    NumberField(b, "Interface/Front/RightX", &E::FrontRightXInput, &E::ChangeFrontPosition);
    NumberField(b, "Interface/Front/RightY", &E::FrontRightYInput, &E::ChangeFrontPosition);
    NumberField(b, "Interface/Front/LeftX", &E::FrontLeftXInput, &E::ChangeFrontPosition);
    NumberField(b, "Interface/Front/LeftY", &E::FrontLeftYInput, &E::ChangeFrontPosition);
    NumberField(b, "Interface/Camera/LookAtX", &E::LookAtXInput, &E::ChangeLookAt);
    NumberField(b, "Interface/Camera/LookAtY", &E::LookAtYInput, &E::ChangeLookAt);
    NumberField(b, "Interface/Camera/Distance", &E::DitanceInput, &E::DistanceChange);

    SideButtons(b, "Interface/Right", true, &E::RightModeWord, &E::RightStyleWord);
    CharacterFields(b, "Interface/Right/ID", &E::RightIDInputs, 5, nullptr, &E::IDChange);
    NumberField(b, "Interface/Right/ShadowScaleX", &E::RightShadowScaleXInput, &E::ShadwScaleChange);
    NumberField(b, "Interface/Right/ShadowScaleY", &E::RightShadowScaleYInput, &E::ShadwScaleChange);

    SideButtons(b, "Interface/Left", false, &E::LeftModeWord, &E::LeftStyleWord);
    CharacterFields(b, "Interface/Left/ID", &E::LeftIDInputs, 5, nullptr, &E::IDChange);
    NumberField(b, "Interface/Left/ShadowScaleX", &E::LeftShadowScaleXInput, &E::ShadwScaleChange);
    NumberField(b, "Interface/Left/ShadowScaleY", &E::LeftShadowScaleYInput, &E::ShadwScaleChange);
    // The parent object is kept as well as its two fields, so that ApplyBossPosition can show or
    // hide both with one call.
    b.object("Interface/Left/BossPosition", &E::LeftBossPositionObj);
    NumberField(b, "Interface/Left/BossPosition/X", &E::LeftBossPositionXInput, &E::ChangeBossPosition);
    NumberField(b, "Interface/Left/BossPosition/Y", &E::LeftBossPositionYInput, &E::ChangeBossPosition);
    b.object("Interface/Left/BossScale", &E::LeftBossScaleObj);
    NumberField(b, "Interface/Left/BossScale/X", &E::LeftBossScaleXInput, &E::ChangeBossScale);
    NumberField(b, "Interface/Left/BossScale/Y", &E::LeftBossScaleYInput, &E::ChangeBossScale);

    CharacterFields(b, "Interface/Skill/Folder", &E::SkillFolderInputs, 5, &E::SkillFolderChange);
    CharacterFields(b, "Interface/Skill/ID", &E::SkillIDInputs, 7, &E::SkillIDChange);
    // Bound directly rather than through NumberField, because HurtChange takes no field: it reads
    // HurtInput itself and parses a whole number, not a float.
    b.input("Interface/Skill/Hurt", &E::HurtInput).onEndEdit.bind(b.window(), [](E& e, const std::string&) {
        e.HurtChange();
    });
    b.button("Interface/Skill/ShowGroupBtn", &E::ClickChangeShowGroup);
    b.label("Interface/Skill/ShowGroupBtn/Word", &E::ShowGroupWord);
    b.button("Interface/Skill/SoloOrAllBtn", &E::ClickSoloOrAll);
    b.label("Interface/Skill/SoloOrAllBtn/Word", &E::SoloOrAllWorld);

    b.add<SoundManager>("Sound", &E::Sound);
}
