// The story-dialog row: one step of a scenario (a line of text, a title card or a narration page)
// with everything staged around it. Rows chain by NextId; the table is keyed by Id.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Settings/SettingInfo.h"
#include "gamecore/Solution.h"

namespace GameCore {

// The kind of row. HERO is 0, so a row whose NameType was never set counts as HERO; there is no
// neutral value to test for.
enum class NameType : uint8_t { HERO = 0, PLAYER = 1, BACKGROUND = 2, TITLE = 3, NARRATING_STORY = 4 };
// The name list under each enumeration repeats its constants one by one. Keep the two in step when
// a constant is added, removed or renamed.
VELMO_ENUM(NameType, "GameCore.NameType")
VELMO_XML_ENUM_NAMES(NameType, HERO, PLAYER, BACKGROUND, TITLE, NARRATING_STORY)

enum class HeroPos : uint8_t {
    NONE = 0,
    LEFT = 1,
    RIGHT = 2,
    CENTER = 3,
    // The spelling COSTOM is part of the XML name list below, so correcting it here alone breaks
    // the build, and correcting it in both places changes the name given for the table.
    COSTOM1 = 4,
    COSTOM2 = 5,
    COSTOM3 = 6,
    COSTOM4 = 7,
    COSTOM5 = 8
};
VELMO_ENUM(HeroPos, "GameCore.HeroPos")
VELMO_XML_ENUM_NAMES(HeroPos, NONE, LEFT, RIGHT, CENTER, COSTOM1, COSTOM2, COSTOM3, COSTOM4, COSTOM5)

enum class HeroFacing : uint8_t { NONE = 0, OPPOSITE = 1, REVERSE = 2, OPPOSITE_REVERSE = 3 };
// The values combine like bits: OPPOSITE_REVERSE is 3, which is OPPOSITE (1) plus REVERSE (2).
// Being an enum class, it has no built-in bit operators, so test for one part by comparing with
// both constants that contain it or by casting first.
VELMO_ENUM(HeroFacing, "GameCore.HeroFacing")
VELMO_XML_ENUM_NAMES(HeroFacing, NONE, OPPOSITE, REVERSE, OPPOSITE_REVERSE)

enum class HeroMaterial : uint8_t {
    NONE = 0,
    TRANSLUCENT = 1,
    TRANSLUCENT_SHADOW = 2,
    SHADOW = 3,
    // Distinct from NONE: a row that leaves its material unset holds 0, while a revert has to be
    // asked for with this value. The same split between NONE and a revert entry recurs in
    // HeroShock, SceneShock, Situation and SceneParticle.
    MATERIAL_REVERT = 4,
    ALL_LIGHT = 5,
    ALL_GRAY = 6
};
VELMO_ENUM(HeroMaterial, "GameCore.HeroMaterial")
VELMO_XML_ENUM_NAMES(HeroMaterial, NONE, TRANSLUCENT, TRANSLUCENT_SHADOW, SHADOW, MATERIAL_REVERT, ALL_LIGHT, ALL_GRAY)

enum class HeroDebut : uint8_t {
    // There is no NONE here, so a value-initialised HeroDebut means INSTANT_SHOW. A row that gives
    // no entrance cannot be told from one that asks for this entrance.
    INSTANT_SHOW = 0,
    ALPHA_IN = 1,
    UPWARD_ALPHA_IN = 2,
    DOWN_ALPHA_IN = 3,
    LEFT_ALPHA_IN = 4,
    RIGHT_ALPHA_IN = 5,
    UPWARD_MOVE_IN = 6,
    DOWN_MOVE_IN = 7,
    LEFT_MOVE_IN = 8,
    RIGHT_MOVE_IN = 9
};
VELMO_ENUM(HeroDebut, "GameCore.HeroDebut")
VELMO_XML_ENUM_NAMES(HeroDebut, INSTANT_SHOW, ALPHA_IN, UPWARD_ALPHA_IN, DOWN_ALPHA_IN, LEFT_ALPHA_IN, RIGHT_ALPHA_IN,
                     UPWARD_MOVE_IN, DOWN_MOVE_IN, LEFT_MOVE_IN, RIGHT_MOVE_IN)

enum class HeroExit : uint8_t {
    // The extra NONE shifts the list by one against HeroDebut: ALPHA_IN is 1 but ALPHA_OUT is 2,
    // and RIGHT_MOVE_IN is 9 but RIGHT_MOVE_OUT is 10. Casting an entrance to an exit therefore
    // picks the wrong movement.
    NONE = 0,
    INSTANT_OUT = 1,
    ALPHA_OUT = 2,
    UPWARD_ALPHA_OUT = 3,
    DOWN_ALPHA_OUT = 4,
    LEFT_ALPHA_OUT = 5,
    RIGHT_ALPHA_OUT = 6,
    UPWARD_MOVE_OUT = 7,
    DOWN_MOVE_OUT = 8,
    LEFT_MOVE_OUT = 9,
    RIGHT_MOVE_OUT = 10
};
VELMO_ENUM(HeroExit, "GameCore.HeroExit")
VELMO_XML_ENUM_NAMES(HeroExit, NONE, INSTANT_OUT, ALPHA_OUT, UPWARD_ALPHA_OUT, DOWN_ALPHA_OUT, LEFT_ALPHA_OUT,
                     RIGHT_ALPHA_OUT, UPWARD_MOVE_OUT, DOWN_MOVE_OUT, LEFT_MOVE_OUT, RIGHT_MOVE_OUT)

enum class HeroShock : uint8_t {
    NONE = 0,
    HERO_PIC_SHAKE_LR_ONCE = 1,
    HERO_PIC_SHAKE_UD_ONCE = 2,
    HERO_PIC_SHAKE_CONTINUE = 3,
    // The number matches CONTINUE_REVERT in SceneShock, but the two are separate types and
    // separate fields of the row, one for the hero and one for the scene.
    CONTINUE_REVERT = 4
};
VELMO_ENUM(HeroShock, "GameCore.HeroShock")
VELMO_XML_ENUM_NAMES(HeroShock, NONE, HERO_PIC_SHAKE_LR_ONCE, HERO_PIC_SHAKE_UD_ONCE, HERO_PIC_SHAKE_CONTINUE,
                     CONTINUE_REVERT)

enum class Transitions : uint8_t {
    NONE = 0,
    // The RIGHT variant comes first in both brush pairs (1 and 2, 3 and 4), whereas SceneIn and
    // SceneOut put LEFT first. Convert between these enumerations by name, not by adding an
    // offset.
    RIGHT_CROSS_BRUSH_LINE = 1,
    LEFT_CROSS_BRUSH_LINE = 2,
    RIGHT_CROSS_BRUSH_CIRCLE_POINT = 3,
    LEFT_CROSS_BRUSH_CIRCLE_POINT = 4,
    FULL_BLACK_ALPHA_IN_AND_OUT = 5,
    FULL_WHITE_ALPHA_IN_AND_OUT = 6,
    FULL_YELLOW_ALPHA_IN_AND_OUT = 7,
    FULL_RED_ALPHA_IN_AND_OUT = 8,
    FULL_GREEN_ALPHA_IN_AND_OUT = 9,
    NEXT_BACKGROUND_ALPHA_IN = 10,
    CIRCLE_TRANSITIONS = 11,
    SPOT_RUNNING = 12
};
VELMO_ENUM(Transitions, "GameCore.Transitions")
VELMO_XML_ENUM_NAMES(Transitions, NONE, RIGHT_CROSS_BRUSH_LINE, LEFT_CROSS_BRUSH_LINE, RIGHT_CROSS_BRUSH_CIRCLE_POINT,
                     LEFT_CROSS_BRUSH_CIRCLE_POINT, FULL_BLACK_ALPHA_IN_AND_OUT, FULL_WHITE_ALPHA_IN_AND_OUT,
                     FULL_YELLOW_ALPHA_IN_AND_OUT, FULL_RED_ALPHA_IN_AND_OUT, FULL_GREEN_ALPHA_IN_AND_OUT,
                     NEXT_BACKGROUND_ALPHA_IN, CIRCLE_TRANSITIONS, SPOT_RUNNING)

enum class SceneIn : uint8_t {
    NONE = 0,
    // The suffix runs opposite to the enumeration's name: entries 1 to 4 of SceneIn end in
    // ALPHA_OUT, and entries 1 to 4 of SceneOut have the same colours and speeds with ALPHA_IN.
    BLACK_ALPHA_OUT = 1,
    WHITE_ALPHA_OUT = 2,
    BLACK_ALPHA_OUT_SLOW = 3,
    WHITE_ALPHA_OUT_SLOW = 4,
    LEFT_CROSS_BRUSH_LINE = 5,
    RIGHT_CROSS_BRUSH_LINE = 6,
    LEFT_CROSS_BRUSH_CIRCLE_POINT = 7,
    RIGHT_CROSS_BRUSH_CIRCLE_POINT = 8,
    OPEN_EYE = 9,
    DREAM = 10
};
VELMO_ENUM(SceneIn, "GameCore.SceneIn")
VELMO_XML_ENUM_NAMES(SceneIn, NONE, BLACK_ALPHA_OUT, WHITE_ALPHA_OUT, BLACK_ALPHA_OUT_SLOW, WHITE_ALPHA_OUT_SLOW,
                     LEFT_CROSS_BRUSH_LINE, RIGHT_CROSS_BRUSH_LINE, LEFT_CROSS_BRUSH_CIRCLE_POINT,
                     RIGHT_CROSS_BRUSH_CIRCLE_POINT, OPEN_EYE, DREAM)

enum class SceneOut : uint8_t {
    // The numbers line up with SceneIn entry by entry: 5 to 8 are the same brush strokes, 9 is
    // CLOSE_EYE against OPEN_EYE, and 10 is DREAM in both. A new entry on one side should leave
    // this pairing intact.
    NONE = 0,
    BLACK_ALPHA_IN = 1,
    WHITE_ALPHA_IN = 2,
    BLACK_ALPHA_IN_SLOW = 3,
    WHITE_ALPHA_IN_SLOW = 4,
    LEFT_CROSS_BRUSH_LINE = 5,
    RIGHT_CROSS_BRUSH_LINE = 6,
    LEFT_CROSS_BRUSH_CIRCLE_POINT = 7,
    RIGHT_CROSS_BRUSH_CIRCLE_POINT = 8,
    CLOSE_EYE = 9,
    DREAM = 10
};
VELMO_ENUM(SceneOut, "GameCore.SceneOut")
VELMO_XML_ENUM_NAMES(SceneOut, NONE, BLACK_ALPHA_IN, WHITE_ALPHA_IN, BLACK_ALPHA_IN_SLOW, WHITE_ALPHA_IN_SLOW,
                     LEFT_CROSS_BRUSH_LINE, RIGHT_CROSS_BRUSH_LINE, LEFT_CROSS_BRUSH_CIRCLE_POINT,
                     RIGHT_CROSS_BRUSH_CIRCLE_POINT, CLOSE_EYE, DREAM)

enum class SceneShock : uint8_t {
    NONE = 0,
    SCENE_SHOCK_ONCE = 1,
    SCENE_BIG_SHOCK_ONCE = 2,
    SCENE_CONTINUE_SHOCK_ONCE = 3,
    CONTINUE_REVERT = 4,
    // Placed after CONTINUE_REVERT, so the two CONTINUE shocks are 3 and 5 with the revert at 4
    // between them. A range test from 3 to 5 would catch the revert as well.
    SCENE_CONTINUE_BIG_SHOCK = 5
};
VELMO_ENUM(SceneShock, "GameCore.SceneShock")
VELMO_XML_ENUM_NAMES(SceneShock, NONE, SCENE_SHOCK_ONCE, SCENE_BIG_SHOCK_ONCE, SCENE_CONTINUE_SHOCK_ONCE,
                     CONTINUE_REVERT, SCENE_CONTINUE_BIG_SHOCK)

enum class SceneEffect : uint8_t {
    NONE = 0,
    // White comes before black in this first group (1 and 2), but black comes before white in the
    // groups from 7 on and in SceneMask. Yellow and green occur only in this group, purple only in
    // the later ones.
    FULL_WHITE_THEN_ALPHA_OUT = 1,
    FULL_BLACK_THEN_ALPHA_OUT = 2,
    FULL_YELLOW_THEN_ALPHA_OUT = 3,
    FULL_RED_THEN_ALPHA_OUT = 4,
    FULL_GREEN_THEN_ALPHA_OUT = 5,
    HERO_FIRST_DEBUT = 6,
    // From here the values form a regular grid in the order black, white, red, purple. Adding 4
    // turns ONCE into TWICE, and adding 8 gives the SLOW form: FULL_RED_ONCE is 9, FULL_RED_TWICE
    // 13, SLOW_FULL_RED_ONCE 17 and SLOW_FULL_RED_TWICE 21.
    FULL_BLACK_ONCE = 7,
    FULL_WHITE_ONCE = 8,
    FULL_RED_ONCE = 9,
    FULL_PURPLE_ONCE = 10,
    FULL_BLACK_TWICE = 11,
    FULL_WHITE_TWICE = 12,
    FULL_RED_TWICE = 13,
    FULL_PURPLE_TWICE = 14,
    SLOW_FULL_BLACK_ONCE = 15,
    SLOW_FULL_WHITE_ONCE = 16,
    SLOW_FULL_RED_ONCE = 17,
    SLOW_FULL_PURPLE_ONCE = 18,
    SLOW_FULL_BLACK_TWICE = 19,
    SLOW_FULL_WHITE_TWICE = 20,
    SLOW_FULL_RED_TWICE = 21,
    SLOW_FULL_PURPLE_TWICE = 22
};
VELMO_ENUM(SceneEffect, "GameCore.SceneEffect")
VELMO_XML_ENUM_NAMES(SceneEffect, NONE, FULL_WHITE_THEN_ALPHA_OUT, FULL_BLACK_THEN_ALPHA_OUT,
                     FULL_YELLOW_THEN_ALPHA_OUT, FULL_RED_THEN_ALPHA_OUT, FULL_GREEN_THEN_ALPHA_OUT, HERO_FIRST_DEBUT,
                     FULL_BLACK_ONCE, FULL_WHITE_ONCE, FULL_RED_ONCE, FULL_PURPLE_ONCE, FULL_BLACK_TWICE,
                     FULL_WHITE_TWICE, FULL_RED_TWICE, FULL_PURPLE_TWICE, SLOW_FULL_BLACK_ONCE, SLOW_FULL_WHITE_ONCE,
                     SLOW_FULL_RED_ONCE, SLOW_FULL_PURPLE_ONCE, SLOW_FULL_BLACK_TWICE, SLOW_FULL_WHITE_TWICE,
                     SLOW_FULL_RED_TWICE, SLOW_FULL_PURPLE_TWICE)

enum class SceneMask : uint8_t { NONE = 0, FULL_BLACK = 1, FULL_WHITE = 2 };
VELMO_ENUM(SceneMask, "GameCore.SceneMask")
VELMO_XML_ENUM_NAMES(SceneMask, NONE, FULL_BLACK, FULL_WHITE)

enum class Situation : uint8_t {
    NONE = 0,
    MEMORIESA = 1,
    MEMORIESB = 2,
    DREAM = 3,
    SITUATION_REVERT = 4,
    HAPPINESS = 5,
    FANTASY = 6
};
// DREAM is 3 here but 10 in SceneIn and SceneOut. A row has a separate field for each of the
// three, so setting one does not set the others.
VELMO_ENUM(Situation, "GameCore.Situation")
VELMO_XML_ENUM_NAMES(Situation, NONE, MEMORIESA, MEMORIESB, DREAM, SITUATION_REVERT, HAPPINESS, FANTASY)

enum class SceneParticle : uint8_t {
    NONE = 0,
    SHOCK = 1,
    CUT = 2,
    RECUT = 3,
    ARCHERY = 4,
    GATHERING_ENERGY = 5,
    EXPLODE = 6,
    RUN = 7,
    BLOOD_SPURTING = 8,
    RAIN = 9,
    BIG_RAIN = 10,
    SNOW = 11,
    SNOW_STORM = 12,
    BLACK_FOG = 13,
    // The revert entry sits in the middle of the list, with further particles after it, so neither
    // the highest value nor a simple upper bound separates real particles from the revert.
    CONTINUE_PARTICLE_REVERT = 14,
    CENTER_SPRINT = 15,
    LEFT_SPRINT = 16,
    RIGHT_SPRINT = 17,
    UP_SPRINT = 18,
    DOWN_SPRINT = 19,
    SKY_SHINE = 20,
    FLOOR_SHINE = 21,
    // The short forms follow their long ones at a distance of 2: SKY_SHINE is 20 and this is 22,
    // FLOOR_SHINE is 21 and SHORT_FLOOR_SHINE is 23.
    SHORT_SKY_SHINE = 22,
    SHORT_FLOOR_SHINE = 23,
    MAGIC_ATTACK_RED = 24,
    MAGIC_ATTACK_GREEN = 25,
    MAGIC_ATTACK_BLUE = 26,
    MAGIC_ATTACK_LIGHT = 27,
    MAGIC_ATTACK_DARK = 28,
    MIDDLE_CUT_MITTELHAU = 29,
    BEING_ONE_CHOPPED = 30,
    BEING_MULTI_CHOPPED = 31,
    FULL_SCENE_SWORD_ATTACK = 32,
    GREEN_BADGE_ABSORB_BLACKFOG = 33
};
VELMO_ENUM(SceneParticle, "GameCore.SceneParticle")
VELMO_XML_ENUM_NAMES(SceneParticle, NONE, SHOCK, CUT, RECUT, ARCHERY, GATHERING_ENERGY, EXPLODE, RUN, BLOOD_SPURTING,
                     RAIN, BIG_RAIN, SNOW, SNOW_STORM, BLACK_FOG, CONTINUE_PARTICLE_REVERT, CENTER_SPRINT, LEFT_SPRINT,
                     RIGHT_SPRINT, UP_SPRINT, DOWN_SPRINT, SKY_SHINE, FLOOR_SHINE, SHORT_SKY_SHINE, SHORT_FLOOR_SHINE,
                     MAGIC_ATTACK_RED, MAGIC_ATTACK_GREEN, MAGIC_ATTACK_BLUE, MAGIC_ATTACK_LIGHT, MAGIC_ATTACK_DARK,
                     MIDDLE_CUT_MITTELHAU, BEING_ONE_CHOPPED, BEING_MULTI_CHOPPED, FULL_SCENE_SWORD_ATTACK,
                     GREEN_BADGE_ABSORB_BLACKFOG)

enum class SceneAlign : uint8_t { CENTER = 0, TOP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };
// CENTER is 0 and therefore the value of an unset field. The numbers agree with SceneMirror side
// by side: TOP and GOTOTOP are 1, DOWN and GOTODOWN 2, LEFT and GOTOLEFT 3, RIGHT and GOTORIGHT 4.
VELMO_ENUM(SceneAlign, "GameCore.SceneAlign")
VELMO_XML_ENUM_NAMES(SceneAlign, CENTER, TOP, DOWN, LEFT, RIGHT)

// Two names share 0; both mean no pan.
enum class SceneMirror : uint8_t { NONE = 0, GOTOCENTER = 0, GOTOTOP = 1, GOTODOWN = 2, GOTOLEFT = 3, GOTORIGHT = 4 };
// NONE and GOTOCENTER compare equal, so a switch with a case for each does not compile, and a
// stored value cannot show which of the two names was meant.
VELMO_ENUM(SceneMirror, "GameCore.SceneMirror")
VELMO_XML_ENUM_NAMES(SceneMirror, NONE, GOTOCENTER, GOTOTOP, GOTODOWN, GOTOLEFT, GOTORIGHT)

enum class FacialType : uint8_t {
    NONE = 0,
    LIKE = 1,
    ANGRY = 2,
    HAPPY = 3,
    AWKWARD = 4,
    EXCLAMATION_MARK = 5,
    QUESTION_MARK = 6,
    SURPRISED = 7,
    GOOD_IDEA = 8,
    CONFIDENCE = 9,
    THREELINE = 10,
    SCARE = 11,
    FRET = 12,
    SHY = 13,
    EMPHASIZE = 14,
    SLEEP = 15,
    SPEECHLESS = 16,
    DIZZINESS = 17,
    REVEL = 18,
    SAD = 19,
    SMOKE = 20,
    TREMBLE = 21,
    SWEAT = 22,
    ATTENTION = 23
};
VELMO_ENUM(FacialType, "GameCore.FacialType")
VELMO_XML_ENUM_NAMES(FacialType, NONE, LIKE, ANGRY, HAPPY, AWKWARD, EXCLAMATION_MARK, QUESTION_MARK, SURPRISED,
                     GOOD_IDEA, CONFIDENCE, THREELINE, SCARE, FRET, SHY, EMPHASIZE, SLEEP, SPEECHLESS, DIZZINESS, REVEL,
                     SAD, SMOKE, TREMBLE, SWEAT, ATTENTION)

enum class FacialPos : uint8_t { FACE_RIGHT = 0, FACE_LEFT = 1 };
// There is no NONE: a row whose Facial is NONE still holds a position, FACE_RIGHT by default. Look
// at Facial, not at this value, to learn whether an expression is set.
VELMO_ENUM(FacialPos, "GameCore.FacialPos")
VELMO_XML_ENUM_NAMES(FacialPos, FACE_RIGHT, FACE_LEFT)

enum class FrameEffect : uint8_t {
    NONE = 0,
    BIG_WORD = 1,
    FRAME_SHAKE = 2,
    BIG_WORD_AND_FRAME_SHAKE = 3,
    CENTER_TEXT = 4
};
// Values 1 to 3 combine like bits, BIG_WORD_AND_FRAME_SHAKE being 1 plus 2. CENTER_TEXT is 4, but
// no constant joins it with the others, so a row names either centred text or the big word and
// shake effects.
VELMO_ENUM(FrameEffect, "GameCore.FrameEffect")
VELMO_XML_ENUM_NAMES(FrameEffect, NONE, BIG_WORD, FRAME_SHAKE, BIG_WORD_AND_FRAME_SHAKE, CENTER_TEXT)

class DialogSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    // Fields that share a name with their enumeration spell the type as ::GameCore::HeroPos and so
    // on, because inside the class the bare name refers to the member.
    uint32_t Id = 0;
    // OnLoadFinished returns false for a row with id 0, so a NextId left at 0 points to no row
    // that passed that check.
    uint32_t NextId = 0;
    ::GameCore::Solution NextAtSameFrame{};
    ::GameCore::NameType NameType{};
    // A Velmo::String can be null as well as empty, which is why ParseIds tests for both. Code
    // that dereferences one of the text fields needs the null test first.
    Velmo::String Name;
    Velmo::String Talk;
    uint32_t HeroPicId = 0;
    Velmo::String HeroFaceId;
    ::GameCore::HeroPos HeroPos{};
    ::GameCore::Solution HeroAlphaClose{};
    // Coordinates, offsets and times default to 0, so an unset value looks the same as a 0 written
    // on purpose.
    float CustomHero_X = 0;
    float CustomHero_Y = 0;
    float HeroPicMove_X = 0;
    float HeroPicMove_Y = 0;
    ::GameCore::HeroFacing HeroFacing{};
    ::GameCore::HeroMaterial HeroPicMaterial{};
    ::GameCore::Solution Li_Ke_Debut{};
    ::GameCore::HeroDebut HeroDebut{};
    ::GameCore::HeroExit HeroExit{};
    ::GameCore::Solution AllHeroExit{};
    float DebutTime = 0;
    float ExitTime = 0;
    // Raw text of ids separated by semicolons. OnLoadFinished does not look at it, so a malformed
    // id can pass that check and surface only when DebutSameTimeDialogIds is called; the exit
    // column works the same way.
    Velmo::String DebutAtSameTimeDialogInfo;
    Velmo::String ExitAtSameTimeDialogInfo;
    ::GameCore::HeroShock HeroShock{};
    uint32_t ItemId = 0;
    float ItemPosX = 0;
    float ItemPosY = 0;
    ::GameCore::Transitions Transitions{};
    ::GameCore::SceneIn SceneIn{};
    ::GameCore::SceneOut SceneOut{};
    ::GameCore::SceneShock SceneShock{};
    ::GameCore::SceneEffect SceneEffect{};
    ::GameCore::SceneMask SceneMask{};
    ::GameCore::Situation Situation{};
    ::GameCore::SceneParticle SceneParticle{};
    float SceneParticle_X = 0;
    float SceneParticle_Y = 0;
    ::GameCore::SceneAlign SceneAlign{};
    ::GameCore::SceneMirror SceneMirror{};
    float MirrorTime = 0;
    ::GameCore::FacialType Facial{};
    ::GameCore::FacialPos FacialPos{};
    float Facial_X = 0;
    float Facial_Y = 0;
    ::GameCore::Solution FacialSoundClose{};
    ::GameCore::FrameEffect FrameEffect{};
    float NextDialogDelayTime = 0;
    float DialogTalkDelayTime = 0;
    Velmo::String BGFolder;
    Velmo::String BGPic;
    Velmo::String BGM;
    Velmo::String HeroDebutSound;
    Velmo::String HeroExitSound;
    Velmo::String SceneInSound;
    Velmo::String SceneOutSound;
    Velmo::String SceneRepeatSound;
    Velmo::String VoicePack;
    Velmo::String Voice;

