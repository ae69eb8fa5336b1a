/*
 * Routes the game between its screens: one hub object opens windows, covers the changes with masks
 * and leads into battles. Static functions such as OpenMainWnd forward to the hub in s_Instance
 * and do nothing without one. start() chooses role creation, the guide or StartSequence, which
 * passes the bundle check and a recorded battle on its way to the main window. Many windows come
 * from WindowCreators slots, which may be empty; StartOpener runs such a routine and can lift the
 * mask afterwards. MaskObj holds the mask that is up, and m_FadingMasks those on their way out.
 */
#include "app/Screens/MainScreen.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/Attribution/AttributionReporter.h"
#include "app/Bundles/BundleLoadScreen.h"
#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Managers/Character.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/CloudAni.h"
#include "app/Screens/CreateRoleWnd.h"
#include "app/Screens/SettingWnd.h"
#include "app/Stores/IBattleRecordStore.h"
#include "app/Stores/IExploreStore.h"
#include "app/Stores/IGuideStore.h"
#include "app/Stores/IJiugonggeStore.h"
#include "app/Stores/IStageStore.h"
#include "gamecore/EditTeamSystem/EditTeamBase/CharacterEditTeamManagerBase.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"
#include "core/Loggers/Logger.h"
#include "core/Utilities/Probability.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/Protocols/GameSettingContextExtensionsToProtocol.h"
#include "gamecore/JiugonggeSystem/JiugonggeType.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "ui/Dialogs/AlertTip.h"
#include "ui/Dialogs/PrecautionsWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/Masks/BubbleChangeMask.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Protocols::C2M_RestoreBattle;
using GameCore::BattleSystem::Protocols::M2C_RestoreBattle;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;

Ref<MainScreen> MainScreen::s_Instance;

namespace {

// Each handler is kept with an id because std::function values cannot be compared with each other;
// the id is what RemoveCreateBattleAction looks for.
std::vector<std::pair<int, MainScreen::Action>> g_CreateBattleActions;
// Reset leaves this counter alone, so an id given out before a reset cannot remove a handler added
// after it.
int g_NextCreateBattleActionId = 0;

void Run(const MainScreen::Action& action) {
    // Calling an empty std::function throws std::bad_function_call, so callers can pass an action
    // here without testing it.
    if (action) action();
}

constexpr std::string_view DefaultBackground = "main_background";

// Shows or hides the home's backdrop; a stage picture that could not be loaded leaves the
// default backdrop rather than nothing.
void ShowBackground(Image* background, bool show) {
    if (!background) return;
    // Only an empty sprite is replaced, so a stage picture that is already loaded stays when the
    // backdrop is hidden and shown again.
    if (show && !background->sprite) background->sprite = WindowBuilder<MainScreen>::spriteNamed(DefaultBackground);
    background->sceneObject().setActive(show);
}

// Loads the stage's picture into the backdrop; one that does not come leaves the default backdrop
// on a shown backdrop, not an empty layer.
Routine LoadBackground(Ref<Image> background, std::string path) {
    Routine load = GUIExtensions::LoadAsync(background, std::move(path), true, true);
    co_await std::move(load);
    // The backdrop may have been destroyed or hidden while the load ran, so both are tested after
    // the wait; one that OpenMapWnd hid in the meantime stays hidden.
    if (background && background->sceneObject().activeSelf()) ShowBackground(background.get(), true);
}

// Fades out the solid-colour mask the login put up, then goes on; at once without a root (tests
// and tools) or when the mask is gone already.
void AfterSolidMask(MainScreen::Action next) {
    if (GameMainObject* root = GData::gameMainObject.get())
        root->OutSoliderMask(std::move(next));
    else
        next();
}

void BuildMainScreen(SceneObject& root) {
    WindowBuilder<MainScreen> b(root);
    // The stage's picture replaces the placeholder once it is loaded.
    b.image("MainBackground", &MainScreen::MainBackground, DefaultBackground).sceneObject().setActive(false);
    const auto mask = AssetCatalogue::instance().load<Prefab>(ChangeMask::Path);
    // If the mask's prefab is not available, ChangeMaskPrefab stays empty and OpenMask runs its
    // callback at once. The const_cast only lets the field refer to the template; OpenMask sets
    // its values on a copy, not on the template.
    if (const ChangeMask* source = mask ? mask->component<ChangeMask>() : nullptr)
        b.bind(&MainScreen::ChangeMaskPrefab, *const_cast<ChangeMask*>(source));

    b.bindTemplate(
        "Templates/BubbleChangeMask",
        [](SceneObject& bubbleRoot) {
            bubbleRoot.addComponent<Canvas>().sortingOrder = ChangeMask::SortingOrder;
            auto& bubbleMask = bubbleRoot.addComponent<BubbleChangeMask>();
            SceneObject& bubble = bubbleRoot.createChild("Bubble");
            auto& tween = bubble.addComponent<Velmo::UI::TweenScale>();
            tween.from = Vector3::zero();
            tween.to = Vector3::one();
            tween.setEnabled(false);
            bubble.addComponent<Image>().sprite = WindowBuilder<MainScreen>::spriteNamed("battle_bubble");
            bubble.setActive(false);
            WindowBuilder<MainScreen>::bind(bubbleMask, &BubbleChangeMask::Bubble, tween);
            for (auto [name, field] : {std::pair{"Odd", &BubbleChangeMask::BubbleOddGrid},
                                       std::pair{"Even", &BubbleChangeMask::BubbleEvenGrid}}) {
                auto& grid = bubbleRoot.createChild(name).addComponent<GridLayout>();
                grid.constraint = GridLayout::Constraint::FixedRowCount;
                // The string_view makes this a comparison of text; name is a plain character
                // pointer, and comparing two of those would compare addresses. Odd gets 6 rows and
                // Even gets 5.
                grid.constraintCount = std::string_view(name) == "Odd" ? 6 : 5;
                WindowBuilder<MainScreen>::bind(bubbleMask, field, grid);
            }
        },
        &MainScreen::BubbleChangeMaskPrefab);

    b.bindTemplate(
        "Templates/AlertTip",
        [](SceneObject& tipRoot) {
            WindowBuilder<AlertTip> t(tipRoot);
            // A tap anywhere closes the tip.
            t.image("Close", nullptr, "common_tip_close_area").color = Color(0.0f, 0.0f, 0.0f, 0.01f);
            t.fill("Close");
            t.button("Close", &AlertTip::CloseTip);
            SceneObject& part = t.object("MessagePart");
            t.bind(&AlertTip::MessagePart, part.transform());
            t.image("MessagePart/Bg", nullptr, "common_tip_bg");
            Label& text = t.label("MessagePart/Message", &AlertTip::MessageText);
            text.wrap = true;
            text.transform().setSize({400.0f, 0.0f});
            t.bind(&AlertTip::MessageRectTransform, text.transform());
        },
        &MainScreen::AlertTipPrefab);
}

const AssetRegistration g_Registration(MainScreen::Path, BuildMainScreen);

SceneObject& Hub(MainScreen& hub) { return hub.sceneObject(); }

}  // namespace

