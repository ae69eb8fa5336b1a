// A story stage in a bare scene for the stage parts' tests: the sound manager, a hero-book row
// (hero 100 with a body and faces "01" and "02" in the asset set), story rows added per test,
// and a clock of 2 ms frames (every wait ends
// on the first frame at or after its time, so a chain of waits runs late by up to a frame each).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Sound/SoundManager.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/DialogSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "story/DialogLoadInfo.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {

class StageFixture : public testing::Test {
protected:
    static constexpr uint32_t Hero = 100;

    StageFixture() {
        GData::Reset();
        SoundManager::Reset();
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        GData::Sound = &m_Scene.createObject("Sound").addComponent<SoundManager>();
        GData::WorldParent = &m_Scene.createObject("World");
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        book->Id = Hero;
        book->HeroName = "Aria";
        book->BodyX = 5.0f;
        book->BodyY = 6.0f;
        book->FaceX = 7.0f;
        book->FaceY = 8.0f;
        AddRow(GData::Settings().HeroBook, book);
        DialogLoadInfo::Table<std::string, DialogLoadInfo::SpritePtr> pictures;
        pictures.Set("100", Body);
        pictures.Set("01", Face01);
        pictures.Set("02", Face02);
        m_Info->HeroPics.Set(Hero, pictures);
    }
    ~StageFixture() override {
        SoundManager::Reset();
        PlatformServices::Install({});
        GData::Reset();
    }

    // A story row added to the table.
    GameCore::DialogSetting& Row(uint32_t id) {
        auto row = std::make_shared<GameCore::DialogSetting>();
        row->Id = id;
        AddRow(GData::Settings().Dialog, row);
        return *row;
    }
    void DropPicture(const std::string& name) { m_Info->HeroPics.Find(Hero)->Remove(name); }
    // The clip names of the sound effects played so far, in order.
    static std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> names;
        for (const auto& p : SoundManager::SoundPlayers()) names.push_back(p->ClipName());
        return names;
    }

    std::shared_ptr<Engine::Sprite> Body = std::make_shared<Engine::Sprite>("body", Engine::Vector2{800.0f, 900.0f});
    std::shared_ptr<Engine::Sprite> Face01 = std::make_shared<Engine::Sprite>("face01", Engine::Vector2{200.0f, 220.0f});
    std::shared_ptr<Engine::Sprite> Face02 = std::make_shared<Engine::Sprite>("face02", Engine::Vector2{210.0f, 230.0f});
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.002f};
    std::shared_ptr<DialogLoadInfo> m_Info = std::make_shared<DialogLoadInfo>();
};

}  // namespace Velmo::Testing
