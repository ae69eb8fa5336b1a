/*
 * Fills the bundle cache ahead of play, behind a progress bar and a picture slideshow. Run lists
 * the manifest's bundles, drops those a filter rejects or the cache already holds, and then awaits
 * three stages in order. Measure sends a HEAD request per bundle and sorts the bundles into a
 * network queue and a streaming-assets queue, Download drains the first, and CopyStreamingAssets
 * drains the second and closes the screen. The stages share the queues and the total and finished
 * counters, which have to be set up again for each stage. Filters answer true for a bundle to
 * leave out.
 */
#include "app/Bundles/BundleLoadScreen.h"

#include <algorithm>
#include <regex>
#include <set>

#include "app/Bundles/AssetBundleManager.h"
#include "app/GData.h"
#include "app/Platform/AppPaths.h"
#include "app/Platform/PlatformServices.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/WebRequest.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "core/Loggers/Logger.h"
#include "core/Utilities/Utility.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Bundles/BundleCache.h"
#include "engine/Bundles/BundleRequest.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/PointerEvents.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;
using Velmo::Loggers::Logger;

namespace {

void BuildBundleLoadScreen(SceneObject& root) {
    WindowBuilder<BundleLoadScreen> b(root);
    b.image("Background", nullptr, "loading_background");
    b.fill("Background");
    // Stays hidden until Run shows it while the bundle list is being worked out.
    b.object("ConnectingWord", &BundleLoadScreen::ConnectingWord).setActive(false);
    b.image("ConnectingWord/Pic", nullptr, "connecting");

    using B = WindowBuilder<BundleLoadScreen>;
    b.bindTemplate(
        "Templates/HeaderFooterCover",
        [](SceneObject& cover) {
            auto& coverComponent = cover.addComponent<HeaderFooterCover>();
            cover.createChild("ProgressBg").addComponent<Image>().sprite = B::spriteNamed("loading_progress_bg");
            Image& bar = cover.createChild("ProgressImage").addComponent<Image>();
            bar.sprite = B::spriteNamed("loading_progress_bar");
            B::bind(coverComponent, &HeaderFooterCover::ProgressImage, bar);
            B::bind(coverComponent, &HeaderFooterCover::ProgressText,
                    cover.createChild("ProgressText").addComponent<Label>());
        },
        &BundleLoadScreen::HeaderFooterCoverPrefab);
    b.bindTemplate(
        "Templates/LoadShowHeroWnd",
        [](SceneObject& show) {
            // The slideshow covers the screen, and a swipe anywhere on it turns the picture.
            show.transform().setRectMode(Transform::RectMode::Fill);
            auto& showComponent = show.addComponent<LoadShowHeroWnd>();
            for (const char* picture : {"LoadShowHero_1", "LoadShowHero_2", "LoadShowHero_3"})
                showComponent.ShowPics.push_back(B::spriteNamed(picture));
            auto& swipe = show.addComponent<PointerEvents>();
            swipe.drag.bind(showComponent, &LoadShowHeroWnd::OnDrag);
            swipe.endDrag.bind(showComponent, &LoadShowHeroWnd::OnEndDrag);
            auto& picture = show.createChild("HeroPic").addComponent<Image>();
            // Keeps the picture itself from being the pointer's target, since the drag handlers
            // sit on its parent.
            picture.raycastTarget = false;
            B::bind(showComponent, &LoadShowHeroWnd::HeroPic, picture);
        },
        &BundleLoadScreen::LoadShowHeroWndPrefab);
    // The prefab is inactive so that a fresh instance does not start before CreateThenWaitDestroy
    // has given it its filter and end action.
    root.setActive(false);
}

const AssetRegistration g_Registration(BundleLoadScreen::Path, BuildBundleLoadScreen);

// Changes ASCII letters only, whatever the locale; other bytes pass through. AddDailogFilter needs
// it because the folder keys in Filters are lower case and are matched exactly.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Group 1 is the folder, group 2 the numeric id and group 3 whatever word characters trail it:
// "assets-bundles-voice-10003a" gives "voice", "10003" and "a". The static makes the pattern
// compile once.
const std::regex& GuidePattern() {
    static const std::regex pattern("assets-bundles-(\\w*)-(\\d+)(\\w*)", std::regex::icase);
    return pattern;
}

// The seven folder names each have a group of their own inside group 1, so the id is group 9, not
// group 2. Adding or removing a folder group moves that number, and
// AllBundleFilterInfo::BundleIsFilter must follow.
const std::regex& AllPattern() {
    static const std::regex pattern(
        "assets-bundles-((heropic)|(herosd)|(heroskill)|(herosp)|(herospinepic)|(skill)|(voice))-(\\d+)(\\w*)",
        std::regex::icase);
    return pattern;
}

std::string Text(uint32_t id) { return GameSettingContextExtensions::GetString(GData::Settings(), id); }

// Does nothing on a platform that supplies no device service.
void SetSleep(int seconds) {
    if (const auto& device = PlatformServices::Current().Device) device->SetSleepTimeout(seconds);
}

}  // namespace

