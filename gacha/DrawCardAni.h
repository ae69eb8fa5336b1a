// The full-screen reveal of one newly obtained hero: body and draw face, name, introduction line and
// draw voice, with an animation state chosen by the hero's rank. The owner drives it with one
// button: ClickSkip while CheckCanSkip holds, CloseObj once the introduction box is fully shown.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Animator.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/ShowCardHeroInfo.h"

class DrawCardAni : public Velmo::Engine::Component {
public:
    static const std::string Path;

    Velmo::Engine::Ref<Velmo::Engine::Animator> m_Ani;
    Velmo::Engine::Ref<Velmo::Engine::Image> m_HeroPic, m_HeroFace;
    Velmo::Engine::Ref<Velmo::Engine::Image> m_BigHeroPic, m_BigHeroFace;
    Velmo::Engine::Ref<Velmo::Engine::Image> m_SSRHeroPic, m_SSRHeroFace;
    Velmo::Engine::Ref<Velmo::Engine::Image> m_SSRBackground;
    Velmo::Engine::Ref<Velmo::Engine::Label> m_HeroName, m_HeroIntroduce;
    Velmo::Engine::Ref<Velmo::Engine::Image> m_DialogImage;
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ChangeItemSound{"DrawCardAni.ChangeItemSound"};
    std::function<void()> CloseAction;
    GameCore::HeroSystem::RankType Rank{};

    // The animation states by rank: on SetData and on ClickSkip.
    static std::string PlayState(GameCore::HeroSystem::RankType rank);
    static std::string SkipState(GameCore::HeroSystem::RankType rank);

    // Starts the reveal; with no record it closes at once.
    void SetData(std::shared_ptr<const ShowCardHeroInfo> info);
    // The introduction box is hidden or not yet at its full scale.
    bool CheckCanSkip() const;
    void ClickSkip();
    // Closes the main voice channel, runs CloseAction and destroys the animation.
    void CloseObj();

private:
    bool m_Closed = false;
};

void BuildDrawCardAni(Velmo::Engine::SceneObject& root);
