// Fills the bundle cache ahead of play: the manifest's bundles whose current version is not cached
// and that the filter keeps are measured with HEAD requests, confirmed when the filter asks,
// downloaded with a progress bar, and those the server failed to give are copied from the app's
// streaming assets. The start-up chain runs it with the tutorial filter, asking nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Sprite.h"
#include "engine/Bundles/Hash128.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Pointer.h"

class IBunldeFilterInfo {
public:
    virtual ~IBunldeFilterInfo() = default;
    virtual bool NeedDownloadAsk() const = 0;
    // True: skip the bundle.
    virtual bool BundleIsFilter(const std::string& bunldeName) const = 0;
};

// Only what the first scenes of the tutorial need.
class GuideBunldeFilterInfo : public IBunldeFilterInfo {
public:
    static constexpr const char* BundleFilterRegex = "assets-bundles-(?<folder>\\w*)-(?<id>\\d+)(\\w*)";

    // Folder name to the ids wanted from it.
    std::map<std::string, std::vector<std::string>> Filters;

    GuideBunldeFilterInfo();
    bool NeedDownloadAsk() const override { return false; }
    bool BundleIsFilter(const std::string& bunldeName) const override;

    void AddFilterObject(const std::string& folder, const std::vector<std::string>& ids);
    void AddFilterObject(const std::string& folder, const std::string& id);
    // Walks the dialog chain from the row: each row's background picture and hero picture.
    void AddDailogFilter(uint32_t dailogId);
};

// Everything but the per-hero bundles below id 20000.
class AllBundleFilterInfo : public IBunldeFilterInfo {
public:
    static constexpr const char* BundleFilterRegex =
        "assets-bundles-((heropic)|(herosd)|(heroskill)|(herosp)|(herospinepic)|(skill)|(voice))-(?<id>\\d+)(\\w*)";
    bool NeedDownloadAsk() const override { return true; }
    bool BundleIsFilter(const std::string& bunldeName) const override;
};

// The progress bar with its text.
class HeaderFooterCover : public Velmo::Engine::Component {
public:
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ProgressText{"HeaderFooterCover.ProgressText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ProgressImage{"HeaderFooterCover.ProgressImage"};
    bool Started = false;

    std::string ProgressDescription() const { return ProgressText ? ProgressText->text() : std::string(); }
    void SetProgressDescription(std::string text);
    float ProgressValue() const { return ProgressImage ? ProgressImage->fillAmount() : 0.0f; }
    void SetProgressValue(float value);

protected:
    void start() override;
};

// The hero picture slideshow the player can swipe while bundles download.
class LoadShowHeroWnd : public Velmo::Engine::Component {
public:
    std::vector<std::shared_ptr<Velmo::Engine::Sprite>> ShowPics;
    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"LoadShowHeroWnd.HeroPic"};
    float Sensitivity = 0.5f;
    bool Started = false;
    int Index = 0;
    bool DragLock = false;

    void UpdateHero();
    // One turn per drag, by the first event whose horizontal movement reaches Sensitivity; the
    // end of the drag releases the lock.
    void OnDrag(const Velmo::Engine::PointerEventData& eventData);
    void OnEndDrag(const Velmo::Engine::PointerEventData&) { DragLock = false; }

protected:
    void start() override;
};

class BundleLoadScreen : public Velmo::Engine::Component {
public:
    static constexpr const char* Path = "GUI/Loading/BundleLoadScreen";

    struct LoadBundleInfo {
        std::string BunldeName;
        std::string Uri;
        Velmo::Engine::Hash128 Hash;
    };
    struct LoadStreamingAssetsInfo {
        std::string BundleName;
        Velmo::Engine::Hash128 Hash;
        std::string Uri;
    };

    Velmo::Engine::AssetRef<HeaderFooterCover> HeaderFooterCoverPrefab{"BundleLoadScreen.HeaderFooterCoverPrefab"};
    Velmo::Engine::AssetRef<LoadShowHeroWnd> LoadShowHeroWndPrefab{"BundleLoadScreen.LoadShowHeroWndPrefab"};
    // The screen may go without music.
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> BgmAudio{"BundleLoadScreen.BgmAudio",
                                                                 Velmo::Engine::AssetNeed::Optional};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ConnectingWord{"BundleLoadScreen.ConnectingWord"};
    int LoadCoroutineAmount = 4;
    std::function<void()> EndAction;
    // The progress bar copied from its template when the download starts.
    Velmo::Engine::Ref<HeaderFooterCover> HeaderFooter;
    std::shared_ptr<IBunldeFilterInfo> FilterInfo;
    int LoadTotalAmount = 0;
    int FinishedLoadAmount = 0;
    int64_t LoadTotalSize = 0;
    int64_t FinishedLoadSize = 0;
    std::deque<LoadBundleInfo> TotalLoadBundleInfos;
    std::deque<LoadBundleInfo> LoadBundleFromNetowrkInfos;
    std::deque<LoadStreamingAssetsInfo> LoadStreamingAssetsInfos;

    static Velmo::Engine::Routine CreateThenWaitDestroy(Velmo::Engine::Ref<Velmo::Engine::SceneObject> parent,
                                                        std::shared_ptr<IBunldeFilterInfo> filterInfo,
                                                        std::function<void()> endAction);

    void UpdateProcess(int64_t sizeCurrent, int64_t sizeTotal, const std::string& formatString,
                       bool needChangeToDataSize);
    void Delete();

    // The cover it copies at run time; the builder records the fields it fills.
    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine Run();
    Velmo::Engine::Routine Measure();
    Velmo::Engine::Routine Download();
    Velmo::Engine::Routine CopyStreamingAssets();
};