// ---- filters ------------------------------------------------------------------------------------

GuideBunldeFilterInfo::GuideBunldeFilterInfo() {
    using Ids = std::vector<std::string>;
    // These are the ids to keep, not the ones to drop. The explicit Ids type selects the list
    // overload; a bare pair of string literals in braces could also be read as the iterator range
    // of a single std::string. The second "dialogbackground" call adds to the first.
    AddFilterObject("battlebackground", Ids{"100701", "100101"});
    AddFilterObject("dialogbackground", Ids{"100701", "100101"});
    AddFilterObject("dialogbackground", Ids{"101101", "100001"});
    const std::vector<std::string> heroes = {"10003", "10098", "10099", "20001", "20002"};
    for (const char* folder : {"heropic", "herosd", "heroskill", "herosp", "herospinepic", "voice"})
        AddFilterObject(folder, heroes);
    AddFilterObject("skill", heroes);
    AddFilterObject("skill", "50001");
    for (uint32_t dialog : {30001001u, 30002001u, 30003001u, 30004001u}) AddDailogFilter(dialog);
}

// True means the bundle is skipped, which takes both a folder that has a list and an id missing
// from it. With "skill" listing 50001 but not 50002, the first is downloaded and the second left
// out. Names that don't fit the pattern, and folders without a list, are not filtered.
bool GuideBunldeFilterInfo::BundleIsFilter(const std::string& bunldeName) const {
    std::smatch match;
    if (!std::regex_search(bunldeName, match, GuidePattern())) return false;
    const std::string folder = match[1].str();
    const std::string id = match[2].str();
    if (folder.empty() || id.empty()) return false;
    auto it = Filters.find(folder);
    if (it == Filters.end()) return false;
    return std::find(it->second.begin(), it->second.end(), id) == it->second.end();
}