MainScreen* MainScreen::Instance() { return s_Instance.get(); }

int MainScreen::AddCreateBattleAction(Action handler) {
    // The counter is raised before use, so the first id is 1 and 0 is never handed out until the
    // counter wraps.
    g_CreateBattleActions.emplace_back(++g_NextCreateBattleActionId, std::move(handler));
    return g_NextCreateBattleActionId;
}

void MainScreen::RemoveCreateBattleAction(int id) {
    std::erase_if(g_CreateBattleActions, [id](const auto& entry) { return entry.first == id; });
}

void MainScreen::RaiseCreateBattleAction() {
    // Works on a copy, so a handler may add or remove handlers while the loop runs. One removed
    // during the loop still runs this time, and one added waits for the next raise.
    const auto handlers = g_CreateBattleActions;
    for (const auto& [id, handler] : handlers) Run(handler);
}

// Forgets the hub and the handlers but does not destroy the hub's object. After this, Instance()
// gives null and Create makes a new hub.
void MainScreen::Reset() {
    s_Instance = nullptr;
    g_CreateBattleActions.clear();
}

void MainScreen::CheckLoadTheOpenMainScreen() {
    // Can be called as often as data arrives: it returns until everything is loaded, and again
    // once a hub exists, so the first-login flag and the hub are set up once per hub.
    if (!GData::IsAllDataLoad() || Instance()) return;
    GData::IsFirsLogin = true;
    Velmo::Loggers::Logger::Instance().Notice("All account data loaded.");
    Create(GData::MainCanvas.get());
}

MainScreen* MainScreen::Create(SceneObject* parent) {
    // An existing hub is reused: it is shown, moved under the given parent and put back to zero
    // position and no rotation. The scale is left to start().
    if (!Instance()) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(Path);
        const MainScreen* source = prefab ? prefab->component<MainScreen>() : nullptr;
        Scene* scene = parent && parent->scene() ? parent->scene() : Scene::current();
        // Stored before setActive, so code that runs as the hub becomes active already finds it
        // through Instance().
        if (source && scene) s_Instance = &scene->instantiate(*source, parent);
    }
    if (MainScreen* hub = Instance()) {
        hub->sceneObject().setActive(true);
        hub->sceneObject().setParent(parent);
        hub->transform().setLocalPosition(Vector3::zero());
        hub->transform().setLocalRotation(Quaternion::identity());
    }
    return Instance();
}

