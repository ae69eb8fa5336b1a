/*
 * Loads the game's settings tables behind a progress screen and then runs the caller's end action.
 * The screen first reads its own small text table, then takes the game tables from one serialized
 * file, from XML files on the web or from built-in XML files, as the server option says. Downloads
 * and asset loads are polled once per frame, and parsing runs on a worker while the main thread
 * updates the label. A failure in the game tables leaves its message on the screen and ends the
 * chain, so LoadEnd and the end action run only after a complete load. The jumping word is shared
 * with PreLoadingWnd.
 */
#include "app/Loading/SettingLoadScreen.h"

#include <atomic>
#include <typeinfo>

#include "app/Bundles/AssetBundleManager.h"
#include "app/Bundles/NamingPaths.h"
#include "app/Config/ServerOption.h"
#include "app/GData.h"
#include "app/Platform/AppPaths.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "app/Platform/WebRequest.h"
#include "core/Loggers/Logger.h"
#include "core/System/Stream.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Routines/WorkerPool.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using Velmo::Loggers::Logger;

namespace {

constexpr const char* LoadingWord = "Loading";

// The jumping word: one picture per letter, each with its jump.
template <class W>
void BuildLoadingWord(WindowBuilder<W>& b, AssetRefs<Velmo::UI::TweenPosition> W::*tweens) {
    // The index sets both place and delay: letter 0 stands at x 0 and starts at once, while letter
    // 6 stands at x 180 and starts after 0.6 seconds. It also keeps the part names distinct if the
    // word repeats a letter.
    for (int i = 0; LoadingWord[i]; ++i) {
        const std::string name = std::string("Word/") + LoadingWord[i] + std::to_string(i);
        b.image(name, nullptr, std::string("loading_word_") + LoadingWord[i]);
        auto& tween = b.template add<Velmo::UI::TweenPosition>(name);
        tween.from = Vector3(static_cast<float>(i) * 30.0f, 0.0f, 0.0f);
        tween.to = Vector3(static_cast<float>(i) * 30.0f, 20.0f, 0.0f);
        tween.duration = 0.2f;
        tween.delay = static_cast<float>(i) * 0.1f;
        // Appended in word order; AnimateLetters relies on the last entry being the letter that
        // starts last.
        b.append(tweens, tween);
    }
}

void BuildSettingLoadScreen(SceneObject& root) {
    WindowBuilder<SettingLoadScreen> b(root);
    b.image("Background", nullptr, "loading_background");
    b.fill("Background");
    b.label("ProgressText", &SettingLoadScreen::ProgressText);
    BuildLoadingWord(b, &SettingLoadScreen::JumpTextTweens);
    // The template stays inactive; CreateThenWaitDestroy activates the copy once its end action is
    // set.
    root.setActive(false);
}

// Registers the builder under the same Path that CreateThenWaitDestroy loads.
const AssetRegistration g_Registration(SettingLoadScreen::Path, BuildSettingLoadScreen);

// The error's message, or its full text form when it has none.
std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::string text = e.what();
        // e is a reference to a polymorphic type, so typeid names the exception's actual class.
        return text.empty() ? std::string(typeid(e).name()) : text;
    } catch (...) {
        return "Unknown error";
    }
}