// Merges into the folder's existing list and ignores repeats, so several dialogs may name the same
// asset.
void GuideBunldeFilterInfo::AddFilterObject(const std::string& folder, const std::vector<std::string>& ids) {
    auto& list = Filters[folder];
    for (const std::string& id : ids)
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void GuideBunldeFilterInfo::AddFilterObject(const std::string& folder, const std::string& id) {
    AddFilterObject(folder, std::vector<std::string>{id});
}

// Walks the dialog chain from the given row through NextId and keeps each background, hero picture
// and sound it uses. The walk ends when an id finds no row.
void GuideBunldeFilterInfo::AddDailogFilter(uint32_t dailogId) {
    const auto& dialogs = GData::Settings().Dialog;
    if (!dialogs) return;
    // A chain that loops back on itself ends at the first row seen twice.
    std::set<uint32_t> seen;
    for (const GameCore::DialogSetting* row = dialogs->Find(dailogId); row && seen.insert(row->Id).second;
         row = dialogs->Find(row->NextId)) {
        // A background needs both its folder and its picture; one without the other names no
        // bundle.
        if (row->BGFolder && !row->BGFolder->empty() && row->BGPic && !row->BGPic->empty())
            AddFilterObject(Lower(*row->BGFolder), *row->BGPic);
        if (row->HeroPicId != 0) AddFilterObject("heropic", std::to_string(row->HeroPicId));
        // Bundle names carry the folder without its separator, so the sounds are listed under
        // "dialogsound"; a repeat sound of "0" only stops the loop.
        for (const auto* sound : {&row->HeroDebutSound, &row->HeroExitSound, &row->SceneInSound, &row->SceneOutSound,
                                  &row->SceneRepeatSound}) {
            const std::string& name = Velmo::StrOrEmpty(*sound);
            // The address comparison singles out the repeat sound, as "0" has its special meaning
            // in that field alone.
            if (name.empty() || (sound == &row->SceneRepeatSound && name == "0")) continue;
            AddFilterObject("dialogsound", name);
        }
    }
}

// Leaves out the bundles of the listed folders whose id is below 20000:
// "assets-bundles-voice-10003" is skipped, while id 20001 and every folder outside the pattern are
// kept.
bool AllBundleFilterInfo::BundleIsFilter(const std::string& bunldeName) const {
    std::smatch match;
    if (!std::regex_search(bunldeName, match, AllPattern())) return false;
    const std::string id = match[9].str();
    // At most ten digits reach stoull, so it can't overflow and throw. Ten digits can still exceed
    // 32 bits, as 4294967296 does, and such an id counts as not filtered.
    if (id.empty() || id.size() > 10) return false;
    const unsigned long long value = std::stoull(id);
    if (value > 0xFFFFFFFFull) return false;
    return value < 20000;
}

// ---- widgets ------------------------------------------------------------------------------------

void HeaderFooterCover::SetProgressDescription(std::string text) {
    if (ProgressText) ProgressText->setText(std::move(text));
}

void HeaderFooterCover::SetProgressValue(float value) {
    if (ProgressImage) ProgressImage->setFillAmount(value);
}

// Blanks the text and empties the bar, so progress written before this has run would be lost. Run
// waits for Started for that reason.
void HeaderFooterCover::start() {
    SetProgressDescription("");
    SetProgressValue(0.0f);
    Started = true;
}

void LoadShowHeroWnd::start() {
    Index = 0;
    if (HeroPic) HeroPic->sceneObject().setActive(true);
    UpdateHero();
    Started = true;
}

// An index outside the picture list, which includes any index when the list is empty, leaves the
// current picture alone.
void LoadShowHeroWnd::UpdateHero() {
    if (!HeroPic || Index < 0 || Index >= static_cast<int>(ShowPics.size())) return;
    HeroPic->sprite = ShowPics[static_cast<size_t>(Index)];
    // Has to follow the sprite change, since the size is taken from the sprite now set.
    HeroPic->setNativeSize();
}

// Compares the movement of this one event, not of the whole swipe, with Sensitivity. Adding count
// before the modulo keeps a step back from going negative: from picture 0 of 3, (0 - 1 + 3) % 3
// gives 2.
void LoadShowHeroWnd::OnDrag(const PointerEventData& eventData) {
    if (DragLock || ShowPics.empty()) return;
    const int count = static_cast<int>(ShowPics.size());
    const float deltaX = eventData.delta.x;
    if (deltaX >= Sensitivity)
        Index = (Index + 1) % count;
    else if (deltaX <= -Sensitivity)
        Index = (Index - 1 + count) % count;
    else
        return;
    // Limits a swipe to one turn, because later drag events return early while the lock is set. A
    // movement too small to turn the picture leaves it unlocked, so the same swipe can still
    // count.
    DragLock = true;
    UpdateHero();
}

// ---- the screen ---------------------------------------------------------------------------------

Routine BundleLoadScreen::CreateThenWaitDestroy(Ref<SceneObject> parent, std::shared_ptr<IBunldeFilterInfo> filterInfo,
                                                std::function<void()> endAction) {
    // Despite its name, the routine finishes once the screen is active. The caller learns of the
    // closing through endAction, which Delete runs.
    auto request = AssetCatalogue::instance().loadAsync(Path);
    while (!request->isDone()) co_await NextFrame{};
    auto prefab = request->asset<Prefab>();
    const BundleLoadScreen* source = prefab ? prefab->component<BundleLoadScreen>() : nullptr;
    Scene* scene = parent ? parent->scene() : Scene::current();
    if (!source || !scene) co_return;
    BundleLoadScreen& screen = scene->instantiate(*source, parent.get());
    // Both members must be set before setActive(true), because the screen's start() launches Run,
    // which reads them.
    screen.EndAction = std::move(endAction);
    screen.FilterInfo = std::move(filterInfo);
    screen.sceneObject().setActive(true);
}

void BundleLoadScreen::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(HeaderFooter);
}

