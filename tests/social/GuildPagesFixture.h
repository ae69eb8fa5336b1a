// A scene for the guild pages: the guild store holding the player's guild (the player Me first,
// whose figurehead is hero 11 of book 1), hero rows 11 and 12 with book rows 1 and 2, the pages'
// texts as short English words, the server time, and a kit host that records what is sent.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/StringSettingBase.h"
#include "social/GuildManager.h"
#include "social/GuildRules.h"
#include "tests/app/GameDataRows.h"
#include "tests/social/SocialFixture.h"

namespace Velmo::Testing {

using GameCore::Guilds::GuildMemberPermission;
using GameCore::Guilds::Protocols::Structure::GuildCharacterData;
using GameCore::Guilds::Protocols::Structure::GuildData;
using GameCore::Guilds::Protocols::Structure::GuildSupportCharacter;

// Derived fixtures add their own texts and guild in their constructors, which run after this one
// has rebuilt the shared game data.
class GuildPagesTest : public SocialTest {
protected:
    // A fixed moment, so that times and listings worked out from it are the same on each run.
    inline static const DateTime Now{2026, 5, 4, 9, 0, 0, 0, DateTimeKind::Utc};
    // The account and the player's own guild member both use this id, which ties the two together.
    inline static const Guid Me = Guid::Parse("7d000000-0000-4000-8000-000000000001");

    GuildPagesTest() {
        // GData is shared by the tests of a run, so it is reset first; the store, the time and the
        // account are then put into the fresh state.
        GData::Reset();
        GData::Install<GuildManager>();
        GData::SetServerTime(Now);
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Me;
        account->Name = "Me";
        account->Level = 10;
        GData::Character().LoadAccountData(account);
        auto& settings = GData::Settings();
        // Texts start from no table at all, so a test finds the rows it gave to Texts itself.
        settings.String = nullptr;
        for (uint32_t id : {11u, 12u}) {
            auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
            hero->Id = id;
            // Hero 11 points to book row 1 and hero 12 to row 2; the book's Id below has to follow
            // the same rule.
            hero->SubGroupID = id - 10;
            AddRow(settings.Hero, hero);
            auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
            book->Id = id - 10;
            AddRow(settings.HeroBook, book);
        }
    }

    // Adds to the rows already there, so it can be called again for further texts.
    static void Texts(std::initializer_list<std::pair<uint32_t, const char*>> rows) {
        for (const auto& [id, text] : rows) {
            auto row = std::make_shared<GameCore::StringSetting>();
            row->id = id;
            row->text = text;
            AddRow(GData::Settings().String, row);
        }
    }

    static GuildManager& Store() { return GData::Get<GuildManager>(); }

    // The default id is made anew at each call, so members stay distinct unless a test passes one.
    static std::shared_ptr<GuildCharacterData> Member(const std::string& name, GuildMemberPermission permission,
                                                      int64_t offlineMinutes = 0, Guid id = Guid::NewGuid()) {
        auto member = std::make_shared<GuildCharacterData>();
        member->Id = id;
        member->Name = name;
        member->Level = 7;
        member->Permission = permission;
        member->OnlineTimes = TimeSpan::FromMinutes(offlineMinutes);
        member->DeputyHeroId = 12;
        return member;
    }

    // The player's guild: the player with `rank`, then `others`.
    static std::shared_ptr<GuildData> Join(GuildMemberPermission rank,
                                           std::vector<std::shared_ptr<GuildCharacterData>> others = {}) {
        auto guild = std::make_shared<GuildData>();
        guild->Id = Guid::Parse("7d000000-0000-4000-8000-0000000000aa");
        guild->Name = "Guild";
        auto self = Member("Me", rank, 0, Me);
        // Member gives everyone hero 12; the player gets 11 instead, which tells the two apart in
        // pictures.
        self->DeputyHeroId = 11;
        guild->Members.push_back(self);
        for (auto& other : others) guild->Members.push_back(other);
        // The guild is set directly, without a server message. The caller gets the same object, so
        // later changes to it are seen by the store too.
        Store().GuildData = guild;
        return guild;
    }

    // `build` must put a W on the root, because the result is dereferenced unchecked. The size is
    // set before the frame runs, so that frame already works with it.
    template <class W>
    W& Open(void (*build)(Engine::SceneObject&), const char* name) {
        Engine::SceneObject& root = m_Scene.createObject(name);
        build(root);
        root.transform().setSize({900.0f, 500.0f});
        m_Clock.frames(1);
        return *root.getComponent<W>();
    }
    // Returns a list by value: call it again to see what was sent since.
    template <class T>
    std::vector<std::shared_ptr<const T>> SentOf() const {
        return m_Host.SentOf<T>();
    }
};

}  // namespace Velmo::Testing