void MainScreen::start() {
    transform().setLocalScale(Vector3::one());
    ::Character& character = GData::Character();
    if (character.Data() && character.LoginDays() > 1)
        GData::Get<IJiugonggeStore>().CheckUpdateQuestProtocol(
            GameCore::JiugonggeSystem::JiugonggeType::SECOND_LOGIN_GIFT);
    GData::MainWndNeedPlayVoice = true;
    if (MainBackground) MainBackground->sceneObject().setActive(false);
    // An account without a name goes to role creation before anything else. CreateRoleWnd then
    // makes its own choice between the guide and the main window, so StartSequence is not needed
    // on that path.
    if (character.Name().empty()) {
        CreateRoleWnd::Create(GData::MainCanvas.get(), Vector3::zero());
    } else if (!GData::GuideEnable()) {
        StartSequence();
    } else if (GData::Get<IGuideStore>().NeedGuide()) {
        // Opens the group after the stored step: a step of 0 gives group 1, the same group that
        // CreateRoleWnd opens for a new role.
        OpenGuideWndWait(GData::Get<IGuideStore>().MainGuideStep() + 1);
    } else {
        StartSequence();
    }
    // From here on the calls run whichever screen was chosen above, role creation included.
    if (AttributionReporter* reporter = AttributionReporter::Instance()) reporter->SetPushMessage();
    GData::Get<IExploreStore>().SetAllExploreNotification(PlayerPrefsManager::ExploreNotification());
}

// Chains three steps by continuation: the solid mask goes, CheckBundleLoad runs, and
// CheckBundleEnd follows. The later steps may run in other frames, so each is bound to the hub
// with Kit::Bound rather than holding a bare pointer.
void MainScreen::StartSequence() {
    AfterSolidMask(
        Kit::Bound(*this, [](MainScreen& hub) { hub.CheckBundleLoad(Kit::Bound(hub, &MainScreen::CheckBundleEnd)); }));
}

void MainScreen::CheckBundleLoad(Action endAction) {
    ServerOption* option = ServerOption::Instance();
    // Only this source brings up the load screen, which takes over endAction. With another source,
    // or with no option at all, endAction runs inside this call.
    if (option && option->AssetLoaderSource == AssetSource::AssetBundleUrl) {
        startRoutine(BundleLoadScreen::CreateThenWaitDestroy(GData::MainCanvas, std::make_shared<AllBundleFilterInfo>(),
                                                             std::move(endAction)));
        return;
    }
    Run(endAction);
}

void MainScreen::CheckBundleEnd() {
    if (!GData::Get<IBattleRecordStore>().HaveBattleRecord()) {
        CheckDispersionGuideOrOpenMainWnd();
        return;
    }
    AfterSolidMask(Kit::Bound(*this, [](MainScreen& hub) {
        auto& preferences = PlatformServices::RequirePreferences();
        // The record's key is deleted and committed before the request goes out, so it is gone
        // from the preferences even if the app ends before the server answers.
        preferences.DeleteKey(PlayerPrefsManager::AccountKey("BattleRecord"));
        PlayerPrefsManager::Commit();
        hub.SendRestoreBattle();
    }));
}

// Asked again until the server answers.
void MainScreen::SendRestoreBattle() {
    m_RestoreBattle.Send<M2C_RestoreBattle>(
        std::make_shared<C2M_RestoreBattle>(),
        {.Mask = Kit::MaskPicture::None, .OnTimeout = Kit::Bound(*this, &MainScreen::SendRestoreBattle)});
}

void MainScreen::CheckDispersionGuideOrOpenMainWnd() {
    const uint32_t groupId = GData::Get<IGuideStore>().NeedDispersionGuideGroupId();
    // A group id of 0 means that no guide group is due, and the way to the main window is free.
    if (groupId != 0) {
        OpenGuideWndWait(groupId);
        return;
    }
    // OpenMainWnd is the mask's callback, so the window is created once the mask has come up. The
    // solid mask is faded out before that, through AfterSolidMask below.
    auto open = [] { IntoChangeMask(&MainScreen::OpenMainWnd, ChangeMask::MaskType::LOADING, false); };
    AfterSolidMask(open);
}