void BundleLoadScreen::start() { startRoutine(Run()); }

// Undoes the NeverSleep that Run sets. Being here rather than in Delete, it also covers a screen
// destroyed by other means.
void BundleLoadScreen::onDestroy() { SetSleep(60); }

void BundleLoadScreen::UpdateProcess(int64_t sizeCurrent, int64_t sizeTotal, const std::string& formatString,
                                     bool needChangeToDataSize) {
    // A total below 1 shows a full bar instead of dividing by zero; otherwise 3 of 12 gives 0.25.
    const float fraction = sizeTotal < 1 ? 1.0f : static_cast<float>(sizeCurrent) / static_cast<float>(sizeTotal);
    const auto show = [needChangeToDataSize](int64_t value) {
        return needChangeToDataSize ? Velmo::Utilities::Utility::ToHumanReadableDataSize(value) : std::to_string(value);
    };
    if (!HeaderFooter) return;
    HeaderFooter->SetProgressValue(fraction);
    // The format receives the fraction as argument 0, the current value as 1 and the total as 2,
    // the last two as readable sizes or plain numbers. An empty format falls back to text 1104.
    const std::string format = formatString.empty() ? Text(1104) : formatString;
    HeaderFooter->SetProgressDescription(Velmo::Text::Format(format, fraction, show(sizeCurrent), show(sizeTotal)));
}

// The one way the screen closes itself. EndAction is read after destroy(), so the component has to
// outlive that call, and callers do nothing more with the screen once this returns.
void BundleLoadScreen::Delete() {
    AssetCatalogue::instance().unloadUnusedAssets();
    destroy(&sceneObject());
    if (EndAction) EndAction();
}

Routine BundleLoadScreen::Run() {
    MainScreen::OutChangeMask();
    SetSleep(Velmo::Platform::SleepTimeout::NeverSleep);
    auto& manager = Velmo::AssetBundles::AssetBundleManager::Instance();
    if (ConnectingWord) ConnectingWord->setActive(true);
    if (BgmAudio && GData::Sound) GData::Sound->PlayBgm(BgmAudio, false);

    // Without a manifest there is nothing to list; the manager loads on demand (or reports why not).
    const std::vector<std::string>* names = manager.AllBundleNames();
    const std::optional<std::string> base = manager.BaseDownloadingURL();
    if (!names || !base) {
        Delete();
        co_return;
    }
    // Nothing suspends between fetching the borrowed names pointer and the end of this loop, so
    // the manager gets no chance to change the list in between.
    for (const std::string& name : *names) {
        if (FilterInfo && FilterInfo->BundleIsFilter(name)) continue;
        const Hash128 hash = manager.GetBundleHash(name);
        // The cache is asked for this exact hash, so a bundle whose content changed in the
        // manifest is listed again even if an older copy is cached.
        if (BundleCache::instance().isVersionCached(name, hash)) continue;
        // The name joins the base's path with a "/" of its own, as a URI path join does. The
        // manifest refuses an empty name, and the join does not rely on that.
        const std::string uri = *base + (name.starts_with('/') ? name : "/" + name);
        // The hash in the query gives each version of a bundle its own address, such as base +
        // "/name?v=" + hash.
        TotalLoadBundleInfos.push_back({name, uri + "?v=" + hash.toString(), hash});
    }
    // Taken now because Measure empties the queue as it goes and needs the original count to know
    // when it is done.
    LoadTotalAmount = static_cast<int>(TotalLoadBundleInfos.size());
    if (TotalLoadBundleInfos.empty()) {
        Delete();
        co_return;
    }
    if (ConnectingWord) ConnectingWord->setActive(false);
    if (FilterInfo && FilterInfo->NeedDownloadAsk()) {
        // The flag is shared with the dialog's callbacks, so it stays valid even if this routine
        // ends before the dialog does. Either callback lets the routine go on.
        auto closed = std::make_shared<bool>(false);
        AlertWnd::Create(
            Text(4720), GameSettingContextExtensions::Format(GData::Settings(), 4721, LoadTotalAmount), "",
            [closed] { *closed = true; }, [closed] { *closed = true; });
        while (!*closed) co_await NextFrame{};
    }
    if (HeaderFooterCoverPrefab) {
        HeaderFooter = &scene()->instantiate(*HeaderFooterCoverPrefab, &sceneObject());
        HeaderFooter->sceneObject().setActive(true);
    }
    LoadShowHeroWnd* show = nullptr;
    if (LoadShowHeroWndPrefab) {
        show = &scene()->instantiate(*LoadShowHeroWndPrefab, &sceneObject());
        show->sceneObject().setActive(true);
    }
    // Both widgets must have started before Measure reports progress, as their start() resets what
    // they show. A widget without a prefab is simply not waited for.
    const Ref<LoadShowHeroWnd> showRef(show);
    while ((HeaderFooter && !HeaderFooter->Started) || (showRef && !showRef->Started)) co_await NextFrame{};

    Routine measure = Measure();
    co_await std::move(measure);

    if (!LoadBundleFromNetowrkInfos.empty()) {
        if (FilterInfo && FilterInfo->NeedDownloadAsk()) {
            // 0 means no answer yet, 1 goes on to the download and 2 leaves the app. Leaving
            // returns without Delete, so EndAction is not run.
            auto answer = std::make_shared<int>(0);
            AlertYesNoWnd::Create(
                Text(4716),
                GameSettingContextExtensions::Format(GData::Settings(), 4717,
                                                     Velmo::Utilities::Utility::ToHumanReadableDataSize(LoadTotalSize)),
                Text(4719), Text(4718), [answer] { *answer = 1; }, [answer] { *answer = 2; }, 0.0f);
            while (*answer == 0) co_await NextFrame{};
            if (*answer == 2) {
                PlatformNative::Instance().Exit();
                co_return;
            }
        }
        Routine download = Download();
        co_await std::move(download);
    }
    // Runs even when there is nothing to copy, because this stage is the one that closes the
    // screen.
    Routine copy = CopyStreamingAssets();
    co_await std::move(copy);
}

