// The invitation screen: the share panel with the invite link, the rules and the reward list in
// three tabs beside a hero picture, opened from the home window behind its loading mask.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "social/InviteRewardWnd.h"
#include "social/InviteShareWnd.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Escape/EscapeLock.h"

class InviteRewardOverlay : public Velmo::Engine::Component {
public:
    static const std::string Path;
    static constexpr uint32_t RuleTextId = 709;
    // The buttons' captions.
    static constexpr uint32_t ShareText = 9684, RuleTabText = 9685, RewardText = 9686, CopyText = 9661;
    static constexpr uint32_t DefaultHeroBook = 10099;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroBody{"InviteRewardOverlay.HeroBody"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroFace{"InviteRewardOverlay.HeroFace"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> ShareBtn{"InviteRewardOverlay.ShareBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> RuleBtn{"InviteRewardOverlay.RuleBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> RewardBtn{"InviteRewardOverlay.RewardBtn"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> InvitePeopleAmount{"InviteRewardOverlay.InvitePeopleAmount"};
    Velmo::Engine::AssetRef<InviteShareWnd> ShareWnd{"InviteRewardOverlay.ShareWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RuleWnd{"InviteRewardOverlay.RuleWnd"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> RuleText{"InviteRewardOverlay.RuleText"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> RuleParent{"InviteRewardOverlay.RuleParent"};
    Velmo::Engine::AssetRef<InviteRewardWnd> RewardWnd{"InviteRewardOverlay.RewardWnd"};
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    // Closing has started.
    bool Lock = false;
    std::vector<std::string> LoadPaths;
    std::function<void()> BackAction{};

    // Ends once the screen is shown. A missing asset ends it without a screen and takes the loading
    // mask away, so the home window stays usable.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent,
                                         const GameCore::HeroSystem::HeroBookSetting* heroBook,
                                         std::function<void()> backAction);

    void ClickShare();
    void ClickRule();
    void ClickReward();
    void Close();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;

private:
    Velmo::Engine::Routine StartUp();
    Velmo::Engine::Routine LoadHeroPic();
    void ShowTab(Velmo::Engine::Button* pressed, Velmo::Engine::SceneObject* panel);

    EscapeEntry m_Escape;
    // The back key stays dead until the hero picture stands.
    EscapeLock m_StartLock;
};

void BuildInviteRewardOverlay(Velmo::Engine::SceneObject& root);
