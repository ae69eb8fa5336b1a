/*
 * Plays a unit's named actions frame by frame on one renderer. Create makes a child object and
 * calls Initialize, which fills AllSprites at once from an atlas or later through the LoadSprites
 * routine; IsLoad marks the end of either, also when loading failed. SetSprite starts PlaySprite,
 * which waits for IsLoad, gathers the action's frames in ShowSprites and shows the first one. From
 * then on update moves SpriteIndex forward by scene time.
 */
#include "battle/SpriteHero.h"

#include <algorithm>
#include <exception>

#include "app/Assets/AssetLoader.h"
#include "battle/BattleLoadInfo.h"
#include "battle/HeroControl.h"
#include "core/Text/Format.h"
#include "engine/Console.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "ui/Extensions/GUIExtensions.h"

using namespace Velmo::Engine;

namespace {

SpriteHero* MakePlayer(Transform& parent, Vector3 position, Vector3 scale) {
    Scene* scene = parent.sceneObject().scene();
    if (!scene) return nullptr;
    SceneObject& object = scene->createObject("ani", &parent.sceneObject());
    GUIExtensions::SetLayer(object, parent.sceneObject().layer());
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(scale);
    object.setActive(true);
    return &object.addComponent<SpriteHero>();
}

}  // namespace

std::string SpriteHero::SpriteFolder(const std::string& id) {
    return Velmo::Text::Format(HeroControl::SPRITE_HERO_SOURCE_PATH, id);
}

SpriteHero* SpriteHero::Create(Transform& parent, Vector3 position, Vector3 scale, const std::string& id) {
    if (id.empty()) return nullptr;
    SpriteHero* player = MakePlayer(parent, position, scale);
    if (player) player->Initialize(id);
    return player;
}

SpriteHero* SpriteHero::Create(Transform& parent, Vector3 position, Vector3 scale,
                               const std::shared_ptr<SpriteAtlas>& atlas) {
    if (!atlas) return nullptr;
    SpriteHero* player = MakePlayer(parent, position, scale);
    if (player) player->Initialize(atlas);
    return player;
}

SpriteRenderer& SpriteHero::Renderer() {
    // An attached renderer is taken over before a new one is added, and then remembered.
    if (!m_SpriteRenderer) {
        SpriteRenderer* existing = sceneObject().getComponent<SpriteRenderer>();
        m_SpriteRenderer = existing ? existing : &sceneObject().addComponent<SpriteRenderer>();
    }
    return *m_SpriteRenderer;
}

void SpriteHero::Initialize(const std::string& id) {
    // The renderer is made before loading starts, because the setters below ignore calls while
    // there is none.
    Renderer();
    // An id that is no plain name would load from another folder: it loads nothing.
    Routine load = LoadSprites(BattleAssetName(id, "sprite folder") ? SpriteFolder(id) : std::string());
    startRoutine(std::move(load));
}

void SpriteHero::Initialize(const std::shared_ptr<SpriteAtlas>& atlas) {
    if (!atlas) return;
    Renderer();
    AllSprites = atlas->sprites();
    IsLoad = true;
}

Routine SpriteHero::LoadSprites(std::string path) {
    std::shared_ptr<AssetLoader::LoadAssetOperation<Sprite>> operation;
    // An empty path stands for a refused id: the load counts as done without frames, so that
    // waiting PlaySprite calls can end.
    if (path.empty()) {
        IsLoad = true;
        co_return;
    }
    try {
        operation = AssetLoader::LoadAllAsync<Sprite>(path);
    } catch (const std::exception& e) {
        // Calls already waiting end without frames instead of waiting for ever.
        Console::warning("SpriteHero cannot load " + path + ": " + e.what());
        AllSprites.clear();
        IsLoad = true;
        co_return;
    }
    co_await operation;
    AllSprites = operation->GetAllAssets();
    IsLoad = true;
}

void SpriteHero::SetSprite(int32_t startIndex, int32_t endIndex, std::string spriteName, bool loop, int32_t frameRate) {
    if (!sceneObject().activeInHierarchy()) return;
    // Each call starts its own routine; of several that wait for the load, the last to resume
    // decides the action.
    Routine play = PlaySprite(startIndex, endIndex, std::move(spriteName), loop, frameRate);
    startRoutine(std::move(play));
}

