// A row of the hero book: one entry per hero sub group, with its pictures, profile texts, the
// condition that opens it and which animated pictures and cut-ins the hero has.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/Solution.h"

namespace GameCore::HeroSystem {

// Id is the table key. Members such as HeroType, Filter and Gender hide the enumerations of the
// same name inside the class, so those types must keep their HeroSystem:: prefix.
class HeroBookSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    int32_t BookShowId = 0;
    HeroSystem::HeroType HeroType = HeroSystem::HeroType::Adventurer;
    // Filter has no member with value 0, so this initial value matches none of its names until the
    // row supplies one. HeroType and Gender differ: their 0 is a real choice.
    HeroSystem::Filter Filter{};
    HeroSystem::Gender Gender = HeroSystem::Gender::Man;
    float BodyX = 0;
    float BodyY = 0;
    float FaceX = 0;
    float FaceY = 0;
    int32_t HeroPicId = 0;
    // Uses the same yes/no type as the picture flags below but has no Have method, so readers
    // compare it with Solution::YES themselves.
    Solution PreLoadVoice = Solution::NO;
    Velmo::String HeroName;
    Velmo::String HeroShortName;
    // None has its own XML text, so a row can state openly that it sets no condition.
    HeroSystem::OpenCondition OpenCondition = HeroSystem::OpenCondition::None;
    uint32_t Parameter1 = 0;
    Velmo::String FirstKnowData;
    Velmo::String FirstKnowFace;
    Velmo::String Nationality;
    // Age and Birthday are text for display, like the rest of the profile; they are not numbers or
    // dates that could be compared or calculated with.
    Velmo::String Age;
    Velmo::String Birthday;
    uint32_t FamiliarQuestId = 0;
    Velmo::String FamiliarData;
    Velmo::String Like;
    Velmo::String Hate;
    Velmo::String CharacterVoice;
    Velmo::String DrawCardBackground;
    // The flag alone decides HaveSpine. Coordinates in SpineX and SpineY do not switch it on, and
    // a row with YES and both at 0 still counts as having one.
    Solution Spine = Solution::NO;
    float SpineX = 0;
    float SpineY = 0;
    Solution Body = Solution::NO;
    Solution DefaultFace = Solution::NO;
    Solution Setin = Solution::NO;
    Solution SetinWord = Solution::NO;
    Solution Link = Solution::NO;

    uint32_t Index() const override { return Id; }
    // Only the key is tested; empty names and texts do not fail a row.
    bool OnLoadFinished() override { return Id != 0; }

    // This and the five methods after it test for exactly YES, so a flag left at its initial NO
    // reads as absent.
    bool HaveSpine() const { return Spine == Solution::YES; }
    bool HaveBody() const { return Body == Solution::YES; }
    bool HaveDefaultFace() const { return DefaultFace == Solution::YES; }
    bool HaveSetin() const { return Setin == Solution::YES; }
    bool HaveSetinWord() const { return SetinWord == Solution::YES; }
    bool HaveLink() const { return Link == Solution::YES; }

    // The XML names are paired with the fields by hand and do not always follow them: BookShowId
    // is read from "book_id", HeroPicId from "hero_pic" and FirstKnowData from "first_data".
    // Renaming a field therefore need not change the table file, provided its quoted name stays.
    VELMO_RECORD(HeroBookSetting, "GameCore.HeroSystem.HeroBookSetting", ::Velmo::Serialization::Object, Id, BookShowId,
                 HeroType, Filter, Gender, BodyX, BodyY, FaceX, FaceY, HeroPicId, PreLoadVoice, HeroName, HeroShortName,
                 OpenCondition, Parameter1, FirstKnowData, FirstKnowFace, Nationality, Age, Birthday, FamiliarQuestId,
                 FamiliarData, Like, Hate, CharacterVoice, DrawCardBackground, Spine, SpineX, SpineY, Body, DefaultFace,
                 Setin, SetinWord, Link)
    VELMO_SETTING(HeroBookSetting, VELMO_FILES("herobook.xml"), (Id, "id"), (BookShowId, "book_id"),
                  (HeroType, "hero_type"), (Filter, "filter"), (Gender, "gender"), (BodyX, "body_x"), (BodyY, "body_y"),
                  (FaceX, "face_x"), (FaceY, "face_y"), (HeroPicId, "hero_pic"), (PreLoadVoice, "pre_load_voice"),
                  (HeroName, "hero_name"), (HeroShortName, "hero_short_name"), (OpenCondition, "open_condition"),
                  (Parameter1, "parameter1"), (FirstKnowData, "first_data"), (FirstKnowFace, "first_face"),
                  (Nationality, "nationality"), (Age, "age"), (Birthday, "birthday"),
                  (FamiliarQuestId, "familiar_quest_id"), (FamiliarData, "familiar_data"), (Like, "like"),
                  (Hate, "hate"), (CharacterVoice, "character_voice"), (DrawCardBackground, "draw_card_background"),
                  (Spine, "spine"), (SpineX, "spine_x"), (SpineY, "spine_y"), (Body, "body"),
                  (DefaultFace, "default_face"), (Setin, "setin"), (SetinWord, "setin_word"), (Link, "link"))
};

}  // namespace GameCore::HeroSystem
