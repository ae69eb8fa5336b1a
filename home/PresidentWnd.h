// The president room: the office screen with one big hero picture (body and expression) that
// changes expression and speaks voice lines, and two tabs, the adventurer room (a hero book) and
// the file room (stories and titles). One window at a time; it keeps the sprites and clips of
// every hero it showed until it closes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Assets/AssetLoader.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Sprite.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/Subscriptions.h"

namespace GameCore::CharacterSystem::Protocols {
class M2C_ChangeDesignation;
}
class PresidentAdventurer;
class PresidentFileRoom;
class ShowHeroPic;
class HeroVoiceObj;

// The tab open; also the index of its tab button and the help page.
enum class PresidentType : uint8_t { Adventurer = 0, FileRoom = 1, HomePage = 2 };

// What the opener asks of the room.
struct PresidentWndInfo {
    PresidentType StartTabType = PresidentType::HomePage;
    // When set, a back button replaces the home button and this runs once the room has closed.
    std::function<void()> BackAction{};
};

class PresidentWnd : public Velmo::Engine::Component {
public:
    using HeroBookSetting = GameCore::HeroSystem::HeroBookSetting;
    using VoiceSetting = GameCore::HeroSystem::VoiceSetting;
    using Sprites = std::map<std::string, std::shared_ptr<Velmo::Engine::Sprite>>;
    using SpritesLoad = std::shared_ptr<AssetLoader::LoadAssetOperation<Velmo::Engine::Sprite>>;
    using ClipLoad = std::shared_ptr<AssetLoader::LoadAssetOperation<Velmo::Engine::AudioClip>>;

    static const std::string Path;
    static constexpr uint32_t HostHeroBookId = 10001;
    static constexpr uint32_t AdventurerTabText = 2401, FileRoomTabText = 2402;
    static constexpr float FadeOutTime = 0.3f;
    static constexpr float FadeInTime = 0.5f;
    static constexpr float VoiceGap = 0.5f;
    // Loaders of a hero's picture sprites and of a voice clip; tests replace them.
    static inline std::function<SpritesLoad(const std::string&)> PicLoader = [](const std::string& path) {
        return AssetLoader::LoadAllAsync<Velmo::Engine::Sprite>(path);
    };
    static inline std::function<ClipLoad(const std::string&)> VoiceLoader = [](const std::string& path) {
        return AssetLoader::LoadAsync<Velmo::Engine::AudioClip>(path);
    };

    // The open window; none once destroyed.
    static Velmo::Engine::Ref<PresidentWnd> Instance;

    Velmo::Engine::AssetRef<PresidentAdventurer> AdventurerPrefab{"PresidentWnd.AdventurerPrefab"};
    Velmo::Engine::AssetRef<PresidentFileRoom> FileRoomPrefab{"PresidentWnd.FileRoomPrefab"};
    Velmo::Engine::AssetRef<::ShowHeroPic> ShowHeroPicPrefab{"PresidentWnd.ShowHeroPicPrefab"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ShowHeroPicParent{"PresidentWnd.ShowHeroPicParent"};
    std::shared_ptr<Velmo::Engine::Sprite> TopBtnN, TopBtnS;
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroDialogPart{"PresidentWnd.HeroDialogPart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroDialogText{"PresidentWnd.HeroDialogText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DialogHeroName{"PresidentWnd.DialogHeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"PresidentWnd.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"PresidentWnd.HeroFace"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Image> Tabs{"PresidentWnd.Tabs"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Label> TabTexts{"PresidentWnd.TabTexts"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> AdventurerParent{"PresidentWnd.AdventurerParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> FileRoomParent{"PresidentWnd.FileRoomParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HomeBtn{"PresidentWnd.HomeBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> BackBtn{"PresidentWnd.BackBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HelpBtn{"PresidentWnd.HelpBtn"};

    PresidentType NowType = PresidentType::HomePage;
    const HeroBookSetting* HeroBook = nullptr;
    const HeroBookSetting* HeroInitialBook = nullptr;
    Velmo::Engine::Ref<::PresidentAdventurer> m_PresidentAdventurer;
    Velmo::Engine::Ref<::PresidentFileRoom> m_PresidentFileRoom;
    Velmo::Engine::Ref<::ShowHeroPic> m_ShowHeroPic;
    std::map<uint32_t, std::string> HeroPicPaths;
    std::map<std::string, std::string> VoicePaths;
    std::map<uint32_t, Sprites> PreHeroPics;
    std::map<std::string, std::shared_ptr<Velmo::Engine::AudioClip>> PreVoices;
    int m_Face = 2;
    PresidentWndInfo Info{};
    std::function<void()> BackAction;

    // The only way to open the room; nothing while one is open; ends once it has started.
    static Velmo::Engine::Routine CreateSingleton(Velmo::Engine::SceneObject& parent, Velmo::Engine::Vector3 pos,
                                                  PresidentWndInfo openInfo);

    // Fades the picture out; run on the caller's host (the hero-book picker's).
    Velmo::Engine::Routine CloseHeroImage();

    void ClickTabBtn(int type);
    void ClickAdventurerTab() { ClickTabBtn(0); }
    void ClickFileRoomTab() { ClickTabBtn(1); }
    void ClickHelpBtn();
    void ClickBackBtn();
    void ClickHomeBtn();

    // The adventurer room's five actions.
    void ResetHero(uint32_t heroBookId);
    void ResetFace(int face);
    void ShowPic();
    void PlayerHeroVoice(HeroVoiceObj* voiceObj);
    void CloseHeroDialog();

    void ShowInitialHero();
    void SetHeroPic(const HeroBookSetting& setting, Velmo::Engine::Image* body, Velmo::Engine::Image* face,
                    const std::string& faceId);
    void SetFace(const std::string& face);
    void ChangeDesignationCallBack(const GameCore::CharacterSystem::Protocols::M2C_ChangeDesignation& protocol);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_PresidentAdventurer);
        v(m_PresidentFileRoom);
        v(m_ShowHeroPic);
    }

protected:
    void onDestroy() override;

private:
    Velmo::Engine::Routine Initialize(PresidentWndInfo info);
    Velmo::Engine::Routine StartPreLoadHero(uint32_t heroBookID);
    Velmo::Engine::Routine StartPreLoadVoice(uint32_t heroBookID);
    Velmo::Engine::Routine HeroImageAnimation(const HeroBookSetting* row);
    Velmo::Engine::Routine VoiceLines(std::vector<const VoiceSetting*> rows);
    void SetTabBtn();
    void SetPresidentType();
    void SetHero(const HeroBookSetting* heroBook);
    void HideDialog();
    void SetImagesAlpha(float alpha);
    void Close(bool back);
    void CloseWnd();

    Velmo::Engine::RoutineHandle m_VoiceRoutine, m_PicRoutine;
    EscapeEntry m_Escape;
    EscapeLock m_EscapeLock;
    Kit::Subscriptions m_Events;
};

// The room's layout under `root`.
void BuildPresidentWnd(Velmo::Engine::SceneObject& root);