void MainScreen::OpenGuideWndWait(uint32_t groupId) {
    // One guide at a time: while GuideWnd::Instance is set, a further request is dropped, not
    // queued.
    if (GuideWnd::Instance || !WindowCreators::GuideWnd) return;
    startRoutine(WindowCreators::GuideWnd(groupId));
}

void MainScreen::OpenGuideWnd(uint32_t groupId) {
    if (MainScreen* hub = Instance()) hub->OpenGuideWndWait(groupId);
}

void MainScreen::CheckBundle(Action endAction) {
    if (MainScreen* hub = Instance()) hub->CheckBundleLoad(std::move(endAction));
}

// --- the transition mask -------------------------------------------------------------------

void MainScreen::IntoChangeMask(Action callBack, ChangeMask::MaskType mask, bool needBlur) {
    // Without a hub the callback is not run, unlike in AfterMaskGone, which runs its action in
    // that case.
    if (MainScreen* hub = Instance()) hub->OpenMask(std::move(callBack), mask, needBlur);
}

void MainScreen::OpenMask(Action callBack, ChangeMask::MaskType mask, bool needBlur) {
    // A second request neither stacks a mask nor changes the type or blur of the one that is up.
    // Its callback runs inside this call, which can be before the first mask has finished covering
    // the screen.
    if (MaskObj || !ChangeMaskPrefab) {
        // A mask already covers the screen (or none can be shown): go on at once.
        Run(callBack);
        return;
    }
    ChangeMask& copy = ComponentExtension::Duplicate(*ChangeMaskPrefab, GData::WorldParent.get(), false);
    // The fields are filled in before setActive, because the mask's start() launches Into, which
    // reads Mask and NeedBlur and later calls CallBackAction.
    copy.CallBackAction = std::move(callBack);
    copy.Mask = mask;
    copy.NeedBlur = needBlur;
    copy.sceneObject().setActive(true);
    MaskObj = &copy;
    // Counted across routers, so that a mask of a later router never takes an earlier one's id.
    static std::uint64_t shown = 0;
    m_MaskId = ++shown;
}

// Ids begin at 1, which leaves 0 to mean that no mask is up. A mask that is already fading out
// counts as none here, since CloseMask empties MaskObj.
std::uint64_t MainScreen::ShownMaskId() {
    const MainScreen* hub = Instance();
    return hub && hub->MaskObj ? hub->m_MaskId : 0;
}

void MainScreen::OutChangeMask(Action callBack) {
    if (MainScreen* hub = Instance()) hub->CloseMask(std::move(callBack));
}

void MainScreen::OutChangeMask() {
    if (MainScreen* hub = Instance()) hub->CloseMask(nullptr);
}

void MainScreen::CloseMask(Action callBack) {
    // With no mask up the callback still runs, so a caller can put its next step here without
    // knowing whether a mask was shown.
    if (!MaskObj) {
        Run(callBack);
        return;
    }
    ChangeMask* mask = MaskObj.get();
    // Emptied before Out is called, so a new mask can open while this one fades, and a second
    // CloseMask does not call Out on the same mask again.
    MaskObj = nullptr;
    // Drops the entries whose masks have been destroyed, which keeps the list from growing with
    // each screen change.
    std::erase_if(m_FadingMasks, [](const Ref<ChangeMask>& m) { return !m; });
    m_FadingMasks.emplace_back(mask);
    mask->Out(std::move(callBack));
}

// Counts the fading masks too: MaskObj alone would report an uncovered screen as soon as CloseMask
// is called, while the old mask may still be on its way out.
bool MainScreen::MaskShown() const {
    if (MaskObj) return true;
    return std::any_of(m_FadingMasks.begin(), m_FadingMasks.end(),
                       [](const Ref<ChangeMask>& m) { return static_cast<bool>(m); });
}

void MainScreen::AfterMaskGone(Action then) {
    if (!then) return;
    MainScreen* hub = Instance();
    if (!hub || !hub->MaskShown()) {
        then();
        return;
    }
    // WaitMaskGone tests MaskShown afresh each frame, so a mask that opens during the wait
    // prolongs it. The wait is a routine of the hub, not of the caller.
    hub->startRoutine(hub->WaitMaskGone(std::move(then)));
}

Routine MainScreen::WaitMaskGone(Action then) {
    while (MaskShown()) co_await NextFrame{};
    then();
}

// --- battle entry ----------------------------------------------------------------------------