// A memory stream whose read position the main thread may look at while a worker reads.
class ProgressStream final : public Velmo::Stream {
public:
    // The length is taken once, so Length() never touches the inner stream while a worker reads
    // it.
    explicit ProgressStream(std::vector<uint8_t> data) : m_Inner(std::move(data)), m_Length(m_Inner.Length()) {}
    bool CanRead() const override { return true; }
    bool CanWrite() const override { return false; }
    bool CanSeek() const override { return true; }
    size_t Read(std::span<uint8_t> buffer) override {
        const size_t n = m_Inner.Read(buffer);
        // Each operation that moves the inner stream publishes its new position here. Relaxed
        // order is enough because the number only drives the progress display; no other data is
        // read on the strength of it.
        m_Position.store(m_Inner.Position(), std::memory_order_relaxed);
        return n;
    }
    void Write(std::span<const uint8_t>) override { throw Velmo::NotSupportedException("Stream is read-only."); }
    void Flush() override {}
    int64_t Length() const override { return m_Length; }
    int64_t Position() const override { return m_Position.load(std::memory_order_relaxed); }
    void SetPosition(int64_t position) override {
        m_Inner.SetPosition(position);
        m_Position.store(m_Inner.Position(), std::memory_order_relaxed);
    }
    int64_t Seek(int64_t offset, Velmo::SeekOrigin origin) override {
        const int64_t p = m_Inner.Seek(offset, origin);
        m_Position.store(p, std::memory_order_relaxed);
        return p;
    }
    void SetLength(int64_t) override { throw Velmo::NotSupportedException("Stream is read-only."); }

private:
    // Must stay declared before m_Length, whose initial value is read from it.
    Velmo::MemoryStream m_Inner;
    int64_t m_Length;
    std::atomic<int64_t> m_Position{0};
};

