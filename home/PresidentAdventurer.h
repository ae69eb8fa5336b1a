// The president room's adventurer room: a hero book. The player picks an entry in the hero-book
// picker and reads its profile in three sub-tabs (data, personal stories, voices); arrows step
// through the open entries and an expression panel changes the big picture. The room draws no
// picture itself: it calls the five actions the president room gives it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "ui/Escape/EscapeLock.h"

class HeroObj;
class HeroSelectWnd;
class PersonalStoryObj;

// One voice cell: a voice line, or a short sequence of lines spoken together.
class HeroVoiceObj : public Velmo::Engine::Component {
public:
    using VoiceSetting = GameCore::HeroSystem::VoiceSetting;

    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_SelectObj, BlackObj;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Title{"HeroVoiceObj.Title"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NotFinishWord{"HeroVoiceObj.NotFinishWord"};
    Velmo::Engine::Ref<Velmo::Engine::Image> m_Bg;
    Velmo::Engine::Ref<Velmo::Engine::Button> m_Btn;
    std::vector<const VoiceSetting*> VoiceXmls;
    std::function<void(HeroVoiceObj&)> m_SelectCallBack;

    const std::vector<const VoiceSetting*>& m_VoiceXmls() const { return VoiceXmls; }
    void SetData(std::vector<const VoiceSetting*> settings, std::function<void(HeroVoiceObj&)> selectCallBack);
    void SetSelect(bool select);
    void ClickObj();
    void Delete();
};

class PresidentAdventurer : public Velmo::Engine::Component {
public:
    using HeroBookSetting = GameCore::HeroSystem::HeroBookSetting;
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using VoiceSetting = GameCore::HeroSystem::VoiceSetting;
    enum class AdventureType : uint8_t { HeroData = 0, HeroStory = 1, HeroVoice = 2 };

    static constexpr const char* m_InfoKey = "HeroSelectInfo";
    static constexpr const char* m_SelectHero = "SELECT_HERO";
    static constexpr int FaceCount = 18;
    // The sub-tabs' captions (data, story, voice) and the empty story list's notice.
    static constexpr uint32_t TabTexts[] = {2403, 2404, 2405};
    static constexpr uint32_t NoStoryText = 2406;
    static constexpr float FadeTime = 0.2f;
    static constexpr float TextLineHeight = 72.0f;
    static inline const Velmo::Engine::Vector3 DataContentPosition{14.6f, 0.0f, 0.0f};

    // The registered room; none once destroyed.
    static Velmo::Engine::Ref<PresidentAdventurer> Instance;

