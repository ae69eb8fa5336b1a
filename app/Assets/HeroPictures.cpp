/*
 * Loads a hero's two pictures one after the other in a routine and fills in the window's images as
 * they arrive. The paths and positions are worked out before the first wait, and after each wait
 * the owner is checked again before an image is touched.
 */
#include "app/Assets/HeroPictures.h"

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Sprite.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Transform.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/UIHost.h"

namespace HeroPictures {

using namespace Velmo::Engine;

Routine LoadBodyAndFace(Ref<Component> owner, Ref<Image> body, Ref<Image> face,
                        const GameCore::HeroSystem::HeroBookSetting* book,
                        std::function<void(const std::string&)> loaded) {
    if (body) body->sceneObject().setActive(false);
    if (face) face->sceneObject().setActive(false);
    if (!book) co_return;
    const std::string id = std::to_string(book->Id);
    struct Picture {
        std::string Path;
        Ref<Image> Target;
        Vector3 Position;
    };
    // Everything needed from the book is copied here, so the pointer is not read once the routine
    // has waited. The signs differ per picture: 30 and 40 give (-30, 40) for the body but (30,
    // -40) for the face. Id 12 gives "HeroPic/12/12.png" and "HeroPic/12/01.png".
    const Picture pictures[] = {
        {GData::AssetBundlePath + "HeroPic/" + id + "/" + id + ".png", body, {-book->BodyX, book->BodyY, 0.0f}},
        {GData::AssetBundlePath + "HeroPic/" + id + "/01.png", face, {book->FaceX, -book->FaceY, 0.0f}},
    };
    for (const Picture& picture : pictures) {
        auto request = UIHost::LoadAsync(picture.Path);
        WindowLoader::Waiting waiting(picture.Path);
        co_await request;
        waiting.Arrived();
        // Only a picture handed to `loaded` has a holder to give its reference back.
        auto sprite = WindowLoader::Take<Sprite>(*request, picture.Path, owner && picture.Target && loaded);
        if (!owner) co_return;
        // A body that does not load leaves its image hidden and does not stop the face from being
        // tried.
        if (!sprite) continue;
        picture.Target->sprite = sprite;
        picture.Target->setNativeSize();
        picture.Target->transform().setLocalPosition(picture.Position);
        picture.Target->sceneObject().setActive(true);
        if (loaded) loaded(picture.Path);
    }
}

}  // namespace HeroPictures
