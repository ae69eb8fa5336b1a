/*
 * Fills and sizes the speech bubble, loads the two pictures and wires the parts from a layout.
 * BuildHostCharacter binds the parts and leaves the pictures and the bubble hidden; Say then
 * controls the bubble, and LoadPictures brings in body and face. LoadPictures is a routine that
 * can outlast the host, so it checks for the host after each wait.
 */
#include "ui/Widgets/HostCharacter.h"

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;

void HostCharacter::Say(std::string name, std::string text) {
    // Taken before the text is moved into the label, since a moved-from string can no longer be
    // relied on to tell.
    const bool saying = !text.empty();
    if (Name) Name->setText(std::move(name));
    if (Talk) Talk->setText(std::move(text));
    if (BubbleBg && Talk) {
        // Measured after setText, so the height is that of the new line. A height of 80 gives the
        // 153 minimum, a height of 100 gives 176.
        const float height = Talk->preferredHeight();
        BubbleBg->transform().setSize({BubbleWidth, height <= OneLineHeight ? BubbleMinHeight : height + BubbleTextRoom});
    }
    if (NameFrame && Name) {
        const float width = Name->preferredWidth();
        // A name 100 wide gets the minimum frame of 138; one 120 wide gets 158.
        NameFrame->transform().setSize({width < ShortNameWidth ? NameFrameMinWidth : width + NameRoom, NameFrameHeight});
    }
    ShowBubble(saying);
}

void HostCharacter::ShowBubble(bool shown) {
    if (Bubble) Bubble->setActive(shown);
}

void HostCharacter::HidePictures() {
    if (Body) Body->sceneObject().setActive(false);
    if (Face) Face->sceneObject().setActive(false);
}

Routine HostCharacter::LoadPictures(std::string bodyPath, std::string facePath, Loaded loaded) {
    HidePictures();
    // Checked after each co_await, because the host may be destroyed while the routine is
    // suspended.
    Ref<HostCharacter> self(this);
    // Both loads run at once; the body shows as soon as it came.
    std::shared_ptr<AssetRequest> body = UIHost::LoadAsync(bodyPath);
    std::shared_ptr<AssetRequest> face = UIHost::LoadAsync(facePath);
    // Each guard covers its load until Arrived is called, so an early return still settles the
    // load that has not been awaited.
    WindowLoader::Waiting bodyWaiting(bodyPath), faceWaiting(facePath);
    // Only a picture handed to `loaded` has a holder to give its reference back.
    const auto show = [&loaded](const Ref<Image>& image, const AssetRequest& request, const std::string& path, bool held) {
        auto sprite = WindowLoader::Take<Sprite>(request, path, held && image && loaded);
        if (!sprite) return;
        loaded(path, sprite);
        image->sprite = sprite;
        image->setNativeSize();
        image->sceneObject().setActive(true);
    };
    co_await body;
    bodyWaiting.Arrived();
    if (!self) {
        // The holder has gone: its parts are not touched, and both loads' references go back now
        // (the face's by its guard).
        UIHost::ReleaseAsset(bodyPath);
        co_return;
    }
    show(Body, *body, bodyPath, true);
    // The pictures are awaited in order, so a face that arrives first still waits for the body.
    co_await face;
    faceWaiting.Arrived();
    // With the host gone, Face must not be read; an empty Ref and a false flag stand in, so
    // nothing is shown or handed to the callback.
    show(self ? Face : Ref<Image>(), *face, facePath, static_cast<bool>(self));
}

HostCharacter& BuildHostCharacter(SceneObject& part, const HostCharacterLayout& layout) {
    using H = HostCharacter;
    WindowBuilder<H> b(part);
    b.image(layout.Body, &H::Body).sceneObject().setActive(false);
    b.image(layout.Face, &H::Face).sceneObject().setActive(false);
    b.object(layout.Bubble, &H::Bubble).setActive(false);
    // Both branches fill the same field with a SceneObject; the pictured one also creates an image
    // and binds the object that carries it.
    const auto frame = [&](std::string_view path, AssetRef<SceneObject> H::*field) {
        if (layout.PicturedFrames)
            b.bind(field, b.image(path).sceneObject());
        else
            b.object(path, field);
    };
    frame(layout.BubbleBg, &H::BubbleBg);
    b.label(layout.Talk, &H::Talk);
    frame(layout.NameFrame, &H::NameFrame);
    b.label(layout.Name, &H::Name);
    return b.window();
}