// Finds out which bundles the server can deliver and how many bytes they add up to, without
// fetching their contents. Every listed bundle ends up in exactly one of the two queues.
Routine BundleLoadScreen::Measure() {
    FinishedLoadAmount = 0;
    UpdateProcess(0, LoadTotalAmount, Text(1101), false);
    struct Running {
        LoadBundleInfo Info;
        std::shared_ptr<Velmo::Platform::HttpRequest> Request;
    };
    std::vector<Running> running;
    while (FinishedLoadAmount < LoadTotalAmount) {
        // Tops the running set up to LoadCoroutineAmount requests. That limit must be at least 1,
        // or nothing would start and the outer loop would not end.
        while (static_cast<int>(running.size()) < LoadCoroutineAmount && !TotalLoadBundleInfos.empty()) {
            LoadBundleInfo info = std::move(TotalLoadBundleInfos.front());
            TotalLoadBundleInfos.pop_front();
            auto request = WebRequest::Head(info.Uri);
            running.push_back({std::move(info), std::move(request)});
        }
        co_await EndOfFrame{};
        // The index advances only past unfinished requests; erasing a finished one moves the next
        // into its place. The reference r is invalid after the erase.
        for (size_t i = 0; i < running.size();) {
            Running& r = running[i];
            if (!r.Request->IsDone()) {
                ++i;
                continue;
            }
            if (!r.Request->Succeeded()) {
                // The hash comes before the address in this struct, the reverse of LoadBundleInfo.
                // It is still the manifest's hash, though the file comes from the app's own copy.
                LoadStreamingAssetsInfos.push_back(
                    {r.Info.BunldeName, r.Info.Hash, AppPaths::StreamingAssetUrl(r.Info.BunldeName)});
            } else {
                // A reply without a usable length still queues its bundle; its bytes are just
                // missing from the total.
                if (auto length = r.Request->ContentLength()) {
                    LoadTotalSize += *length;
                } else {
                    Logger::Instance().Warning("Try parse content-length in bundle header fail. {0}", r.Info.BunldeName,
                                               r.Request->Header("Content-Length").value_or(""));
                }
                LoadBundleFromNetowrkInfos.push_back(r.Info);
            }
            FinishedLoadAmount += 1;
            UpdateProcess(FinishedLoadAmount, LoadTotalAmount, Text(1101), false);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
        co_await NextFrame{};
    }
}

Routine BundleLoadScreen::Download() {
    // The counters now cover only the bundles the server answered for, while the bar runs on bytes
    // against the total from Measure.
    LoadTotalAmount = static_cast<int>(LoadBundleFromNetowrkInfos.size());
    FinishedLoadAmount = 0;
    FinishedLoadSize = 0;
    UpdateProcess(0, LoadTotalSize, "", true);
    struct Running {
        std::string Name;
        std::shared_ptr<BundleRequest> Request;
        uint64_t Seen = 0;
    };
    std::vector<Running> running;
    while (FinishedLoadAmount < LoadTotalAmount) {
        while (static_cast<int>(running.size()) < LoadCoroutineAmount && !LoadBundleFromNetowrkInfos.empty()) {
            const LoadBundleInfo info = std::move(LoadBundleFromNetowrkInfos.front());
            LoadBundleFromNetowrkInfos.pop_front();
            running.push_back({info.BunldeName, BundleRequest::get(info.Uri, info.Hash), 0});
        }
        co_await EndOfFrame{};
        for (size_t i = 0; i < running.size();) {
            Running& r = running[i];
            // downloadedBytes is a running total per request, so only the growth is added: from
            // 300 seen to 500 now adds 200. Doing this before the isDone check counts the last
            // bytes of a request that has just finished.
            const uint64_t now = r.Request->downloadedBytes();
            if (now > r.Seen) {
                FinishedLoadSize += static_cast<int64_t>(now - r.Seen);
                r.Seen = now;
                UpdateProcess(FinishedLoadSize, LoadTotalSize, "", true);
            }
            if (!r.Request->isDone()) {
                ++i;
                continue;
            }
            // A bundle that failed here is fetched again on demand later; the log says why.
            if (!r.Request->error().empty())
                Logger::Instance().Warning("Failed downloading bundle {0} from {1}: {2}", r.Name, r.Request->url(),
                                           r.Request->error());
            else if (!r.Request->bundle())
                Logger::Instance().Warning("{0} is not a valid asset bundle: {1}", r.Name, r.Request->bundleError());
            // Comes after the log lines, which still read the request. The bundle is not handed on
            // from here. Failed downloads count as finished too, so one bad bundle can't hold the
            // screen open.
            r.Request->dispose();
            FinishedLoadAmount += 1;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
        co_await NextFrame{};
    }
}

Routine BundleLoadScreen::CopyStreamingAssets() {
    if (LoadStreamingAssetsInfos.empty()) {
        Delete();
        co_return;
    }
    // Progress is counted in bundles here, since no sizes were gathered for these copies.
    LoadTotalAmount = static_cast<int>(LoadStreamingAssetsInfos.size());
    FinishedLoadAmount = 0;
    UpdateProcess(0, LoadTotalAmount, Text(1102), false);
    struct Running {
        std::string Name;
        std::shared_ptr<BundleRequest> Request;
    };
    std::vector<Running> running;
    while (FinishedLoadAmount < LoadTotalAmount) {
        while (static_cast<int>(running.size()) < LoadCoroutineAmount && !LoadStreamingAssetsInfos.empty()) {
            const LoadStreamingAssetsInfo info = std::move(LoadStreamingAssetsInfos.front());
            LoadStreamingAssetsInfos.pop_front();
            running.push_back({info.BundleName, BundleRequest::get(info.Uri, info.Hash)});
        }
        co_await EndOfFrame{};
        for (size_t i = 0; i < running.size();) {
            Running& r = running[i];
            if (!r.Request->isDone()) {
                ++i;
                continue;
            }
            // A failed copy is only logged and still counted, so the loop always reaches its total
            // and the screen closes.
            if (!r.Request->error().empty())
                Logger::Instance().Warning("Load streaming assets fail. BunldeName = {0}", r.Name);
            r.Request->dispose();
            FinishedLoadAmount += 1;
            UpdateProcess(FinishedLoadAmount, LoadTotalAmount, Text(1102), false);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
        co_await NextFrame{};
    }
    Delete();
}