void MainScreen::CheckBattleBeforDialog(CreateBattleDataPtr createBattle) {
    if (!Instance()) return;
    // The current mask leaves first and the rest runs as its callback, possibly many frames later;
    // that is why the hub is tested a second time inside.
    OutChangeMask([createBattle] {
        if (!Instance() || !createBattle) return;
        // A guild crusade goes straight to the battle, so its Parameter is not looked up as a
        // stage id.
        if (createBattle->Kind == BattleKind::GUILD_CRUSADE) {
            OpenBattle(createBattle);
            return;
        }
        const auto& stages = GData::Settings().Stage;
        const auto* stage = stages ? stages->Find(createBattle->Parameter) : nullptr;
        // The story plays only before a stage that has an opening dialog and that the player has
        // not passed; otherwise the battle opens directly.
        if (stage && stage->StartDialog != 0 &&
            !GData::Get<GameCore::StageSystem::StageBase::CharacterStageManagerBase>().StageIsPass(
                createBattle->Parameter)) {
            // On the story path the handlers are raised here and again when the bubble wipe calls
            // back in OpenBattleWait, so a handler has to bear running twice for one battle.
            RaiseCreateBattleAction();
            DialogWndCreateArgs args;
            args.Parent = GData::MainCanvas;
            args.CanSkip = true;
            args.DialogId = stage->StartDialog;
            args.RestoreOriginBgm = false;
            // Carries the battle data through the story, so that its end leads back into
            // OpenBattle.
            args.BackAction = [createBattle] { OpenBattle(createBattle); };
            // args is captured by copy, as the mask's callback runs after this function has
            // returned.
            IntoChangeMask([args] { OpenDialog(args); }, ChangeMask::MaskType::LOADING, true);
            return;
        }
        OpenBattle(createBattle);
    });
}

void MainScreen::OpenBattle(CreateBattleDataPtr createBattle) {
    if (MainScreen* hub = Instance()) hub->startRoutine(hub->OpenBattleWait(std::move(createBattle)));
}

Routine MainScreen::OpenBattleWait(CreateBattleDataPtr createBattle) {
    SetGuideMask(true);
    if (!BubbleChangeMaskPrefab) {
        // Nothing else opens the battle: the tutorial's taps must not stay blocked for it.
        SetGuideMask(false);
        Velmo::Loggers::Logger::Instance().Error(
            "The battle on stage {0} cannot open: the hub has no bubble wipe template (BubbleChangeMaskPrefab).",
            createBattle ? createBattle->Parameter : 0u);
        co_return;
    }
    BubbleChangeMask& bubble = ComponentExtension::Duplicate(*BubbleChangeMaskPrefab, GData::WorldParent.get(), false);
    // The handlers, the hiding of the backdrop and the start of the battle window all wait for the
    // wipe's callback. The lambda keeps its own pointer to the battle data, which therefore
    // outlives this routine.
    bubble.CallBackAction = Kit::Bound(*this, [createBattle](MainScreen& hub) {
        RaiseCreateBattleAction();
        if (hub.MainBackground) hub.MainBackground->sceneObject().setActive(false);
        if (WindowCreators::BattleWnd && GData::WorldParent)
            hub.startRoutine(WindowCreators::BattleWnd(*GData::WorldParent, createBattle));
    });
    bubble.sceneObject().setActive(true);
    bubble.Initialize(true);
}

void MainScreen::SetGuideMask(bool isOpen) {
    if (GuideWnd* guide = GuideWnd::Instance.get()) guide->SetGuideMask(isOpen);
}

// --- tips, clouds, background ----------------------------------------------------------------

void MainScreen::CreateTip(Vector3 position, const std::string& message) {
    if (MainScreen* hub = Instance()) hub->CreateAlertTip(position, message);
}

void MainScreen::CreateAlertTip(Vector3 position, const std::string& message) {
    if (!AlertTipPrefab) return;
    AlertTip& tip = ComponentExtension::Duplicate(*AlertTipPrefab, GData::AlertCanvas.get(), false);
    // Position and message are set before the tip is activated, so the tip has them from its first
    // active moment.
    tip.Position = position;
    tip.Message = message;
    tip.sceneObject().setActive(true);
}

void MainScreen::SetCloud(CloudAni* cloud) {
    // Only remembers the curtain. An earlier one is not closed here; a curtain destroys its own
    // object in CloseObj.
    if (MainScreen* hub = Instance()) hub->Cloud = cloud;
}

void MainScreen::OutCloud(Action endAction) {
    if (MainScreen* hub = Instance()) hub->OutCloudAni(std::move(endAction));
}

void MainScreen::OutCloudAni(Action endAction) {
    // The curtain runs the action at the end of its opening clip. With no curtain the action runs
    // at once, so the caller's next step does not depend on one being there.
    if (CloudAni* cloud = Cloud.get()) {
        cloud->Out(std::move(endAction));
        return;
    }
    Run(endAction);
}

