// A scene for the guild lobby and information pages: the guild and hero stores (the player's
// initial hero is of book row 1002), hero rows 101 and 102 with book rows 1001 and 1002, the
// server time, and replies delivered as the shell delivers them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Managers/Character.h"
#include "gamecore/Guilds/Protocols/GuildProtocols.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "heroes/HeroManager.h"
#include "social/GuildManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/social/SocialFixture.h"
#include "ui/Kit/Request.h"

namespace Velmo::Testing {

// Base of the page tests: a test opens a page with Open, feeds it server messages with Deliver and
// reads what it sent with Sent. The scene, clock and host come from SocialTest.
class GuildLobbyPagesTest : public SocialTest {
protected:
    // The id of the logged-in account, which requests made in the player's name must carry.
    inline static const Guid Me = Guid::Parse("7c000000-0000-4000-8000-0000000000aa");
    inline static const DateTime Now{2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc};

    GuildLobbyPagesTest() {
        GData::Install<GuildManager>();
        GData::Install<HeroManager>();
        GData::SetServerTime(Now);
        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->UniqueId = Me;
        account->Name = "Me";
        account->Level = 10;
        GData::Character().LoadAccountData(account);
        for (uint32_t id : {101u, 102u}) {
            auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
            hero->Id = id;
            // Ties each hero to its book row: 101 gives 1001 and 102 gives 1002.
            hero->SubGroupID = id + 900;
            AddRow(GData::Settings().Hero, hero);
            auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
            book->Id = id + 900;
            AddRow(GData::Settings().HeroBook, book);
        }
        auto initial = std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroData>();
        initial->UniqueId = Guid::NewGuid();
        initial->HeroId = 102;
        // This flag marks hero 102 as the player's initial hero, the one shown for a guild that
        // names no hero of its own.
        initial->Flag(GameCore::HeroSystem::Protocols::Structure::HeroData::HeroFlag::INIT_HERO);
        GData::Get<HeroManager>().UpdateHero(initial);
    }

    static GuildManager& Store() { return GData::Get<GuildManager>(); }
    template <class M>
    void Deliver(const M& message) {
        // Ends the requests waiting for this type first, so that the lock is already open when the
        // store handles the message.
        Kit::Request::Arrived(M::StaticType());
        Store().Handle(message);
    }
    template <class W>
    W& Open(void (*build)(Engine::SceneObject&), const char* name) {
        Engine::SceneObject& root = m_Scene.createObject(name);
        build(root);
        // The root is activated only after the build has added its parts, and one frame then lets
        // the page start before a test touches it.
        root.setActive(true);
        m_Clock.frames(1);
        return *root.getComponent<W>();
    }
    template <class M>
    std::vector<std::shared_ptr<const M>> Sent() const {
        return m_Host.SentOf<M>();
    }
};

}  // namespace Velmo::Testing
