// Windows in bundle mode: every window asset below the bundle root lies in a bundle of the local
// server where the client looks for it, and in the composed client a window's open takes its
// bundle's reference and its close gives it back, the figure's pictures with it; a window whose
// bundle cannot be had is logged and leaves the screen usable.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>

#include "app/Bundles/NamingPaths.h"
#include "app/Screens/ChangeMask.h"
#include "app/Assets/HeroPictures.h"
#include "app/Screens/HeroPictureHooks.h"
#include "app/Screens/SettingWnd.h"
#include "engine/Assets/PrefabPaths.h"
#include "engine/Bundles/AssetBundle.h"
#include "engine/Input/Hand.h"
#include "cutscene/SetIn.h"
#include "gacha/BuyShopWnd.h"
#include "gacha/ShopOverlay.h"
#include "gacha/ShopWnd.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroWnd.h"
#include "stages/ExploreWnd.h"
#include "stages/ExploringWnd.h"
#include "tests/app/GameDataRows.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Rewards/SingleGetItem.h"
#include "home/BannerWnd.h"
#include "home/HeroPicWnd.h"
#include "home/MainHeroWnd.h"
#include "home/PresidentWnd.h"
#include "story/GuideWndOverlay.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Extensions/WindowLoader.h"
#include "tests/client/BootLoginFixture.h"

namespace Velmo::Testing {
namespace {

using AssetBundles::AssetBundleManager;
using AssetBundles::NamingPaths;

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(WindowBundlesTest, EveryWindowBelowTheBundleRootIsInTheBundleTheClientLooksIn) {
    InstallFeatures();
    // The bundles as the local server serves them.
    const LocalGameServer server(LocalGameServer::Options{});
    const fs::path folder = server.Folder() / "bundles";
    const auto manifestBundle = Engine::AssetBundle::parse("linux", ReadBytes(folder / "linux"));
    const auto manifest = manifestBundle->loadAsset<Engine::BundleManifest>(Engine::BundleManifest::AssetName);
    ASSERT_TRUE(manifest);
    const std::vector<std::string> bundles = manifest->allAssetBundles();
    size_t windows = 0;
    for (const std::string& path : Engine::RegisteredPrefabPaths()) {
        if (!path.starts_with(GData::AssetBundlePath)) continue;
        ++windows;
        const std::string bundle = NamingPaths::NormalizeBundleName(NamingPaths::GuessBundleName(path, &bundles));
        if (!manifest->assetBundleHash(bundle).isValid()) {
            ADD_FAILURE() << path << ": the manifest has no bundle " << bundle;
            continue;
        }
        const auto archive = Engine::AssetBundle::parse(bundle, ReadBytes(folder / bundle));
        EXPECT_TRUE(archive->contains(path)) << path << " is not in " << bundle;
    }
    EXPECT_GT(windows, 60u) << "the features' windows are registered";
}

class BundleReferencesTest : public BootLoginTest {
protected:
    static constexpr const char* HomeBundle = "assets-bundles-gui-main";
    static constexpr const char* SettingBundle = "assets-bundles-gui-settingwnd";

    void GoHome() {
        Boot(LocalGameServer::Options{});
        ASSERT_TRUE(StepUntil([this] { return MainWnd::Instance && NoMask(); }))
            << "not loaded: " << GData::NotLoadedStores();
        // The home window's slide-in, before its buttons take taps.
        for (int i = 0; i < 60; ++i) m_Scene->step(0.05f);
        m_Hand.emplace(*m_Scene, [this] { m_Scene->step(0.02f); });
    }

    void Tap(std::string_view path) { m_Hand->tap(path); }

    // No transition mask, none fading out either.
    bool NoMask() const { return !MainScreen::Instance()->MaskObj && !Find<ChangeMask>(); }

    SettingWnd* Settings() const { return Find<SettingWnd>(); }