    uint32_t Index() const override { return Id; }
    // Id is the only field checked here. An unset Id keeps its default 0 and gives false; links to
    // other rows, such as NextId and the same-time ids, are not verified.
    bool OnLoadFinished() override { return Id != 0; }

    // The ids of the same-time columns, split at ";" on every read. Throws FormatException (or
    // Velmo::OverflowException) naming the row for a piece that is not a decimal u32, an empty
    // piece included: such a column is a table error.
    std::vector<uint32_t> DebutSameTimeDialogIds() const;
    // Each call parses the text again and returns a new vector, so keep the result instead of
    // calling this inside a loop. The ids come back as written, without a check that such rows
    // exist.
    std::vector<uint32_t> ExitSameTimeDialogIds() const;

    // Null or empty text gives an empty list. Order and duplicates are kept: "5;3;5" gives 5, 3,
    // 5. Errors thrown from here do not name the row, since no row is known; the two accessors
    // above add that.
    static std::vector<uint32_t> ParseIds(const Velmo::String& column);

    // The record names Object as its base, not the C++ base class, which is an interface for table
    // rows. A new field needs an entry here and, if it comes from the table, a column in the map
    // below. Some columns differ from their field's name: HeroPicMaterial uses hero_material,
    // FrameEffect uses dialog_frame_effect and VoicePack uses vpack.
    VELMO_RECORD(DialogSetting, "GameCore.DialogSetting", ::Velmo::Serialization::Object, Id, NextId, NextAtSameFrame,
                 NameType, Name, Talk, HeroPicId, HeroFaceId, HeroPos, HeroAlphaClose, CustomHero_X, CustomHero_Y,
                 HeroPicMove_X, HeroPicMove_Y, HeroFacing, HeroPicMaterial, Li_Ke_Debut, HeroDebut, HeroExit, AllHeroExit,
                 DebutTime, ExitTime, DebutAtSameTimeDialogInfo, ExitAtSameTimeDialogInfo, HeroShock, ItemId, ItemPosX,
                 ItemPosY, Transitions, SceneIn, SceneOut, SceneShock, SceneEffect, SceneMask, Situation, SceneParticle,
                 SceneParticle_X, SceneParticle_Y, SceneAlign, SceneMirror, MirrorTime, Facial, FacialPos, Facial_X,
                 Facial_Y, FacialSoundClose, FrameEffect, NextDialogDelayTime, DialogTalkDelayTime, BGFolder, BGPic,
                 BGM, HeroDebutSound, HeroExitSound, SceneInSound, SceneOutSound, SceneRepeatSound, VoicePack, Voice)
    VELMO_SETTING(DialogSetting, VELMO_FILES("dialog_2.xml", "dialog_1.xml"), (Id, "id"), (NextId, "next_id"),
                  (NextAtSameFrame, "next_at_same_frame"), (NameType, "name_type"), (Name, "name"), (Talk, "talk"),
                  (HeroPicId, "hero_pic_id"), (HeroFaceId, "hero_face_id"), (HeroPos, "hero_pos"),
                  (HeroAlphaClose, "hero_alpha_close"), (CustomHero_X, "custom_hero_x"), (CustomHero_Y, "custom_hero_y"),
                  (HeroPicMove_X, "hero_pic_move_x"), (HeroPicMove_Y, "hero_pic_move_y"), (HeroFacing, "hero_facing"),
                  (HeroPicMaterial, "hero_material"), (Li_Ke_Debut, "li_ke_debut"), (HeroDebut, "hero_debut"),
                  (HeroExit, "hero_exit"), (AllHeroExit, "all_hero_exit"), (DebutTime, "debut_time"),
                  (ExitTime, "exit_time"), (DebutAtSameTimeDialogInfo, "debut_at_same_time_dialog"),
                  (ExitAtSameTimeDialogInfo, "exit_at_same_time_dialog"), (HeroShock, "hero_shock"),
                  (ItemId, "item_id"), (ItemPosX, "item_pos_x"), (ItemPosY, "item_pos_y"), (Transitions, "transitions"),
                  (SceneIn, "scene_in"), (SceneOut, "scene_out"), (SceneShock, "scene_shock"),
                  (SceneEffect, "scene_effect"), (SceneMask, "scene_mask"), (Situation, "situation"),
                  (SceneParticle, "scene_particle"), (SceneParticle_X, "scene_particle_x"),
                  (SceneParticle_Y, "scene_particle_y"), (SceneAlign, "scene_align"), (SceneMirror, "scene_mirror"),
                  (MirrorTime, "mirror_time"), (Facial, "facial"), (FacialPos, "facial_pos"), (Facial_X, "facial_x"),
                  (Facial_Y, "facial_y"), (FacialSoundClose, "facial_sound_close"),
                  (FrameEffect, "dialog_frame_effect"), (NextDialogDelayTime, "next_dialog_delay_time"),
                  (DialogTalkDelayTime, "dialog_talk_delay_time"), (BGFolder, "bg_folder"), (BGPic, "bg_pic"),
                  (BGM, "bgm"), (HeroDebutSound, "hero_debut_sound"), (HeroExitSound, "hero_exit_sound"),
                  (SceneInSound, "scene_in_sound"), (SceneOutSound, "scene_out_sound"),
                  (SceneRepeatSound, "scene_repeat_sound"), (VoicePack, "vpack"), (Voice, "voice"))
};

}  // namespace GameCore
