/*
 * Fetches pictures by name and hands out one shared sprite per name. A name passes IsPictureName
 * and becomes a request in Url2ImageDownloader, and SetImageCoroutine later turns the finished
 * body into a sprite in LoadSprites. PreLoadImage stops at the request, so a later SetImage for
 * that name picks up the same download. Nothing here removes entries from either map.
 */
#include "app/Assets/LoadTextureManager.h"

#include <cstdint>
#include <filesystem>
#include <span>

#include "app/Bundles/AssetBundleManager.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/WebRequest.h"
#include "core/Loggers/Logger.h"
#include "core/Text/Format.h"
#include "engine/Assets/PictureHeader.h"
#include "engine/Console.h"

namespace {

bool Refused(const std::string& url) {
    if (LoadTextureManager::IsPictureName(url)) return false;
    Velmo::Loggers::Logger::Instance().Warning("LoadTextureManager: refused the picture name '{0}'.", url);
    return true;
}

}  // namespace

bool LoadTextureManager::IsPictureName(std::string_view url) {
    for (std::string_view folder : {DRAW_CARD_PATH, BANNER_PATH, LOGINGIFT_PATH}) {
        if (!url.starts_with(folder)) continue;
        const std::string_view name = url.substr(folder.size());
        if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
        // A '?' or '#' would cut the address before the version query that StartDownload appends,
        // and '%' could spell an encoded separator. The cast matters where char is signed: a byte
        // of 0x80 or more would otherwise be negative and count as a control character.
        for (const char c : name)
            if (c == '/' || c == '\\' || c == ':' || c == '?' || c == '#' || c == '%' ||
                static_cast<unsigned char>(c) < 0x20)
                return false;
        return true;
    }
    return false;
}

std::string LoadTextureManager::LoadPath() const {
    if (m_TextureSource == TextureSource::Url)
        return Velmo::Text::Format(m_Url, PlatformNative::Instance().VersionCode());
    return "file://" + (std::filesystem::current_path() / "Texture/").string();
}

std::shared_ptr<Velmo::Platform::HttpRequest> LoadTextureManager::StartDownload(const std::string& url) {
    // One request is kept per name, finished and failed ones included. For "Banner/a.png" and a
    // timestamp of 5 the address ends in "Banner/a.png?v=5".
    auto& request = Url2ImageDownloader[url];
    if (!request)
        request = WebRequest::Get(LoadPath() + url +
                                  "?v=" + std::to_string(Velmo::AssetBundles::AssetBundleManager::Timestamp()));
    return request;
}

void LoadTextureManager::PreLoadImage(const std::string& url) {
    // The empty name is tested first so that it passes without a log line; SetImage does log it
    // and clears the image.
    if (url.empty() || Refused(url) || LoadSprites.contains(url) || Url2ImageDownloader.contains(url)) return;
    StartDownload(url);
}

Velmo::Engine::RoutineHandle LoadTextureManager::SetImage(Velmo::Engine::Image* image, const std::string& url) {
    if (Refused(url)) {
        if (image) image->sprite = nullptr;
        return {};
    }
    if (auto it = LoadSprites.find(url); it != LoadSprites.end()) {
        if (image) image->sprite = it->second;
        return {};
    }
    return startRoutine(SetImageCoroutine(image, url));
}

bool LoadTextureManager::IsLoading() const {
    for (const auto& [url, request] : Url2ImageDownloader)
        if (!request->IsDone()) return true;
    return false;
}

std::shared_ptr<Velmo::Engine::Sprite> LoadTextureManager::Cached(const std::string& url) const {
    auto it = LoadSprites.find(url);
    return it == LoadSprites.end() ? nullptr : it->second;
}

Velmo::Engine::Routine LoadTextureManager::SetImageCoroutine(Velmo::Engine::Ref<Velmo::Engine::Image> image,
                                                             std::string url) {
    auto request = StartDownload(url);
    while (!request->IsDone()) co_await Velmo::Engine::NextFrame{};
    // A failed download stays recorded: the name is not fetched again in this run.
    if (!request->Succeeded()) co_return;
    // Several routines can wait for one name; the first to get here builds the sprite and the
    // others reuse it.
    auto it = LoadSprites.find(url);
    if (it == LoadSprites.end()) {
        // A body that is no picture (an error page served with 200, a cut-off file) leaves the
        // image as it was, like a failed download.
        const std::string& body = request->Body();
        const auto size =
            Velmo::Engine::ReadPictureSize(std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
        if (!size) {
            Velmo::Engine::Console::warning("Not a picture: " + url);
            co_return;
        }
        auto texture = std::make_shared<Velmo::Engine::Texture>(
            Velmo::Engine::Texture{url, size->width, size->height, Velmo::Engine::TextureFormat::RGBA32, false, -1});
        it = LoadSprites.emplace(url, std::make_shared<Velmo::Engine::Sprite>(texture)).first;
    }
    // The image may have been destroyed during the download; the sprite is cached either way.
    if (image) image->sprite = it->second;
}