    SettingWnd& OpenSettings() {
        Tap("MainWnd/RightTopBtns/SettingBtn");
        EXPECT_TRUE(StepUntil([&] { return Settings() && NoMask(); }))
            << "the options window opens and takes the mask away";
        if (!Settings()) throw std::runtime_error("no options window");
        return *Settings();
    }

    static AssetBundleManager& Bundles() { return AssetBundleManager::Instance(); }

    // Runs `routine` to its end, then sets `done`.
    static Engine::Routine Ended(Engine::Routine routine, bool& done) {
        co_await std::move(routine);
        done = true;
    }

    // Every bundle's reference count, to compare a road's end with the counts before it began.
    static std::map<std::string, int> Counts() {
        std::map<std::string, int> counts;
        if (const auto* names = Bundles().AllBundleNames())
            for (const std::string& name : *names)
                if (const int count = Bundles().ReferencedCount(name)) counts[name] = count;
        return counts;
    }

    // No bundle on its way and no load waiting for one.
    static bool Settled() {
        if (Bundles().InProgressCount() != 0) return false;
        if (const auto* names = Bundles().AllBundleNames())
            for (const std::string& name : *names)
                if (Bundles().IsDownloading(name)) return false;
        return true;
    }

    static std::string BundleOf(const std::string& path) {
        return NamingPaths::NormalizeBundleName(NamingPaths::GuessBundleName(path, Bundles().AllBundleNames()));
    }

