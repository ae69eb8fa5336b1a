/*
 * Plays a hero's sprites as a looping frame animation on one image. LoadSprite or SetSprites
 * supplies the sprite list and raises m_IsLoad; SetSprite starts a routine that waits for that
 * flag, picks the frames and shows the first. From then on update steps through the chosen range.
 * Loading and set-up may therefore be requested in either order.
 */
#include "heroes/HeroSD.h"

#include <algorithm>
#include <limits>

#include "app/GData.h"
#include "core/Text/Format.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

using namespace Velmo::Engine;

HeroSD::LoadAllSprites HeroSD::Loader = [](const std::string& path) { return AssetLoader::LoadAllAsync<Sprite>(path); };

float HeroSD::Now() const { return static_cast<float>(sceneObject().scene()->time().time); }

float HeroSD::FirstStepAt() const {
    // No step before the first action: its rate is still 0.
    if (m_FrameRate <= 0.0f) return std::numeric_limits<float>::infinity();
    // At a rate of 10 and time 5.0 the first step is due at 5.1.
    return Now() + 1.0f / m_FrameRate;
}

void HeroSD::Hide() {
    if (m_HeroSDPic) m_HeroSDPic->transform().setSize({0.0f, 0.0f});
}

void HeroSD::Show(const SpritePtr& sprite) {
    if (!m_HeroSDPic) return;
    m_HeroSDPic->setEnabled(true);
    m_HeroSDPic->sprite = sprite;
    m_HeroSDPic->setNativeSize();
}

RoutineHandle HeroSD::LoadSprite(uint32_t id) {
    // An id already loaded is not loaded again; the empty handle tells the caller there is nothing
    // to wait for.
    if (id == m_IdRecord) return m_LoadRoutine.isRunning() ? m_LoadRoutine : RoutineHandle{};
    Hide();
    if (m_LoadRoutine.isRunning()) stopRoutine(m_LoadRoutine);
    m_LoadRoutine = startRoutine(LoadRoutine(id));
    return m_LoadRoutine;
}

Routine HeroSD::LoadRoutine(uint32_t id) {
    m_IsLoad = false;
    auto operation = Loader(Velmo::Text::Format("{0}HeroSD/{1}", GData::AssetBundlePath, id));
    co_await operation;
    // Recorded only after the wait, so a load stopped midway does not count as done.
    m_IdRecord = id;
    m_AllSprites = operation->GetAllAssets();
    m_IsLoad = true;
    m_LoadRoutine = {};
}

void HeroSD::SetSprites(std::vector<SpritePtr> sprites) {
    m_IsLoad = false;
    if (m_LoadRoutine.isRunning()) stopRoutine(m_LoadRoutine);
    m_LoadRoutine = {};
    std::erase(sprites, nullptr);
    if (sprites.empty()) return;
    m_AllSprites = std::move(sprites);
    m_IsLoad = true;
}

void HeroSD::SetSprite(std::string spriteName, int32_t startIndex, int32_t endIndex, float frameRate) {
    if (m_SetUpRoutine.isRunning()) stopRoutine(m_SetUpRoutine);
    Hide();
    m_SetUpRoutine = startRoutine(SetUpRoutine(std::move(spriteName), startIndex, endIndex, frameRate));
}

Routine HeroSD::SetUpRoutine(std::string spriteName, int32_t startIndex, int32_t endIndex, float frameRate) {
    while (!m_IsLoad) co_await NextFrame{};
    std::vector<SpritePtr> frames;
    if (spriteName.empty()) {
        frames = m_AllSprites;
    } else {
        for (const SpritePtr& sprite : m_AllSprites)
            if (sprite && sprite->name().find(spriteName) != std::string::npos) frames.push_back(sprite);
        // Names are compared as text, so "run_10" sorts before "run_2" unless the numbers are
        // padded.
        std::stable_sort(frames.begin(), frames.end(),
                         [](const SpritePtr& a, const SpritePtr& b) { return a->name() < b->name(); });
    }
    if (frames.empty()) co_return;
    m_ShowSprites = std::move(frames);
    const auto count = static_cast<int32_t>(m_ShowSprites.size());
    m_StartIndex = startIndex;
    // The end is exclusive. With 10 frames, an end of 4 stops after frame 3, while -1 or 10 runs
    // through frame 9.
    m_EndIndex = endIndex >= 0 && endIndex < count ? endIndex : count;
    m_FrameRate = frameRate;
    m_Update = FirstStepAt();
    m_SpriteIndex = m_StartIndex;
    Show(m_ShowSprites.front());
    m_SetUpRoutine = {};
}

void HeroSD::start() { m_Update = FirstStepAt(); }

void HeroSD::update() {
    if (!m_IsLoad || !m_HeroSDPic || m_ShowSprites.size() < 2) return;
    const float now = Now();
    if (now < m_Update) return;
    // The frame rate times only the first step; later ones are StepTime apart.
    m_Update = now + StepTime;
    if (m_SpriteIndex >= m_EndIndex) m_SpriteIndex = m_StartIndex;
    // Guards against a start index outside the list, for which no frame is drawn.
    if (m_SpriteIndex >= 0 && m_SpriteIndex < static_cast<int32_t>(m_ShowSprites.size()))
        Show(m_ShowSprites[static_cast<size_t>(m_SpriteIndex)]);
    ++m_SpriteIndex;
}
