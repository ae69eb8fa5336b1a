// Downloads pictures that are not part of the app (banners, draw-card and login-gift art) from the
// picture server by name, turns them into sprites and keeps them by name for the rest of the run.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets/Sprite.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "platform/Http/HttpRequest.h"

class LoadTextureManager : public Velmo::Engine::Component {
public:
    enum class TextureSource : int { LocalResource = 0, Url = 1 };

    static constexpr const char* DRAW_CARD_PATH = "DrawCard/";
    static constexpr const char* BANNER_PATH = "Banner/";
    static constexpr const char* LOGINGIFT_PATH = "LoginGift/";

    TextureSource m_TextureSource = TextureSource::LocalResource;
    // "{0}" stands for the app's version code.
    std::string m_Url = "http://127.0.0.1/qz5/Texture/";

    // A name the downloader takes: one of the folders above and a plain name token (no separator,
    // no "..", no scheme or query), so that text from the server never leaves the picture folder.
    static bool IsPictureName(std::string_view url);

    std::string LoadPath() const;
    // A name that is not a picture name is logged and fetches nothing.
    void PreLoadImage(const std::string& url);
    // A cached picture is set at once (no routine); otherwise the routine that sets it. A name
    // that is not a picture name is logged and leaves the image without a picture.
    Velmo::Engine::RoutineHandle SetImage(Velmo::Engine::Image* image, const std::string& url);
    bool IsLoading() const;
    std::shared_ptr<Velmo::Engine::Sprite> Cached(const std::string& url) const;

private:
    std::shared_ptr<Velmo::Platform::HttpRequest> StartDownload(const std::string& url);
    Velmo::Engine::Routine SetImageCoroutine(Velmo::Engine::Ref<Velmo::Engine::Image> image, std::string url);

    std::map<std::string, std::shared_ptr<Velmo::Platform::HttpRequest>> Url2ImageDownloader;
    std::map<std::string, std::shared_ptr<Velmo::Engine::Sprite>> LoadSprites;
};
