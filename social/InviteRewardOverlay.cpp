/*
 * Shows the invitation screen with a hero picture and three panels: share, rules and rewards.
 * Create loads the window and hands it the hero and the back action; start() then runs StartUp,
 * which fills the panels, opens the share panel and waits for the pictures before it gives the
 * back key to Close and lifts the change mask. Picture paths gather in LoadPaths while loading,
 * and Close releases them along with the window's own asset. ShowTab keeps the three buttons and
 * panels in step.
 */
#include "social/InviteRewardOverlay.h"

#include <string>

#include "app/Assets/HeroPictures.h"
#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "ui/Kit/Caption.h"
#include "social/InviteRewardManager.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

const std::string InviteRewardOverlay::Path = WindowPath::InBundles("GUI/InviteReward/InviteRewardOverlay");

namespace {

// Reads Path, so it has to stay below it: statics in one file are built in the order they are
// written.
const AssetRegistration g_Registration(InviteRewardOverlay::Path, BuildInviteRewardOverlay);

}  // namespace

Routine InviteRewardOverlay::Create(SceneObject& parent, const GameCore::HeroSystem::HeroBookSetting* heroBook,
                                    std::function<void()> backAction) {
    bool shown = false;
    Routine load = WindowLoader::Load<InviteRewardOverlay>(
        Path, &parent,
        [heroBook, backAction = std::move(backAction)](InviteRewardOverlay& w) mutable {
            w.HeroBook = heroBook;
            w.BackAction = std::move(backAction);
        },
        [&shown](InviteRewardOverlay&) { shown = true; });
    co_await std::move(load);
    // If the window was never shown, StartUp cannot lift the mask, so it is lifted here; otherwise
    // it stays up until the pictures are in.
    if (!shown) UIHost::HideChangeMask();
}

void InviteRewardOverlay::start() {
    // Held until StartUp has pushed the back key's entry, so the key does nothing while the window
    // is still filling.
    m_StartLock.Hold();
    startRoutine(StartUp());
}

Routine InviteRewardOverlay::StartUp() {
    if (InvitePeopleAmount)
        InvitePeopleAmount->setText(std::to_string(GData::Get<InviteRewardManager>().InvitePeopleAmount()));
    if (ShareWnd) ShareWnd->Initialize();
    if (RuleText) RuleText->setText(UIHost::GetString(RuleTextId));
    if (RewardWnd) RewardWnd->Initialize();
    // Opens the first panel after ShareWnd and RewardWnd are initialized; until then no tab has
    // been chosen.
    ClickShare();
    // A caller may pass no hero; the default one is then looked up, which has to happen before
    // LoadHeroPic reads HeroBook.
    if (!HeroBook && GData::Settings().HeroBook) HeroBook = GData::Settings().HeroBook->Find(DefaultHeroBook);
    Routine pictures = LoadHeroPic();
    co_await std::move(pictures);
    m_Escape.Push(Kit::Bound(*this, &InviteRewardOverlay::Close));
    m_StartLock.Release();
    UIHost::HideChangeMask();
}

Routine InviteRewardOverlay::LoadHeroPic() {
    // The callback records each reported path in LoadPaths, which is how Close knows what to
    // release. Both the reference and the bound callback are tied to this window rather than
    // holding a bare pointer.
    return HeroPictures::LoadBodyAndFace(
        Ref<Component>(this), HeroBody, HeroFace, HeroBook,
        Kit::Bound(*this, [](InviteRewardOverlay& w, const std::string& path) { w.LoadPaths.push_back(path); }));
}

// Pressing the rules tab disables RuleBtn, enables the other two and leaves only RuleWnd active. A
// null panel matches none of them, so all three are hidden.
void InviteRewardOverlay::ShowTab(Button* pressed, SceneObject* panel) {
    for (Button* tab : {ShareBtn.get(), RuleBtn.get(), RewardBtn.get()})
        if (tab) tab->setInteractable(tab != pressed);
    for (SceneObject* each :
         {ShareWnd ? &ShareWnd->sceneObject() : nullptr, RuleWnd.get(), RewardWnd ? &RewardWnd->sceneObject() : nullptr})
        if (each) each->setActive(each == panel);
}