Routine SpriteHero::PlaySprite(int32_t startIndex, int32_t endIndex, std::string spriteName, bool loop,
                               int32_t frameRate) {
    while (!IsLoad) co_await NextFrame{};
    if (spriteName.empty()) co_return;
    std::vector<std::shared_ptr<Sprite>> selection;
    // A frame belongs to the action if its name contains spriteName anywhere, so "run" also picks
    // "run_fast_1".
    for (const auto& sprite : AllSprites)
        if (sprite && sprite->name().find(spriteName) != std::string::npos) selection.push_back(sprite);
    // Without a match the action now playing goes on, since none of its state has been changed
    // yet.
    if (selection.empty()) co_return;
    // Names are compared character by character, so "a10" sorts before "a2"; numbered frames need
    // the same count of digits to play in order.
    std::stable_sort(selection.begin(), selection.end(),
                     [](const auto& a, const auto& b) { return a->name() < b->name(); });
    ShowSprites = std::move(selection);
    const int32_t count = static_cast<int32_t>(ShowSprites.size());
    m_SpriteName = std::move(spriteName);
    m_StartIndex = startIndex;
    // The end is exclusive, and a value outside the list means all frames. With 6 frames and a
    // start of 0, an end of 4 plays indexes 0 to 3, while -1 or 9 plays 0 to 5.
    m_EndIndex = endIndex >= 0 && endIndex < count ? endIndex : count;
    m_Loop = loop;
    m_FrameRate = frameRate;
    UpdateTime = Now() + 1.0f / static_cast<float>(frameRate);
    SpriteIndex = startIndex;
    // A single frame is shown whatever the start index is, and update leaves it alone.
    if (count == 1)
        Renderer().sprite = ShowSprites.front();
    else
        ShowFrame();
}

void SpriteHero::ShowFrame() {
    // SpriteIndex names the next frame to show, so it moves on only after one was shown; an index
    // out of range keeps the current picture.
    if (SpriteIndex >= 0 && SpriteIndex < static_cast<int32_t>(ShowSprites.size())) {
        Renderer().sprite = ShowSprites[static_cast<std::size_t>(SpriteIndex)];
        ++SpriteIndex;
    }
}

void SpriteHero::onEnable() {
    // Only the first enable sets the clock. After a later one the old due time still holds, so a
    // frame that fell due meanwhile changes at the next update.
    if (m_EnabledOnce) return;
    m_EnabledOnce = true;
    UpdateTime = Now() + 1.0f / static_cast<float>(m_FrameRate);
}

void SpriteHero::update() {
    if (ShowSprites.size() < 2 || Now() <= UpdateTime) return;
    // The next due time counts from now, not from the missed one: after a one-second stall at 8
    // frames per second, one frame follows, not eight.
    UpdateTime = Now() + 1.0f / static_cast<float>(m_FrameRate);
    if (SpriteIndex >= m_EndIndex) {
        if (!m_Loop) return;
        SpriteIndex = m_StartIndex;
    }
    ShowFrame();
}

float SpriteHero::Now() const {
    const Scene* s = scene();
    return s ? static_cast<float>(s->time().time) : 0.0f;
}

void SpriteHero::SetColor(Color color) {
    if (m_SpriteRenderer) m_SpriteRenderer->color = color;
}
void SpriteHero::SetMaskInteraction(SpriteMaskInteraction mode) {
    if (m_SpriteRenderer) m_SpriteRenderer->maskInteraction = mode;
}
void SpriteHero::SetScale(Vector3 scale) { transform().setLocalScale(scale); }
void SpriteHero::SetOrderInLayer(int32_t order) {
    if (m_SpriteRenderer) m_SpriteRenderer->sortingOrder = order;
}
void SpriteHero::SetFlipX(bool flip) {
    if (m_SpriteRenderer) m_SpriteRenderer->flipX = flip;
}
void SpriteHero::SetFlipY(bool flip) {
    if (m_SpriteRenderer) m_SpriteRenderer->flipY = flip;
}
// Without a renderer the getters give neutral values: order 0, alpha 1, white and no sprite.
int32_t SpriteHero::SortingOrder() const { return m_SpriteRenderer ? m_SpriteRenderer->sortingOrder : 0; }
float SpriteHero::Alpha() const { return m_SpriteRenderer ? m_SpriteRenderer->color.a : 1.0f; }
void SpriteHero::SetAlpha(float alpha) {
    if (m_SpriteRenderer) m_SpriteRenderer->color.a = alpha;
}
Color SpriteHero::GetColor() const { return m_SpriteRenderer ? m_SpriteRenderer->color : Color::white(); }
Vector3 SpriteHero::Scale() const { return transform().localScale(); }
std::shared_ptr<Sprite> SpriteHero::Shown() const { return m_SpriteRenderer ? m_SpriteRenderer->sprite : nullptr; }
