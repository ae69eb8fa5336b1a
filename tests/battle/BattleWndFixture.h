// A battle window opened from its asset on a fixture battle and run to a hero's manual turn, for
// the tests of its selection and scenes. The clock steps 1/8 s, so the scenes' half and quarter
// seconds fall on frames.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "battle/BattleWnd.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/support/BattleCorpus.h"
#include "tests/ui/TestUIHost.h"

namespace BattleWndTesting {

using namespace Velmo::Engine;
using GameCore::BattleSystem::SkillTargetEnum;
using GameCore::BattleSystem::Model::BattleHero;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
namespace Corpus = GameCore::BattleSystem::Testing;

inline constexpr float Step = 0.125f;
inline constexpr Color Dimmed{98.0f / 255.0f, 98.0f / 255.0f, 98.0f / 255.0f, 1.0f};

template <class Record>
Vector3 Offset(const Record& record) {
    return record.LocalPosition() - record.Control->InitialPosition;
}

// The view's touch area, where a finger taps it.
template <class Record>
SceneObject& TouchOf(const Record& record) {
    return *record.Control->sceneObject().find("PositionXZ/PositionY/Touch");
}

template <class Record>
Color ColorOf(const Record& record) {
    return record.Control->Shadow->color;
}

class BattleWndFixture : public Velmo::Testing::KitTest {
protected:
    BattleWndFixture() {
        GData::Reset();
        GameCore::Testing::LoadBattleData(GData::Settings());
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        m_Host.TextTable = &GData::Settings();
    }
    ~BattleWndFixture() override {
        PlatformServices::Install({});
        GData::Reset();
    }

    // Opens the first scenario of the kind and runs to the first manual hero turn.
    BattleWnd& OpenToManualTurn(BattleKind kind = BattleKind::NORMAL) {
        static const auto scenarios = Corpus::CorpusScenarios();
        const Corpus::BattleScenario* scenario = &scenarios.front();
        for (const auto& s : scenarios)
            if (s.Kind == kind) {
                scenario = &s;
                break;
            }
        auto prefab = AssetCatalogue::instance().load<Prefab>(BattleWnd::Path);
        EXPECT_NE(prefab, nullptr);
        BattleWnd& wnd = m_Scene.instantiate(*prefab->component<BattleWnd>(), &m_World);
        wnd.BattleData = Corpus::MakeCreateBattleData(*scenario);
        wnd.MainCamera->aspect = 16.0f / 9.0f;
        wnd.HeroClickSound = m_Click;
        wnd.sceneObject().setActive(true);
        m_Wnd = &wnd;
        for (int frame = 0; frame < 4000 && !(wnd.InitailIsFinished && !wnd.BattleStarted && wnd.HeroInfoObj->Hero);
             ++frame)
            m_Step.frames(1);
        EXPECT_TRUE(wnd.InitailIsFinished && !wnd.BattleStarted && wnd.HeroInfoObj->Hero)
            << "a manual turn waits for the player";
        Settle();
        return wnd;
    }

    // Lets the running lighting and HUD tweens end.
    void Settle() { m_Step.advance(1.0f); }

    // Shows `hero` in the panel with its skill of that main target selected; false when it has none.
    bool SelectSkill(BattleHero* hero, SkillTargetEnum mainTarget) {
        m_Wnd->SetSelectUnit(m_Wnd->Model->CheckHeroTarget(hero->UniqueId()), false);
        for (auto& button : m_Wnd->HeroInfoObj->Skills)
            if (button && button->Data && button->Data->MainTarget() == mainTarget) {
                m_Wnd->HeroInfoObj->SelectSkill(button.get());
                return true;
            }
        return false;
    }

    // The first living field hero with a skill of that main target, shown and selected.
    BattleHero* HeroWithSkill(SkillTargetEnum mainTarget) {
        for (int i = 0; i < 3; ++i)
            if (BattleHero* hero = m_Wnd->Model->GetActivityHero(i);
                hero && hero->IsAlive() && SelectSkill(hero, mainTarget))
                return hero;
        return nullptr;
    }

    std::shared_ptr<Velmo::Platform::MemoryPreferences> m_Prefs = std::make_shared<Velmo::Platform::MemoryPreferences>();
    ScriptedClock m_Step{m_Scene, Step};
    SceneObject& m_World = m_Scene.createObject("World");
    std::shared_ptr<AudioClip> m_Click = std::make_shared<AudioClip>("hero_click", 0.2f);
    Ref<BattleWnd> m_Wnd;
};

}  // namespace BattleWndTesting