// The flag describes the hero item view, not the backdrop: true hides the backdrop, and false
// shows it again, with the default picture if none is loaded.
void MainScreen::OpenHeroItemSetData(bool open) { ShowBackground(MainBackground.get(), !open); }

// --- openers -----------------------------------------------------------------------------------

Routine MainScreen::OpenWait(std::optional<Routine> create, bool outMask) {
    // No window to take the mask away: the hub does, whoever would have.
    if (!create) {
        OutChangeMask();
        co_return;
    }
    // The mask is lifted only after the create routine has ended, so the player does not see a
    // window half built. With outMask false the mask is left to the window.
    co_await std::move(*create);
    if (outMask) OutChangeMask();
}

void MainScreen::StartOpener(std::optional<Routine> create, bool outMask) {
    startRoutine(OpenWait(std::move(create), outMask));
}

void MainScreen::OpenMainWnd() {
    if (MainScreen* hub = Instance()) hub->startRoutine(hub->OpenMainWndWait());
}

Routine MainScreen::OpenMainWndWait() {
    const std::string path = GData::Get<IStageStore>().GetMainWndBackground();
    // The same path means that the picture is kept and only shown again. A new path releases the
    // old asset, remembers the new path and starts a load, so returning from a battle or the map
    // to an unchanged stage loads nothing.
    if (path == BackgroundPath) {
        ShowBackground(MainBackground.get(), true);
    } else {
        // The old picture's bundle is no longer needed by the background.
        if (!BackgroundPath.empty()) UIHost::ReleaseAsset(BackgroundPath);
        BackgroundPath = path;
        // The load runs on the UI host and is not awaited, so the main window can open before its
        // picture has arrived.
        if (UIHost* host = UIHost::Current())
            host->StartCoroutine(LoadBackground(Ref<Image>(MainBackground.get()), path));
    }
    if (!WindowCreators::MainWnd) co_return;
    Routine create = WindowCreators::MainWnd(Hub(*this));
    co_await std::move(create);
}

namespace {

// The create routine a slot gives, or none for an empty slot.
template <class Slot, class... Args>
std::optional<Routine> Make(const Slot& slot, Args&&... args) {
    if (!slot) return std::nullopt;
    return slot(std::forward<Args>(args)...);
}

}  // namespace

void MainScreen::OpenMapWnd(const OpenMapInfo& info) {
    MainScreen* hub = Instance();
    if (!hub) return;
    // OpenDrawCardWnd hides the backdrop in the same way; OpenMainWndWait brings it back on the
    // way home.
    if (hub->MainBackground) hub->MainBackground->sceneObject().setActive(false);
    hub->StartOpener(Make(WindowCreators::MapOverlay, info), false);
}

void MainScreen::OpenEditTeamWnd(EditTeamWndEditType type) {
    if (MainScreen* hub = Instance()) hub->StartOpener(Make(WindowCreators::EditTeamWnd, Hub(*hub), type), false);
}

void MainScreen::OpenBadgeWnd(const BadgeWndInfo& info, HeroBook heroBook) {
    if (MainScreen* hub = Instance()) hub->StartOpener(Make(WindowCreators::BadgeWnd, Hub(*hub), heroBook, info), true);
}

namespace {

MainScreen::HeroBook HeroBookOf(const GameCore::HeroSystem::Protocols::Structure::HeroData& hero) {
    return GameCore::HeroSystem::Protocols::GameSettingContextExtensionsToProtocol::GetHeroBookSetting(
        hero, GData::Settings());
}

}  // namespace

