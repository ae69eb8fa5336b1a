/*
 * Builds and runs the window that asks the player to confirm an exchange of points for a hero.
 * Create loads it, stores the send action and calls Initialize, which holds the back key and
 * starts a routine that fills the texts and then loads the two pictures in turn. Ready ends that
 * phase by giving back the back key and lifting the mask. Closing releases the loaded assets and
 * destroys the window.
 */
#include "gacha/GuaranteedExchangeCheckWnd.h"

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "gacha/GachaSprites.h"
#include "gacha/GuarenteedSelectWnd.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "heroes/HeroExtensions.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::HeroBookSetting;

// Must stay above g_Registration: constants of one file are initialised from top to bottom, and
// the registration reads this path.
const std::string GuaranteedExchangeCheckWnd::Path = WindowPath::InBundles("GUI/DrawCard/GuaranteedExchangeCheckWnd");

namespace {

void BuildGuaranteedExchangeCheckWnd(SceneObject& root) {
    using W = GuaranteedExchangeCheckWnd;
    WindowBuilder<W> b(root);
    Kit::Blocker(root);
    // Both pictures start hidden and LoadOne shows each once its sprite is set, so a picture that
    // fails to load leaves no blank image.
    b.image("Panel/HeroBody", &W::HeroBody).sceneObject().setActive(false);
    b.image("Panel/HeroFace", &W::HeroFace).sceneObject().setActive(false);
    b.image("Panel/HeroRank", &W::HeroRank);
    b.image("Panel/HeroElement", &W::HeroElement);
    b.label("Panel/HeroName", &W::HeroName);
    b.label("Panel/CheckWord", &W::CheckWord);
    b.image("Panel/SendBtn", nullptr, "SendBtn");
    b.button("Panel/SendBtn", &W::ClickSendBtn);
    b.image("Panel/CloseBtn", nullptr, "CloseBtn");
    b.button("Panel/CloseBtn", &W::CloseWnd);
    b.window().RankAtlas = Atlases::Ranks("RankAtlas");
    b.window().ElementAtlas = Atlases::Elements("ElementAtlas");
    root.setActive(false);
}

const AssetRegistration g_Registration(GuaranteedExchangeCheckWnd::Path, BuildGuaranteedExchangeCheckWnd);

}  // namespace

Routine GuaranteedExchangeCheckWnd::Create(SceneObject& parent, std::function<void(const Row*)> sendAction,
                                           const Row* drawXml) {
    Routine load = WindowLoader::Load<GuaranteedExchangeCheckWnd>(
        Path, &parent,
        [sendAction = std::move(sendAction)](GuaranteedExchangeCheckWnd& w) mutable {
            w.SendProtocolAction = std::move(sendAction);
        },
        [drawXml](GuaranteedExchangeCheckWnd& w) { w.Initialize(drawXml); });
    co_await std::move(load);
}

void GuaranteedExchangeCheckWnd::Initialize(const Row* row) {
    // The back key stays dead until the filled window is uncovered.
    m_EscapeLock.Hold();
    // Only the pointer is kept, and ClickSendBtn passes it on much later, so the row has to
    // outlive the window.
    DrawCardXml = row;
    startRoutine(InitializeRoutine());
}

Routine GuaranteedExchangeCheckWnd::InitializeRoutine() {
    const auto& settings = GData::Settings();
    const auto* hero = DrawCardXml && settings.Hero ? settings.Hero->Find(DrawCardXml->HeroId) : nullptr;
    // The book entry is found through the hero's BaseGroupID, not its own id; picture paths and
    // offsets come from this entry.
    const HeroBookSetting* book = hero && settings.HeroBook ? settings.HeroBook->Find(hero->BaseGroupID) : nullptr;
    if (!hero || !book) {
        // Unfilled, but the screen stays usable.
        Ready();
        co_return;
    }
    HeroExtensions::SetRankPic(hero->Rank, HeroRank.get(), RankAtlas, "{0}");
    HeroExtensions::SetElement(hero->Element, HeroElement.get(), ElementAtlas, "{0}");
    const std::string name = Velmo::StrOrEmpty(hero->Name);
    if (HeroName) HeroName->setText(name);
    if (CheckWord)
        CheckWord->setText(GameCore::GameSettingContextExtensions::Format(
            settings, 6308, UIHost::GetString(GuaranteedExchange::RankWordId(hero->Rank)), name));
    Routine load = LoadHeroPic(book);
    co_await std::move(load);
    Ready();
}