// Drops only the last extension: "string.xml" gives "string" and "a.b.xml" gives "a.b". Asset
// paths are written without the extension.
std::string FileStem(const std::string& fileName) {
    const size_t dot = fileName.find_last_of('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

void AnimateLetters(std::vector<Ref<Velmo::UI::TweenPosition>>& tweens) {
    // The last letter has the longest delay, so once its tween is no longer enabled the whole word
    // has finished. Until then this returns at once, which makes it cheap to call every frame.
    if (tweens.empty() || !tweens.back() || tweens.back()->enabled()) return;
    for (auto& tween : tweens) {
        if (!tween) continue;
        tween->ResetToBeginning(true);
        tween->PlayForward();
    }
}

void SetSleep(int seconds) {
    // Does nothing on a platform without a device service.
    if (const auto& device = PlatformServices::Current().Device) device->SetSleepTimeout(seconds);
}

}  // namespace

// Loads the template, creates the screen and returns once it is active; it does not wait for the
// loading itself. The caller learns of the end through endAction. Without a template or a scene it
// stops early, and endAction is not run.
Routine SettingLoadScreen::CreateThenWaitDestroy(Ref<SceneObject> parent, std::function<void()> endAction) {
    auto request = AssetCatalogue::instance().loadAsync(Path);
    while (!request->isDone()) co_await NextFrame{};
    auto prefab = request->asset<Prefab>();
    const SettingLoadScreen* source = prefab ? prefab->component<SettingLoadScreen>() : nullptr;
    // Without a parent the screen goes into the current scene.
    Scene* scene = parent ? parent->scene() : Scene::current();
    if (!source || !scene) co_return;
    SettingLoadScreen& screen = scene->instantiate(*source, parent.get());
    // Set before activation, because activating lets start() launch the chain that later runs
    // EndAction.
    screen.EndAction = std::move(endAction);
    screen.sceneObject().setActive(true);
}

void SettingLoadScreen::start() { startRoutine(Run()); }

void SettingLoadScreen::update() { AnimateLetters(JumpTextTweens); }

// Ends the never-sleep setting made in Run, however the screen is removed, so a failed load is
// covered too.
void SettingLoadScreen::onDestroy() { SetSleep(60); }

void SettingLoadScreen::Show(std::string text) {
    if (ProgressText) ProgressText->setText(std::move(text));
}

// The order matters: LoadSetting reads its messages through LocalSetting, which is null until
// LoadLocalSetting creates it.
Routine SettingLoadScreen::Run() {
    SetSleep(Velmo::Platform::SleepTimeout::NeverSleep);
    Routine local = LoadLocalSetting();
    co_await std::move(local);
    Routine load = LoadSetting();
    co_await std::move(load);
}

Routine SettingLoadScreen::LoadLocalSetting() {
    // Created before the first wait, so LocalSetting is set even if no text file can be read.
    LocalSetting = std::make_shared<LocalSettingContext>();
    const auto steps = LocalSetting->LoadFromXmlFilesWithoutCallFinished();
    for (auto it = steps.begin(); it != steps.end(); ++it) {
        const Velmo::Settings::LoadXmlFileStep step = *it;
        const std::string path = "LocalSetting/" + FileStem(step.FileName);
        auto request = AssetCatalogue::instance().loadAsync(path);
        while (!request->isDone()) co_await NextFrame{};
        auto text = request->asset<TextAsset>();
        if (!text) {
            Logger::Instance().Warning("Resource not found. {0}", path);
            // A missing text file is skipped, and the lookups then give their substitutes.
            continue;
        }
        // The job holds its own reference to the text asset and its own copy of the loader, so
        // neither depends on this routine while the worker runs.
        auto job = WorkerPool::shared().run([text, loader = step.LoadXmlStream] {
            Velmo::MemoryStream stream(std::span<const uint8_t>(text->bytes()));
            loader(stream);
        });
        while (!job->isDone()) co_await NextFrame{};
        // The screen's texts then fall back to their ids; the game data still loads.
        if (auto error = job->error()) Logger::Instance().Error("Load '{0}' fail: {1}", path, Message(error));
    }
}

Routine SettingLoadScreen::LoadSetting() {
    ServerOption* option = ServerOption::Instance();
    // Without a server option the built-in XML files are used.
    const ::SettingSource source = option ? option->SettingSource : ::SettingSource::LocalResource;
    const std::string format = option ? option->SettingUrl : std::string();
    const std::string platform =
        Velmo::AssetBundles::NamingPaths::NormalizeBundleName(Velmo::AssetBundles::NamingPaths::GetPlatformName());
    // The address is a format string: {0} is the platform name and {1} the version code. With
    // version code 12, "x/{0}/{1}" and a platform name "p" give "x/p/12".
    const std::string url = Velmo::Text::Format(format, platform, PlatformNative::Instance().VersionCode());
    // A source other than the two web kinds falls through to the built-in files.
    Routine load = source == ::SettingSource::SerializedPackageFileWithUrl ? LoadFromWwwSerializationFile(url)
                   : source == ::SettingSource::WebPathOfXmlFiles          ? LoadFromWwwPath(url)
                                                                           : LoadSettingFromResourceXmlFile();
    co_await std::move(load);
}

// Tries the web copy first and the shipped snapshot second, then deserializes whichever arrived on
// a worker. The url is taken by value because the routine still needs it after it has been
// suspended. The v parameter changes the address whenever the bundle timestamp changes, so a cache
// keyed by address does not serve the older file.
Routine SettingLoadScreen::LoadFromWwwSerializationFile(std::string url) {
    url = WebRequest::ResolveProjectPath(url) +
          "?v=" + std::to_string(Velmo::AssetBundles::AssetBundleManager::Timestamp());
    Show(LocalSetting->GetString(4));
    auto request = WebRequest::Get(url);
    while (!request->IsDone()) {
        Show(LocalSetting->Format(5, request->Progress()));
        co_await NextFrame{};
    }
    // Follows the address actually used, so that a later load error names the right file.
    std::string source = url;
    if (!request->Succeeded()) {
        // The CDN copy failed: the snapshot shipped with the app.
        Logger::Instance().Warning("url = {0}, With cdn download failed: {1} will to load StreamingAssets", url,
                                   request->Error());
        source = AppPaths::StreamingAssetUrl("settings.dat");
        request = WebRequest::Get(source);
        while (!request->IsDone()) {
            Show(LocalSetting->Format(6, request->Progress()));
            co_await NextFrame{};
        }
        if (!request->Succeeded()) {
            Logger::Instance().Error("Download '{0}' fail: {1}", source, request->Error());
            // Both copies failed. The message stays on the screen, because LoadEnd is not reached.
            Show(LocalSetting->Format(7, request->Error()));
            co_return;
        }
    }
    Show(LocalSetting->GetString(8));
    const std::string& body = request->Body();
    // The bytes are copied into the stream before the request is released. After the reset below,
    // body refers to memory this routine no longer holds and must not be read.
    auto stream = std::make_shared<ProgressStream>(std::vector<uint8_t>(body.begin(), body.end()));
    request.reset();
    GameCore::GameSettingContext& settings = GData::Settings();
    // The job shares ownership of the stream but only refers to the settings. Until isDone() is
    // true the worker is writing the tables, so the main thread should not read them.
    auto job = WorkerPool::shared().run([stream, &settings] { settings.LoadFromSerializeStream(*stream); });
    const auto progress = [&] {
        const float length = static_cast<float>(stream->Length());
        // 50 of 200 bytes gives 0.25. An empty file counts as complete, which avoids a division by
        // zero.
        return length > 0.0f ? static_cast<float>(stream->Position()) / length : 1.0f;
    };
    while (!job->isDone()) {
        Show(LocalSetting->Format(9, progress()));
        co_await NextFrame{};
    }
    // The job can finish between two frames, so the last position is shown once more.
    Show(LocalSetting->Format(9, progress()));
    // A file that fails to deserialize ends the chain here; the snapshot is tried only after a
    // failed download.
    if (auto error = job->error()) {
        Logger::Instance().Error("Load '{0}' fail: {1}", source, Message(error));
        Show(LocalSetting->Format(10, Message(error)));
        co_return;
    }
    LoadEnd();
}

// Here url is a folder. Each file named by the settings context is downloaded, parsed and finished
// before the next one starts, and the first failure stops the chain.
Routine SettingLoadScreen::LoadFromWwwPath(std::string url) {
    GameCore::GameSettingContext& settings = GData::Settings();
    const std::string base = WebRequest::ResolveProjectPath(url);
    // The walk runs the context's finishing check when it steps past the last file.
    const auto steps = settings.LoadFromXmlFiles();
    int current = 1;
    // There is no increment in the loop head: Advance moves the iterator, so that an exception
    // from the move can be caught and shown.
    for (auto it = steps.begin(); it != steps.end();) {
        const Velmo::Settings::LoadXmlFileStep step = *it;
        const std::string fileUrl =
            base + "/" + step.FileName + "?v=" + std::to_string(Velmo::AssetBundles::AssetBundleManager::Timestamp());
        auto request = WebRequest::Get(fileUrl);
        while (!request->IsDone()) co_await NextFrame{};
        if (!request->Succeeded()) {
            Logger::Instance().Error("Download '{0}' fail: {1}", fileUrl, request->Error());
            Show(LocalSetting->Format(1, fileUrl, request->Error()));
            co_return;
        }
        bool parsed = false;
        // The lambda holds the request, which keeps the body alive while the worker parses it.
        Routine parse = ParseXml(
            step, fileUrl, current, [request, loader = step.LoadXml] { loader(request->Body()); }, parsed);
        co_await std::move(parse);
        // ParseXml has already logged and shown the error.
        if (!parsed) co_return;
        current += 1;
        // After the last file this move also runs the finishing check, so LoadEnd is reached only
        // if that passes.
        if (!Advance(it)) co_return;
    }
    LoadEnd();
}

// The same walk over assets shipped with the app. Unlike a failed download, a missing file is only
// logged and passed over; a file that cannot be parsed still stops the chain.
Routine SettingLoadScreen::LoadSettingFromResourceXmlFile() {
    GameCore::GameSettingContext& settings = GData::Settings();
    const auto steps = settings.LoadFromXmlFiles();
    int current = 1;
    for (auto it = steps.begin(); it != steps.end();) {
        const Velmo::Settings::LoadXmlFileStep step = *it;
        const std::string path = "setting/" + FileStem(step.FileName);
        auto request = AssetCatalogue::instance().loadAsync(path);
        while (!request->isDone()) co_await NextFrame{};
        auto text = request->asset<TextAsset>();
        if (!text) {
            Logger::Instance().Warning("Resource not found. {0}", path);
            // The skipped file must still be stepped over, or the loop would ask for it forever.
            if (!Advance(it)) co_return;
            continue;
        }
        // A broken built-in table stops the chain as a broken web one does, instead of loading on
        // with that table half read.
        bool parsed = false;
        Routine parse = ParseXml(
            step, path, current, [text, loader = step.LoadXml] { loader(text->text()); }, parsed);
        co_await std::move(parse);
        if (!parsed) co_return;
        current += 1;
        if (!Advance(it)) co_return;
    }
    LoadEnd();
}

// Runs one file's loader on a worker and waits for it. A routine has no return value here, so
// success is reported through parsed, which stays false on an error. It is a reference into the
// caller's frame, so the caller must await this routine before leaving that scope.
Routine SettingLoadScreen::ParseXml(Velmo::Settings::LoadXmlFileStep step, std::string source, int current,
                                    std::function<void()> load, bool& parsed) {
    Logger::Instance().Debug("Load '{0}' {1}/{2}", source, current, step.Total);
    // The casts keep the fraction: file 3 of 12 gives 0.25, where integer division would give 0.
    // P2 shows it as a percentage with two decimals.
    Show(Velmo::Text::Format("({0:P2})", static_cast<double>(current) / static_cast<double>(step.Total)));
    auto job = WorkerPool::shared().run(std::move(load));
    while (!job->isDone()) co_await NextFrame{};
    if (auto error = job->error()) {
        Logger::Instance().Error("Load '{1}' fail: {0}", Message(error), step.FileName);
        Show(LocalSetting->Format(2, step.FileName, Message(error)));
        co_return;
    }
    parsed = true;
}

// Moves to the next file and turns an exception from the move into a log entry and text 3. On
// false the caller must stop, because the iterator cannot be relied on after the throw.
bool SettingLoadScreen::Advance(Velmo::Settings::Sequence<Velmo::Settings::LoadXmlFileStep>::iterator& it) {
    try {
        ++it;
        return true;
    } catch (...) {
        const std::string message = Message(std::current_exception());
        Logger::Instance().Error("Load setting finish check fail: {0}", message);
        Show(LocalSetting->Format(3, message));
        return false;
    }
}

// The common end of the three sources. The atlases are refreshed before the end action, so
// whatever that action opens draws from the new rows.
void SettingLoadScreen::LoadEnd() {
    // The atlases drawn from the tables see the rows just loaded.
    Atlases::TablesLoaded();
    destroy(&sceneObject());
    if (EndAction) EndAction();
}

void PreLoadingWnd::Build(SceneObject& root) {
    // Hidden first: a template wakes in its copies, once their parts are bound.
    root.setActive(false);
    WindowBuilder<PreLoadingWnd> b(root);
    b.image("Mask", nullptr, "common_mask");
    b.fill("Mask");
    b.label("ProgressText", &PreLoadingWnd::ProgressText);
    // Uses the same letters and timing as the settings screen, with this window's own tween list.
    BuildLoadingWord(b, &PreLoadingWnd::JumpTextTweens);
}

// A reference field added to this window needs its own line here, or the visitor does not see it.
void PreLoadingWnd::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(ProgressText);
    for (auto& tween : JumpTextTweens) v(tween);
}

// Starts with an empty description instead of whatever text the template's label holds.
void PreLoadingWnd::awake() { SetProgressDescription(""); }

// Restarts the word each time its last letter has come to rest.
void PreLoadingWnd::update() { AnimateLetters(JumpTextTweens); }