// Picks the hero that the badge window shows: the main hero when the permanent preference is on,
// otherwise a random eligible member of team 0, with the main hero as fallback. If no hero is
// found, no window opens.
void MainScreen::OpenBadgeSource(const BadgeWndInfo& info) {
    using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;
    const auto& heroes = GData::Get<GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase>();
    std::shared_ptr<const HeroData> hero;
    if (PlayerPrefsManager::PermanentMainHero()) {
        hero = heroes.GetMainHero();
        if (!hero) return;
    } else {
        struct Entry {
            int32_t Pos;
            std::shared_ptr<const HeroData> Hero;
        };
        std::vector<Entry> eligible;
        if (auto team =
                GData::Get<GameCore::EditTeamSystem::EditTeamBase::CharacterEditTeamManagerBase>().GetEditTeam(0)) {
            for (const auto& edit : team->EditDatas) {
                // A position can be empty in two ways, as a null entry or as one with a default
                // Guid.
                if (!edit || edit->HeroUid == Velmo::Guid()) continue;
                auto member = heroes.GetHero(edit->HeroUid);
                if (!member) continue;
                const auto* book = HeroBookOf(*member);
                // This book is left out of the random draw only; a main hero with the same book is
                // still accepted above and in the fallback.
                if (!book || book->Id == 10098) continue;
                eligible.push_back({edit->Pos, member});
            }
        }
        // Puts the members in order of position, so that a given draw means a given place:
        // positions 3, 1, 2 become 1, 2, 3, and index 0 is the hero at position 1. Equal positions
        // keep their order in the team.
        std::stable_sort(eligible.begin(), eligible.end(), [](const Entry& a, const Entry& b) { return a.Pos < b.Pos; });
        // The upper bound is the size less one, so three members give the range 0 to 2. An empty
        // list must not get this far, as its range would end at -1.
        if (!eligible.empty())
            hero = eligible[static_cast<size_t>(
                                Velmo::Utilities::Probability::GetRandomInt(0, static_cast<int>(eligible.size()) - 1))]
                       .Hero;
        if (!hero) hero = heroes.GetMainHero();
        if (!hero) return;
    }
    HeroBook heroBook = HeroBookOf(*hero);
    if (MainScreen* hub = Instance()) hub->StartOpener(Make(WindowCreators::BadgeWnd, Hub(*hub), heroBook, info), true);
}

void MainScreen::OpenDrawCardWnd(int64_t drawCardDataId) {
    MainScreen* hub = Instance();
    if (!hub) return;
    if (hub->MainBackground) hub->MainBackground->sceneObject().setActive(false);
    hub->StartOpener(Make(WindowCreators::DrawCardWnd, Hub(*hub), drawCardDataId), false);
}

void MainScreen::OpenQuestWnd() {
    if (MainScreen* hub = Instance()) hub->StartOpener(Make(WindowCreators::QuestWndOverlay, Hub(*hub)), true);
}

void MainScreen::OpenHeroWnd(const HeroWndInfo& info) {
    if (MainScreen* hub = Instance()) hub->StartOpener(Make(WindowCreators::HeroWnd, Hub(*hub), info), true);
}

void MainScreen::OpenShop(uint32_t shopId, Action backAction) {
    if (MainScreen* hub = Instance())
        hub->StartOpener(Make(WindowCreators::ShopOverlay, Hub(*hub), shopId, std::move(backAction)), false);
}

void MainScreen::OpenWarehouse(SceneObject*, Action closeAction, Action updateCoinAction, HeroBook heroBook) {
    if (MainScreen* hub = Instance())
        hub->StartOpener(Make(WindowCreators::WarehouseWnd, Hub(*hub), std::move(closeAction),
                              std::move(updateCoinAction), heroBook),
                         true);
}

void MainScreen::OpenLoginGift(SceneObject*, Action closeAction) {
    if (MainScreen* hub = Instance())
        hub->StartOpener(Make(WindowCreators::LoginGiftWnd, Hub(*hub), std::move(closeAction)), true);
}

void MainScreen::OpenSetting(SceneObject& parent, HeroBook heroBook, Action closeAction, Action updatePromptAction) {
    if (MainScreen* hub = Instance())
        hub->OpenSettingWait(parent, heroBook, std::move(closeAction), std::move(updatePromptAction));
}

void MainScreen::OpenSettingWait(SceneObject& parent, HeroBook heroBook, Action closeAction, Action updatePromptAction) {
    // SettingWnd is created directly, not through a slot and StartOpener, so this path does not
    // touch the change mask.
    startRoutine(SettingWnd::Create(parent, heroBook, std::move(closeAction), std::move(updatePromptAction)));
}

void MainScreen::OpenFriend(SceneObject& parent, const FriendWndInfo& friendInfo) {
    if (MainScreen* hub = Instance()) hub->StartOpener(Make(WindowCreators::FriendWnd, parent, friendInfo), true);
}

void MainScreen::OpenBanner(SceneObject& parent, Action closeAction, Action updateBannerInfo,
                            Action transformPageAction, HeroBook heroBook) {
    if (MainScreen* hub = Instance())
        hub->StartOpener(Make(WindowCreators::BannerWnd, parent, std::move(closeAction), std::move(updateBannerInfo),
                              std::move(transformPageAction), heroBook),
                         true);
}

void MainScreen::OpenGiftBox(SceneObject& parent, Action setGiftAmount, Action closeAction,
                             std::function<void(bool)> openHeroItemAction, HeroBook heroBook) {
    if (MainScreen* hub = Instance())
        hub->OpenGiftBoxWait(parent, std::move(setGiftAmount), std::move(closeAction), std::move(openHeroItemAction),
                             heroBook);
}

