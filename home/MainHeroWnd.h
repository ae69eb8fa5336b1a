// The player's profile over the home window: name, invite id, title, friend and hero counts,
// coins, login days, guild, self-introduction and the hero the home screen shows. From it the
// player renames the account (the server sets the cool-down), edits the introduction, pins the
// home picture to the main hero or lets it rotate, picks another main hero, and jumps to the
// guild screen or the president room's file room.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Math/Color.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/Label.h"
#include "app/Screens/WindowCreators.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "heroes/SelectHeroWnd.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"
#include "ui/Kit/OwnMask.h"
#include "ui/Kit/Request.h"
#include "ui/Kit/Subscriptions.h"
#include "ui/Tweens/TweenPosition.h"

namespace GameCore::HeroSystem {
class HeroBookSetting;
}

class MainHeroWnd : public Velmo::Engine::Component {
public:
    using HeroPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>;
    static constexpr const char* CHANGE_MAIN_HERO = "Change_Main_Hero";
    static constexpr const char* TimeFormat = "{0:yyyy/MM/dd HH:mm:ss}";

    Velmo::Engine::AssetRef<::SelectHeroWnd> SelectHeroWndPrefab{"MainHeroWnd.SelectHeroWndPrefab"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"MainHeroWnd.HeroAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PlayerName{"MainHeroWnd.PlayerName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OnText{"MainHeroWnd.OnText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> OffText{"MainHeroWnd.OffText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> InviteId{"MainHeroWnd.InviteId"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> FriendAmount{"MainHeroWnd.FriendAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroAmount{"MainHeroWnd.HeroAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MoneyText{"MainHeroWnd.MoneyText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> PointText{"MainHeroWnd.PointText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> LoginDays{"MainHeroWnd.LoginDays"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ContinuousLoginDays{"MainHeroWnd.ContinuousLoginDays"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NextTime{"MainHeroWnd.NextTime"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> GuildName{"MainHeroWnd.GuildName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"MainHeroWnd.HeroPic"};
    Velmo::Engine::AssetRef<Velmo::UI::TweenPosition> SwitchTweenP{"MainHeroWnd.SwitchTweenP"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RenameAsk{"MainHeroWnd.RenameAsk"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RenameResult{"MainHeroWnd.RenameResult"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TopArrow{"MainHeroWnd.TopArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DownArrow{"MainHeroWnd.DownArrow"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DragArea{"MainHeroWnd.DragArea"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> NameInput{"MainHeroWnd.NameInput"};
    Velmo::Engine::AssetRef<Velmo::Engine::InputField> MessageInput{"MainHeroWnd.MessageInput"};
    // The inputs' placeholders.
    Velmo::Engine::AssetRef<Velmo::Engine::Label> NamePlaceholder{"MainHeroWnd.NamePlaceholder"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MessagePlaceholder{"MainHeroWnd.MessagePlaceholder"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DesignationText{"MainHeroWnd.DesignationText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"MainHeroWnd.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"MainHeroWnd.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> SwitchPic{"MainHeroWnd.SwitchPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> DragPart{"MainHeroWnd.DragPart"};
    std::function<const GameCore::HeroSystem::HeroBookSetting*()> GetHeroBookFunc;
    std::function<void()> ResetHeroAction, OpenPresidentRoomAction, RenameAction, CloseAction;
    // Set by the opener when the nine-grid event sent the player: the content starts scrolled to
    // its end.
    bool FromJiugongge = false;
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    // The hero picker, made from its template when first opened.
    Velmo::Engine::Ref<::SelectHeroWnd> SelectHeroWnd;
    Velmo::Engine::Color OnColor{0.31f, 0.243f, 0.224f, 1.0f};
    Velmo::Engine::Color OffColor{0.84f, 0.73f, 0.67f, 1.0f};
    bool PermanentMainHero = false;
    // Set while a jump (guild, president room) or the close is under way.
    bool Lock = false;
    std::map<std::string, std::shared_ptr<Velmo::Engine::Sprite>> LoadSprites;

    // Builds the profile under `parent` with the home menu's links and shows it; ends once it is
    // shown.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, MainHeroWndLinks links);

    void OpenRenameAsk();
    void CloseRenameAsk();
    void EditNameOKBtn();
    void CloseRenameResult();
    void EditIntroduce();
    void ChangePermanentHero();
    void OpenHeroSelectWnd();
    void SelectHero(const HeroPtr& hero);
    void OpenGuildWnd();
    void OpenPresidentRoom();
    void DragChange();
    void CloseWnd();
    // The home menu: the player is back from the president room.
    void PresidentBack();

    void RenameCallback();
    void SetIntoduce();
    void SetHeroCallBack();
    void LoadCrusadeCallBack();
    // The guild button's raid load is on its way: the home menu then leaves for the guild screen
    // when the store reports it.
    bool AwaitsCrusade() const { return m_WaitCrusade; }

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    Velmo::Engine::Routine Start();
    Velmo::Engine::Routine UpdateHero();
    Velmo::Engine::Routine SetImageSprite(Velmo::Engine::Ref<Velmo::Engine::Image> image, std::string path);
    void LoadHeroPic(bool blur);
    void SetPermanentHero();
    void SetDesignation();
    void ReleaseSprites();
    // The guild jump has ended, whichever reply came.
    void CrusadeEnded();

    Kit::Request m_ReName, m_UpdateMessage, m_SetMainHero, m_LoadCrusade;
    Kit::Subscriptions m_Events;
    bool m_WaitCrusade = false;
    EscapeEntry m_Escape, m_RenameAskEscape, m_RenameResultEscape;
    // The back key stays dead until the window stands.
    EscapeLock m_StartLock;
    // The opener's mask until the hero picture stands, then the mask of each new main hero.
    Kit::OwnMask m_Mask;
};

void BuildMainHeroWnd(Velmo::Engine::SceneObject& root);