    AdventureType m_AdventureType = AdventureType::HeroData;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_HeroDataScrollRect, m_FirstKnowBg, m_FamiliarCommentBg;
    Velmo::Engine::Ref<Velmo::Engine::Image> m_FamiliarLine;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_HeroStoryObjArea, m_HeroVoiceObjArea;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_ShowHeroInfoArea, m_HeroDataArea, m_HeroStoryArea, m_HeroVoiceArea;
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_FamiliarArea, m_FamiliarLock, m_FamiliarCommentArea, m_FaceArea,
        m_FamiliarCommentLock;
    Velmo::Engine::Ref<Velmo::Engine::Label> m_FamiliarReLockText, m_FamiliarCommentReLockText;
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> Tabs{"PresidentAdventurer.Tabs"};
    Velmo::Engine::Ref<Velmo::Engine::Button> m_ShowPicBtn;
    Velmo::Engine::AssetRefs<Velmo::Engine::Button> FaceTabs{"PresidentAdventurer.FaceTabs"};
    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_FaceSelectsBg;
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NoStoryWord{"PresidentAdventurer.NoStoryWord"};
    Velmo::Engine::Ref<Velmo::Engine::Label> m_Nationality, m_Age, m_Birthday, m_VoiceActor, m_FirstKnow, m_Like,
        m_Hate, m_FamiliarCommentText;
    std::vector<Velmo::Engine::Ref<Velmo::Engine::SceneObject>> m_HeroObjTran;
    Velmo::Engine::AssetRef<PersonalStoryObj> PersonalStoryObjPrefab{"PresidentAdventurer.PersonalStoryObjPrefab"};
    Velmo::Engine::AssetRef<HeroVoiceObj> HeroVoiceObjPrefab{"PresidentAdventurer.HeroVoiceObjPrefab"};
    Velmo::Engine::AssetRef<HeroSelectWnd> HeroSelectWndPrefab{"PresidentAdventurer.HeroSelectWndPrefab"};
    Velmo::Engine::AssetRef<HeroObj> HeroObjPrefab{"PresidentAdventurer.HeroObjPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FamiliarInfo{"PresidentAdventurer.FamiliarInfo"};
    // None in an asset whose profile area holds no clear picture for the fade to leave alone.
    Velmo::Engine::AssetRefs<Velmo::Engine::Image> AlphaZeroImages{"PresidentAdventurer.AlphaZeroImages",
                                                                   Velmo::Engine::AssetNeed::Optional};

    Velmo::Engine::Ref<HeroSelectWnd> m_HeroSelectWnd;
    const HeroBookSetting* m_HeroBook = nullptr;
    std::vector<const HeroBookSetting*> m_HeroBooks;
    Velmo::Engine::AssetRefs<PersonalStoryObj> PersonalStoryObjs{"PresidentAdventurer.PersonalStoryObjs"};
    Velmo::Engine::AssetRefs<HeroVoiceObj> HeroVoices{"PresidentAdventurer.HeroVoices"};
    // The entry's hero-book cards, made from the card template.
    std::vector<Velmo::Engine::Ref<HeroObj>> HeroObjs;
    std::function<void(uint32_t)> m_SelectHeroAction;
    std::function<void(int)> m_SelectFaceAction;
    std::function<void(HeroVoiceObj*)> m_SelectVoiceAction;
    std::function<void()> m_ShowPicAction, CloseDialogAction;
    int m_FaceSelect = 1;
    Velmo::Engine::Vector3 FamiliarCommentAreaOriPos{};
    Velmo::Engine::Vector2 FirstKnowBgOriSize{}, FamiliarCommentBgOriSize{}, HeroDataScrollRectOriSize{};
    bool PlayAnim = false;
    bool OpenDialog = false;

    void CreateSingleton(std::function<void(uint32_t)> action, std::function<void(int)> selectfaceAction,
                         std::function<void()> showPicAction, std::function<void(HeroVoiceObj*)> voiceAction,
                         std::function<void()> closeDialogAction);
    void SetData(const HeroBookSetting* heroBook);
    void SetHeroList();
    void SetHeroObjs();
    void SelectHero();
    void SetFaceSelect(const std::vector<std::string>& names);

    void ClickTabBtn(int type);
    void ClickDataTab() { ClickTabBtn(0); }
    void ClickStoryTab() { ClickTabBtn(1); }
    void ClickVoiceTab() { ClickTabBtn(2); }
    void BackHeroSelectWnd();
    void ClickNextHero();
    void ClickPreviosHero();
    void OpenSelectFace();
    void CloseSelectFace();
    void SelectFace(int select);
    void ShowPicBtnClick();

    void ClickHeroObj(const HeroBookSetting* heroBook);
    void ClickStoryObj(PersonalStoryObj& obj);
    void HeroVoiceObjClick(HeroVoiceObj& obj);

    // The cells of a voice group, numbered from 0: one per row of use None and of use group 0,
    // one per other use group speaking its rows in sequence.
    static std::vector<std::vector<const VoiceSetting*>> VoiceCells(const std::vector<const VoiceSetting*>& rows);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_HeroSelectWnd);
        v(PersonalStoryObjs);
        v(HeroVoices);
        v(HeroObjs);
    }

protected:
    void start() override;
    void onDestroy() override;

private:
    void SetHeroObj(const HeroBookSetting* heroBook);
    void SetTabData();
    void FillTab();
    void SetAdventureHeroData();
    void SetAdventureHeroStory();
    void SetAdventureHeroVoice();
    void MarkFaces();
    void StepHero(int step);
    Velmo::Engine::Routine BackHeroSelectAnimation(bool open, std::function<void()> action);

    // The back key stays off from an arrow until the president room has shown the next hero.
    EscapeLock m_EscapeLock;
};

// The room's layout under `root` (for the president room's template).
void BuildPresidentAdventurer(Velmo::Engine::SceneObject& root);