void MainScreen::OpenGiftBoxWait(SceneObject& parent, Action setGiftAmount, Action closeAction,
                                 std::function<void(bool)> openHeroItemAction, HeroBook heroBook) {
    // The slot takes closeAction before setGiftAmount, the reverse of this function's own order.
    // Both have the same type, so the compiler would not notice if they were swapped.
    if (WindowCreators::GiftBoxWnd)
        startRoutine(WindowCreators::GiftBoxWnd(parent, std::move(closeAction), std::move(setGiftAmount),
                                                std::move(openHeroItemAction), heroBook));
}

void MainScreen::OpenExplore(HeroBook heroBook) {
    if (MainScreen* hub = Instance()) hub->StartOpener(Make(WindowCreators::ExploreWnd, Hub(*hub), heroBook), true);
}

void MainScreen::OpenDialog(const DialogWndCreateArgs& info) {
    if (MainScreen* hub = Instance()) hub->StartOpener(Make(WindowCreators::DialogWnd, info), true);
}

void MainScreen::OpenHelpWnd(const HelpWndInfo& info) {
    MainScreen* hub = Instance();
    // The canvas is dereferenced in the next statement, so a missing one ends the call here.
    // OpenGuaranteedCheckWnd and OpenInviteReward guard their canvases in the same way.
    if (!hub || !GData::AlertCanvas) return;
    hub->StartOpener(HelpWnd::Create(*GData::AlertCanvas, info), false);
}

void MainScreen::OpenGuild(GuildWndOverlayOpenType type) {
    if (MainScreen* hub = Instance()) hub->StartOpener(Make(WindowCreators::GuildWndOverlay, Hub(*hub), type), true);
}

void MainScreen::OpenJiugongge(SceneObject& parent, Action closeAction, Action updateJiugonggeAction,
                               std::function<void(const GameCore::JiugonggeSystem::JiugonggeQuestSetting*)> jumpWndAction,
                               std::function<void(JiugonggeWnd*)> temporaryWndAction) {
    if (MainScreen* hub = Instance())
        hub->StartOpener(Make(WindowCreators::JiugonggeWnd, parent, std::move(closeAction),
                              std::move(updateJiugonggeAction), std::move(jumpWndAction), std::move(temporaryWndAction)),
                         true);
}

void MainScreen::OpenItemGetHero(SceneObject& parent, std::vector<std::shared_ptr<const ShowCardHeroInfo>> heroInfos,
                                 std::vector<GetItemPtr> getItems,
                                 std::function<void(std::vector<GetItemPtr>)> closeAction) {
    MainScreen* hub = Instance();
    if (!hub) return;
    // The last argument hands the window a switch for the hub's backdrop: calling it with true
    // hides the backdrop, and with false shows it. The mask is left alone, as outMask is false.
    hub->StartOpener(Make(WindowCreators::ItemGetHeroWnd, parent, std::move(heroInfos), std::move(getItems),
                          std::move(closeAction),
                          std::function<void(bool)>(Kit::Bound(*hub, &MainScreen::OpenHeroItemSetData))),
                     false);
}

void MainScreen::OpenGuaranteedCheckWnd(std::function<void(const GameCore::HeroSystem::DrawCardSetting*)> closeAction,
                                        const GameCore::HeroSystem::DrawCardSetting* setting) {
    MainScreen* hub = Instance();
    if (!hub || !GData::AlertCanvas) return;
    hub->StartOpener(
        Make(WindowCreators::GuaranteedExchangeCheckWnd, *GData::AlertCanvas, std::move(closeAction), setting), false);
}

void MainScreen::OpenInviteReward(HeroBook heroBook, Action backAction) {
    MainScreen* hub = Instance();
    if (!hub || !GData::MainCanvas) return;
    hub->StartOpener(Make(WindowCreators::InviteRewardOverlay, *GData::MainCanvas, heroBook, std::move(backAction)),
                     false);
}

void MainScreen::OpenPrecautionsWnd(std::string title, std::string note) {
    if (MainScreen* hub = Instance())
        hub->StartOpener(PrecautionsWnd::Create(std::move(title), std::move(note)), false);
}

void MainScreen::OpenPresidentRoomWnd(const PresidentWndInfo& info) {
    if (MainScreen* hub = Instance())
        hub->StartOpener(Make(WindowCreators::PresidentWnd, Hub(*hub), Vector3::zero(), info), true);
}

void MainScreen::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(MaskObj);
    v(Cloud);
}