// The body runs once. The escape entry is pushed before the lock is released, so the back key has
// its target when it works again, and m_Ready tells onDestroy that the mask is already lifted.
void GuaranteedExchangeCheckWnd::Ready() {
    if (m_Ready) return;
    m_Ready = true;
    m_Escape.Push(Kit::Bound(*this, &GuaranteedExchangeCheckWnd::CloseWnd));
    m_EscapeLock.Release();
    MainScreen::OutChangeMask();
}

Routine GuaranteedExchangeCheckWnd::LoadHeroPic(const HeroBookSetting* book) {
    if (HeroBody) HeroBody->sceneObject().setActive(false);
    if (HeroFace) HeroFace->sceneObject().setActive(false);
    Routine body = LoadOne(HeroExtensions::GetBodyPath(book->Id), HeroBody, true, book);
    co_await std::move(body);
    Routine face = LoadOne(HeroExtensions::GetFacePath(book->Id, "02"), HeroFace, false, book);
    co_await std::move(face);
    // Set after both attempts, even if a picture could not be loaded.
    LoadHeroFinish = true;
}

// The path is taken by value because it is used after the wait, when the caller's temporary string
// is gone.
Routine GuaranteedExchangeCheckWnd::LoadOne(std::string path, Ref<Image> image, bool isBody, const HeroBookSetting* book) {
    auto request = UIHost::LoadAsync(path);
    WindowLoader::Waiting waiting(path);
    co_await request;
    waiting.Arrived();
    auto sprite = WindowLoader::Take<Sprite>(*request, path, static_cast<bool>(image));
    if (!sprite) co_return;
    // Noted only once a sprite has arrived, so ReleaseResource gives back just the paths that were
    // really taken.
    LoadPaths.push_back(path);
    LoadHeroPics[path] = sprite;
    image->sprite = sprite;
    image->setNativeSize();
    image->sceneObject().setActive(true);
    // The body negates x and the face negates y: offsets of 30 and 12 put the body at (-30, 12)
    // but the face at (30, -12).
    if (isBody)
        image->transform().setLocalPosition({-book->BodyX, book->BodyY, 0.0f});
    else
        image->transform().setLocalPosition({book->FaceX, -book->FaceY, 0.0f});
}

void GuaranteedExchangeCheckWnd::ClickSendBtn() {
    if (IsClickClose) return;
    // The action runs before CloseWnd, which destroys this object; the flag checked above stops a
    // second tap from sending again.
    if (DrawCardXml && SendProtocolAction) SendProtocolAction(DrawCardXml);
    CloseWnd();
}

void GuaranteedExchangeCheckWnd::CloseWnd() {
    if (IsClickClose) return;
    // Set first, so a second call returns early and the window's own asset is released only once.
    IsClickClose = true;
    UIHost::ReleaseAsset(Path);
    ReleaseResource();
    UIHost::FreeUnusedAssets();
    m_Escape.Remove();
    destroy(&sceneObject());
}

void GuaranteedExchangeCheckWnd::ReleaseResource() {
    for (const auto& path : LoadPaths) UIHost::ReleaseAsset(path);
    LoadPaths.clear();
    LoadHeroPics.clear();
}

void GuaranteedExchangeCheckWnd::onDestroy() {
    m_Escape.Remove();
    // Closed before its pictures came: the mask it would have lifted goes now.
    if (!m_Ready) MainScreen::OutChangeMask();
}