void InviteRewardOverlay::ClickShare() { ShowTab(ShareBtn.get(), ShareWnd ? &ShareWnd->sceneObject() : nullptr); }
void InviteRewardOverlay::ClickRule() { ShowTab(RuleBtn.get(), RuleWnd.get()); }
void InviteRewardOverlay::ClickReward() { ShowTab(RewardBtn.get(), RewardWnd ? &RewardWnd->sceneObject() : nullptr); }

void InviteRewardOverlay::Close() {
    if (Lock) return;
    // Set before anything is released, so a second press cannot release the assets or run
    // BackAction twice.
    Lock = true;
    UIHost::ReleaseAsset(Path);
    for (const std::string& path : LoadPaths) UIHost::ReleaseAsset(path);
    LoadPaths.clear();
    UIHost::FreeUnusedAssets();
    m_Escape.Remove();
    destroy(&sceneObject());
    // Runs last, after the assets and the back key entry are given up, so whatever it opens does
    // not meet this window's entry.
    if (BackAction) BackAction();
}

// A scene reference added to this class needs its own line here, or the visitor does not reach it.
// The base class passes on its own references first.
void InviteRewardOverlay::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(HeroBody);
    v(HeroFace);
    v(ShareBtn);
    v(RuleBtn);
    v(RewardBtn);
    v(InvitePeopleAmount);
    v(ShareWnd);
    v(RuleWnd);
    v(RuleText);
    v(RuleParent);
    v(RewardWnd);
}

void BuildInviteRewardOverlay(SceneObject& root) {
    using W = InviteRewardOverlay;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    b.image("Panel/HeroBody", &W::HeroBody);
    b.image("Panel/HeroFace", &W::HeroFace);
    b.bind(&W::ShareBtn, Kit::CaptionButton(b, "Panel/ShareBtn", &W::ClickShare, W::ShareText));
    b.bind(&W::RuleBtn, Kit::CaptionButton(b, "Panel/RuleBtn", &W::ClickRule, W::RuleTabText));
    b.bind(&W::RewardBtn, Kit::CaptionButton(b, "Panel/RewardBtn", &W::ClickReward, W::RewardText));
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &W::Close);
    b.label("Panel/InvitePeopleAmount", &W::InvitePeopleAmount);

    SceneObject& share = b.object("Panel/ShareWnd");
    {
        // A second builder rooted at the share panel, so the paths inside are relative to
        // Panel/ShareWnd and the clicks go to InviteShareWnd, not to the overlay.
        WindowBuilder<InviteShareWnd> s(share);
        s.label("ShareUrlText", &InviteShareWnd::ShareUrlText);
        Kit::CaptionButton(s, "CopyBtn", &InviteShareWnd::CopyUrl, W::CopyText, "btn_blue_n");
        Kit::CaptionButton(s, "ShareBtn", &InviteShareWnd::ShareToTwitter, W::ShareText, "btn_orange_n");
        b.bind(&W::ShareWnd, s.window());
    }
    b.object("Panel/RuleWnd", &W::RuleWnd);
    b.object("Panel/RuleWnd/RuleParent", &W::RuleParent);
    b.label("Panel/RuleWnd/RuleParent/RuleText", &W::RuleText);
    SceneObject& rewards = b.object("Panel/RewardWnd");
    // Has to run before the bind below, which dereferences the InviteRewardWnd component this call
    // puts on the panel.
    BuildInviteRewardWnd(rewards);
    b.bind(&W::RewardWnd, *rewards.getComponent<InviteRewardWnd>());
    // Left inactive, so the window is not seen before it is loaded and shown.
    root.setActive(false);
}