    std::optional<Engine::Hand> m_Hand;
};

// The options window from home, alone and while another holder keeps its bundle: the open takes
// one reference of the window's bundle and one of the figure's bundle per picture, the close
// gives each back, and what the other holder references stays loaded.
TEST_F(BundleReferencesTest, AWindowsOpenTakesItsBundlesReferenceAndItsCloseGivesItBack) {
    GoHome();
    EXPECT_GE(Bundles().ReferencedCount(HomeBundle), 1) << "the open home window";
    for (const bool otherHolder : {false, true}) {
        SCOPED_TRACE(otherHolder ? "another holder" : "alone");
        if (otherHolder) {
            auto preload = Bundles().PreLoadAssetBundle(SettingBundle);
            ASSERT_TRUE(StepUntil([&] { return preload->isDone(); }));
            EXPECT_EQ(preload->Error, "");
        }
        const int before = otherHolder ? 1 : 0;
        EXPECT_EQ(Bundles().ReferencedCount(SettingBundle), before);
        const std::map<std::string, int> counts = Counts();

        SettingWnd& wnd = OpenSettings();
        EXPECT_EQ(Bundles().ReferencedCount(SettingBundle), before + 1);
        ASSERT_EQ(wnd.ResourcePaths.size(), 2u) << "the figure's body and face";
        const std::string figure = BundleOf(wnd.ResourcePaths[0]);
        EXPECT_EQ(BundleOf(wnd.ResourcePaths[1]), figure);
        ASSERT_TRUE(wnd.HeroBody && wnd.HeroBody->sprite) << wnd.ResourcePaths[0] << " loaded from " << figure;
        ASSERT_TRUE(wnd.HeroFace && wnd.HeroFace->sprite) << wnd.ResourcePaths[1] << " loaded from " << figure;
        const int figureOpen = Bundles().ReferencedCount(figure);
        EXPECT_GE(figureOpen, 2);

        Tap("SettingWnd/Panel/CloseBtn");
        ASSERT_TRUE(StepUntil([&] { return !Settings(); }));
        EXPECT_EQ(Bundles().ReferencedCount(SettingBundle), before);
        EXPECT_EQ(Counts(), counts) << "every count stands where it stood before the window opened";
        std::string error;
        EXPECT_EQ(Bundles().GetLoadedAssetBundle(SettingBundle, error) != nullptr, otherHolder) << error;
        if (otherHolder) Bundles().UnloadAssetBundle(SettingBundle);
    }
}

// The options window's face picture missing from the figure's bundle, which another holder keeps
// loaded: the missing picture's reference is given back once, by the window's close, so the
// bundle stays loaded for its holder and every count stands where it stood before the open.
TEST_F(BundleReferencesTest, AMissingPictureWhoseBundleAnotherHolderUsesLeavesItLoaded) {
    GoHome();
    std::string figure;
    {
        SettingWnd& wnd = OpenSettings();
        ASSERT_EQ(wnd.ResourcePaths.size(), 2u);
        figure = BundleOf(wnd.ResourcePaths[0]);
        Tap("SettingWnd/Panel/CloseBtn");
        ASSERT_TRUE(StepUntil([&] { return !Settings(); }));
    }
    auto holder = Bundles().PreLoadAssetBundle(figure);
    ASSERT_TRUE(StepUntil([&] { return holder->isDone(); }));
    const auto face = HeroPictureHooks::GetFacePath;
    HeroPictureHooks::GetFacePath = [face](const HeroPictureHooks::HeroBook& book, std::string_view name) {
        const std::string path = face(book, name);
        return path.substr(0, path.rfind('/')) + "/Missing.png";
    };
    const std::map<std::string, int> counts = Counts();
    ASSERT_GE(counts.count(figure), 1u);

    SettingWnd& wnd = OpenSettings();
    ASSERT_EQ(wnd.ResourcePaths.size(), 2u);
    EXPECT_EQ(BundleOf(wnd.ResourcePaths[1]), figure);
    EXPECT_TRUE(StepUntil([&] { return m_Log.Contains("The asset " + wnd.ResourcePaths[1] + " is not in the bundle"); }));
    Tap("SettingWnd/Panel/CloseBtn");
    ASSERT_TRUE(StepUntil([&] { return !Settings(); }));
    HeroPictureHooks::GetFacePath = face;
    EXPECT_EQ(Counts(), counts);
    std::string error;
    EXPECT_NE(Bundles().GetLoadedAssetBundle(figure, error), nullptr) << "the holder's bundle stays loaded";
    Bundles().UnloadAssetBundle(figure);
}

// Loads whose window never opens or has gone: each gives its reference back, so every count stands
// where it stood before the window was asked for.
TEST_F(BundleReferencesTest, ALoadWhoseWindowNeverOpensLeavesEveryCountAsItWas) {
    GoHome();
    const struct {
        const char* Name;
        // Starts the road; its routines set the flags once they have ended.
        std::function<void(bool&, bool&)> Start;
    } roads[] = {
        // The home window's asset loaded as another window: it lacks that window's component.
        {"LacksTheWindowsComponent",
         [&](bool& first, bool& second) {
             GData::StartCoroutine(
                 Ended(WindowLoader::Load<SettingWnd>(MainWnd::Path, GData::MainCanvas.get(), nullptr), first));
             second = true;
         }},
        // Asked twice at once: one overlay opens (and, given no group, closes), the other gives back.
        {"TutorialOverlayAskedTwice",
         [&](bool& first, bool& second) {
             GData::StartCoroutine(Ended(GuideWndOverlay::Create(0), first));
             GData::StartCoroutine(Ended(GuideWndOverlay::Create(0), second));
         }},
        // The window that shows a hero's pictures closes while the first one loads.
        {"HeroPicturesWhoseOwnerCloses",
         [&](bool& first, bool& second) {
             ASSERT_TRUE(GData::Settings().HeroBook && GData::Settings().HeroBook->Count() > 0);
             const auto* book = GData::Settings().HeroBook->begin()->get();
             Engine::SceneObject& owner = GData::MainCanvas->createChild("Owner");
             auto& body = owner.createChild("Body").addComponent<Engine::Image>();
             auto& face = owner.createChild("Face").addComponent<Engine::Image>();
             GData::StartCoroutine(Ended(HeroPictures::LoadBodyAndFace(Engine::Ref<Engine::Component>(&body), &body,
                                                                       &face, book, [](const std::string&) {}),
                                         first));
             Engine::destroy(&owner);
             second = true;
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Name);
        const std::map<std::string, int> counts = Counts();
        bool first = false, second = false;
        road.Start(first, second);
        ASSERT_TRUE(StepUntil([&] { return first && second; }));
        // The overlay that opened closes at its start.
        for (int i = 0; i < 10; ++i) m_Scene->step(0.02f);
        EXPECT_EQ(Settings(), nullptr);
        EXPECT_FALSE(GuideWndOverlay::Instance);
        EXPECT_EQ(Counts(), counts);
    }
}

// Windows closed while their hero picture loads, and the president room asked for twice while its
// first load runs: each load that finds no window to keep it gives its reference back, so once
// the loads have ended and the window has closed every count stands where it stood before the open.
TEST_F(BundleReferencesTest, AWindowClosedWhileItsPictureLoadsLeavesEveryCountAsItWas) {
    GoHome();
    ASSERT_TRUE(MainWnd::Instance && MainWnd::Instance->HeroPicWnd);
    const GameCore::HeroSystem::HeroBookSetting* book = MainWnd::Instance->HeroPicWnd->HeroBook();
    ASSERT_TRUE(book);
    const std::string figure = BundleOf(HeroExtensions::GetBodyPath(*book));
    int figureBefore = 0;
    // The picture's load has taken its reference; its request ends in a later frame.
    const auto pictureLoading = [&] { return Bundles().ReferencedCount(figure) > figureBefore; };
    Engine::SceneObject& parent = *GData::MainCanvas;
    const struct {
        const char* Name;
        std::function<void()> Open;
        std::function<Engine::Component*()> Window;
        std::function<void()> Close;
        std::function<bool()> Ready;  // when to close
    } roads[] = {
        {"Profile",
         [&] {
             MainHeroWndLinks links;
             links.GetHeroBookFunc = [book] { return book; };
             GData::StartCoroutine(WindowCreators::MainHeroWnd(parent, links));
         },
         [this] { return Find<MainHeroWnd>(); }, [this] { Find<MainHeroWnd>()->CloseWnd(); },
         [&] { return Find<MainHeroWnd>() && pictureLoading(); }},
        {"Banners", [&] { GData::StartCoroutine(WindowCreators::BannerWnd(parent, nullptr, nullptr, nullptr, book)); },
         [this] { return Find<BannerWnd>(); }, [this] { Find<BannerWnd>()->CloseWnd(); },
         [&] { return Find<BannerWnd>() && pictureLoading(); }},
        {"PresidentRoomAskedTwice",
         [&] {
             PresidentWndInfo info;
             info.BackAction = [] {};
             GData::StartCoroutine(WindowCreators::PresidentWnd(parent, {}, info));
             GData::StartCoroutine(WindowCreators::PresidentWnd(parent, {}, info));
         },
         [] { return PresidentWnd::Instance.get(); },
         [this] {
             Find<HelpWnd>()->CloseWnd();
             PresidentWnd::Instance->ClickBackBtn();
         },
         // The room has opened and brought up its feature tutorial, which this account has not seen.
         [this] { return PresidentWnd::Instance && Find<HelpWnd>(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Name);
        const std::map<std::string, int> counts = Counts();
        figureBefore = Bundles().ReferencedCount(figure);
        road.Open();
        ASSERT_TRUE(StepUntil(road.Ready));
        road.Close();
        // The room's back leaves its mask for the window it goes back to, which this test has not.
        EXPECT_TRUE(StepUntil([&] { return !road.Window() && Settled(); }))
            << "closed: " << !road.Window() << ", the loads ended: " << Settled();
        for (int i = 0; i < 10; ++i) m_Scene->step(0.05f);
        EXPECT_EQ(Counts(), counts);
    }
}

// The pictures windows load by path into their parts, an icon the bundle lacks among them: the
// reward popup's icon, the purchase dialogs' item and currency icons, the expedition's background
// and the cut-in's pictures. Once the loads have ended and the window has gone, every count stands
// where it stood before it opened.
TEST_F(BundleReferencesTest, APictureAWindowLoadedByPathGivesItsReferenceBackWithTheWindow) {
    GoHome();
    // An item whose icon its folder's bundle lacks.
    constexpr uint32_t Missing = 99001;
    auto missing = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    missing->Id = Missing;
    missing->FolderName = "Item";
    missing->Icon = "Missing";
    missing->Name = "Missing";
    AddRow(GData::Settings().Item, missing);
    const auto templateOf = [](const std::string& path) {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(path);
        if (!prefab) throw std::runtime_error("no asset " + path);
        return prefab;
    };
    Engine::SceneObject& parent = *GData::MainCanvas;
    GameCore::ShopSystem::ShopItemSetting entry;
    entry.Id = 99001;
    entry.Name = "Missing";
    entry.Effect = GameCore::ShopSystem::ShopEffect::GIVE_ITEM;
    entry.Parameter1 = Missing;
    entry.CoinType = GameCore::ShopSystem::CoinType::ITEM;
    entry.CoinParameter = 2002;
    entry.Price = 1;
    const struct {
        const char* Name;
        // Opens the window and returns what to destroy once its loads have ended.
        std::function<Engine::SceneObject*()> Open;
    } roads[] = {
        {"RewardPopups",
         [&]() -> Engine::SceneObject* {
             const auto prefab = templateOf(SingleGetItem::Path);
             Engine::SceneObject& popups = parent.createChild("Popups");
             for (const uint32_t item : {2002u, Missing}) {
                 SingleGetItem& popup =
                     ComponentExtension::Duplicate(*prefab->component<SingleGetItem>(), &popups, false);
                 popup.Item = std::make_shared<GameCore::QuestSystem::Protocols::Structure::GetItem>();
                 popup.Item->ItemId = item;
                 popup.Item->Amount = 1;
                 popup.sceneObject().setActive(true);
             }
             return &popups;
         }},
        {"PurchaseDialogs",
         [&]() -> Engine::SceneObject* {
             const auto prefab = templateOf(ShopOverlay::Path);
             const ShopWnd& shop = *prefab->component<ShopOverlay>()->ShopWndTemplate;
             Engine::SceneObject& dialogs = parent.createChild("Dialogs");
             ComponentExtension::Duplicate(*shop.BuyCheckWndTemplate, &dialogs, false).Open(&entry, 1);
             ComponentExtension::Duplicate(*shop.BuyShopWndTemplate, &dialogs, false).Open(&entry);
             return &dialogs;
         }},
        {"Expedition",
         [&]() -> Engine::SceneObject* {
             const auto prefab = templateOf(ExploreWnd::Path);
             ExploringWnd& view = m_Scene->instantiate(*prefab->component<ExploreWnd>()->ExploringWndPrefab, &parent);
             view.sceneObject().setActive(true);
             auto explore = std::make_shared<GameCore::ExploreSystem::Protocols::Structure::ExploreData>();
             explore->UniqueId = Guid::NewGuid();
             explore->ExploreId = 1;
             explore->FinishTime = GData::ServerTime().AddHours(1.0);
             view.SetData(explore);
             return &view.sceneObject();
         }},
        {"CutIn",
         [&]() -> Engine::SceneObject* {
             // The battle's template, built as the battle builds it, and a copy of it.
             Engine::SceneObject& cutIns = parent.createChild("CutIns");
             Engine::SceneObject& source = cutIns.createChild("SetIn");
             BuildSetIn(source, false);
             SetIn& copy = m_Scene->instantiate(*source.getComponent<SetIn>(), &cutIns);
             copy.sceneObject().setActive(true);
             copy.Initialize("101", {}, {}, true, "Missing", nullptr);
             return &cutIns;
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Name);
        const std::map<std::string, int> counts = Counts();
        Engine::SceneObject* window = road.Open();
        for (int i = 0; i < 5; ++i) m_Scene->step(0.02f);
        ASSERT_TRUE(StepUntil([] { return Settled(); }));
        for (int i = 0; i < 5; ++i) m_Scene->step(0.02f);
        EXPECT_NE(Counts(), counts) << "the pictures shown hold their bundles";
        Engine::destroy(window);
        for (int i = 0; i < 5; ++i) m_Scene->step(0.02f);
        EXPECT_EQ(Counts(), counts);
    }
}

// The hero window, a figure frame missing from the figure's bundle and a close while a frame
// loads, the load going on after the window has gone or ending in the frame of the close: each
// load gives its reference back, so once the window has closed and the loads have ended every
// count stands where it stood before the open.
TEST_F(BundleReferencesTest, TheHeroWindowGivesBackEveryPictureItLoadedAMissingAndAnUnfinishedOneIncluded) {
    GoHome();
    using SpriteLoad = AssetLoader::LoadAssetOperation<Engine::Sprite>;
    // A load that goes on while `held` is set.
    class HeldLoad final : public SpriteLoad {
    public:
        HeldLoad(std::shared_ptr<SpriteLoad> load, const bool& held) : m_Load(std::move(load)), m_Held(held) {}
        bool keepWaiting() const override { return m_Held || m_Load->keepWaiting(); }
        std::shared_ptr<Engine::Sprite> GetAsset() const override { return m_Load->GetAsset(); }
        std::vector<std::shared_ptr<Engine::Sprite>> GetAllAssets() const override { return m_Load->GetAllAssets(); }

    private:
        std::shared_ptr<SpriteLoad> m_Load;
        const bool& m_Held;
    };
    const HeroWnd::PictureLoad loader = HeroWnd::PictureLoader;
    HeroWnd::HeroPtr hero;
    for (const auto& data : GData::Get<HeroManager>().Datas())
        if (!hero) hero = data;
    ASSERT_TRUE(hero);
    enum class Frame { Missing, LoadsPastTheClose, EndsAtTheClose };
    const struct {
        const char* Name;
        const char* Path;  // the end of the frame's path
        Frame What;
    } roads[] = {{"AMissingFrame", "/wb-4.png", Frame::Missing},
                 {"ClosedWhileAFrameLoads", "/wa-2.png", Frame::LoadsPastTheClose},
                 {"AFrameEndingAsTheWindowCloses", "/wb-3.png", Frame::EndsAtTheClose}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Name);
        bool held = road.What != Frame::Missing, asked = false;
        // A missing frame is asked for under a name its bundle lacks; the others are held.
        HeroWnd::PictureLoader = [&](const std::string& path) -> std::shared_ptr<SpriteLoad> {
            if (!path.ends_with(road.Path)) return loader(path);
            asked = true;
            if (road.What == Frame::Missing) return loader(path.substr(0, path.rfind('/')) + "/Missing.png");
            return std::make_shared<HeldLoad>(loader(path), held);
        };
        const std::map<std::string, int> counts = Counts();
        HeroWndInfo info;
        info.SelectHeroData = hero;
        info.EditHeros = {hero};
        info.BackAction = [] {};
        bool opened = false;
        GData::StartCoroutine(Ended(HeroWnd::Create(*GData::MainCanvas, info), opened));
        if (road.What == Frame::Missing) {
            ASSERT_TRUE(StepUntil([&] { return opened && Settled(); }));
            ASSERT_TRUE(Find<HeroWnd>());
            EXPECT_EQ(Find<HeroWnd>()->SDSprites.size(), 7u) << "every frame but the missing one";
        } else {
            ASSERT_TRUE(StepUntil([&] { return asked; }));
            for (int i = 0; i < 5; ++i) m_Scene->step(0.02f);
        }
        ASSERT_TRUE(Find<HeroWnd>());
        Find<HeroWnd>()->CloseWnd();
        if (road.What == Frame::LoadsPastTheClose) {
            ASSERT_TRUE(StepUntil([&] { return !Find<HeroWnd>(); }));
        }
        held = false;
        EXPECT_TRUE(StepUntil([&] { return !Find<HeroWnd>() && Settled(); }));
        for (int i = 0; i < 5; ++i) m_Scene->step(0.02f);
        HeroWnd::PictureLoader = loader;
        EXPECT_TRUE(asked);
        EXPECT_EQ(Counts(), counts);
    }
}

// The options window's bundle gone from the device and from the server: the failed load names
// the asset, no window opens, the opener's mask goes, the message box tells the error, and once it
// is closed home takes taps again.
TEST_F(BundleReferencesTest, AWindowWhoseBundleCannotBeHadLeavesHomeUsable) {
    GoHome();
    Engine::BundleCache::instance().clear();
    m_Server->Http().Serve(std::string("/res/linux/") + SettingBundle, {.Status = 404});
    Tap("MainWnd/RightTopBtns/SettingBtn");
    ASSERT_TRUE(StepUntil([&] {
        return m_Log.Contains("The asset Assets/Bundles/GUI/SettingWnd/SettingWnd.prefab did not load: Failed "
                              "downloading bundle " +
                              std::string(SettingBundle));
    }));
    EXPECT_TRUE(StepUntil([this] { return NoMask(); }, std::chrono::seconds(5))) << "the opener's mask is taken away";
    EXPECT_EQ(Settings(), nullptr);
    EXPECT_EQ(Bundles().ReferencedCount(SettingBundle), 0);
    ASSERT_TRUE(AlertWnd::Instance) << "the player is told why nothing opened";
    EXPECT_TRUE(
        AlertWnd::Instance->CommentText->text().starts_with("Failed downloading bundle " + std::string(SettingBundle)))
        << AlertWnd::Instance->CommentText->text();
    Tap("AlertWnd/Panel/OkBtn");
    EXPECT_FALSE(AlertWnd::Instance);
    // Home shows its hero again and takes the tap again; the window still cannot be had.
    ASSERT_TRUE(MainWnd::Instance && MainWnd::Instance->HeroPicWnd);
    EXPECT_TRUE(MainWnd::Instance->HeroPicWnd->HeroPart->activeSelf());
    EXPECT_NO_THROW(Tap("MainWnd/RightTopBtns/SettingBtn"));
    EXPECT_TRUE(StepUntil([this] { return NoMask(); }, std::chrono::seconds(5)));
    EXPECT_EQ(Settings(), nullptr);
    EXPECT_TRUE(AlertWnd::Instance);
}

// A window asset that no bundle of the manifest holds (its path falls to the bundle root, which
// lacks it): its load ends, the message box tells why, and once it is closed every count stands
// where it stood before.
TEST_F(BundleReferencesTest, AWindowAssetNoBundleHoldsEndsItsLoadWithTheErrorShown) {
    GoHome();
    const std::map<std::string, int> counts = Counts();
    bool done = false;
    GData::StartCoroutine(Ended(WindowLoader::Load<SettingWnd>("Assets/Bundles/GUI/Nowhere/NowhereWnd.prefab",
                                                               GData::MainCanvas.get(), nullptr),
                                done));
    ASSERT_TRUE(StepUntil([&] { return done; })) << "the load ends";
    EXPECT_EQ(Settings(), nullptr);
    ASSERT_TRUE(AlertWnd::Instance);
    const std::string shown = AlertWnd::Instance->CommentText->text();
    EXPECT_EQ(shown, "The asset Assets/Bundles/GUI/Nowhere/NowhereWnd.prefab is not in the bundle assets-bundles.");
    Tap("AlertWnd/Panel/OkBtn");
    EXPECT_FALSE(AlertWnd::Instance);
    EXPECT_EQ(Counts(), counts);
}

}  // namespace
}  // namespace Velmo::Testing
