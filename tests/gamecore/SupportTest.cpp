// The support record's element slots and the support model before and after its load.
#include <gtest/gtest.h>

#include <memory>

#include "core/System/Errors.h"
#include "gamecore/SupportSystem/SupportBase/CharacterSupportManagerBase.h"

namespace GameCore::SupportSystem {
namespace {

using HeroSystem::Element;
using Protocols::Structure::SupportData;
using SupportBase::CharacterSupportManagerBase;
using Velmo::Guid;

// Gives each of the seven slots its own fresh id, so a lookup that reads the wrong slot compares
// unequal instead of passing by chance. AccountId and InviteId are not set here; the load test
// fills them in.
SupportData Lending() {
    SupportData s;
    s.SupportHeroUid_Land = Guid::NewGuid();
    s.SupportHeroUid_Water = Guid::NewGuid();
    s.SupportHeroUid_Fire = Guid::NewGuid();
    s.SupportHeroUid_Wind = Guid::NewGuid();
    s.SupportHeroUid_Light = Guid::NewGuid();
    s.SupportHeroUid_Dark = Guid::NewGuid();
    s.SupportHeroUid_Any = Guid::NewGuid();
    return s;
}

TEST(SupportTest, ElementSlots) {
    const SupportData s = Lending();
    struct Case {
        Element element;
        Guid slot;
    };
    // NONE reads the Any slot, while DEITY, MONEY and the two combined values have no slot and
    // yield the empty Guid.
    const Case cases[] = {
        {Element::NONE, s.SupportHeroUid_Any},
        {Element::LAND, s.SupportHeroUid_Land},
        {Element::WATER, s.SupportHeroUid_Water},
        {Element::FIRE, s.SupportHeroUid_Fire},
        {Element::WIND, s.SupportHeroUid_Wind},
        {Element::LIGHT, s.SupportHeroUid_Light},
        {Element::DARK, s.SupportHeroUid_Dark},
        {Element::DEITY, Guid()},
        {Element::MONEY, Guid()},
        {Element::LAND_WATER_FIRE_WIND, Guid()},
        {Element::ALL, Guid()},
    };
    for (const auto& c : cases) {
        const int e = static_cast<int>(c.element);
        EXPECT_EQ(s.GetElementUID(c.element), c.slot) << e;
        const bool hasSlot = c.slot != Guid();
        // A fresh id counts as a change just where the element has a slot; for DEITY, say, even a
        // new id changes nothing.
        EXPECT_EQ(s.CheckChange(c.element, Guid::NewGuid()), hasSlot) << e;
        // Offering the id that is already in place is no change, and for an element without a slot
        // that id is the empty one.
        EXPECT_FALSE(s.CheckChange(c.element, c.slot)) << e;
    }
    EXPECT_FALSE(s.CheckChange(Element::ALL, Guid()));

    const auto ids = s.GetSupportHeroIds();
    // The list's order is part of what is checked: Land comes first, Dark sixth and Any last.
    EXPECT_EQ(ids[0], s.SupportHeroUid_Land);
    EXPECT_EQ(ids[5], s.SupportHeroUid_Dark);
    EXPECT_EQ(ids[6], s.SupportHeroUid_Any);

    auto copy = s.Clone();
    EXPECT_EQ(copy->GetSupportHeroIds(), ids);
}

TEST(SupportTest, ModelBeforeAndAfterItsLoad) {
    CharacterSupportManagerBase m;
    EXPECT_EQ(m.InviteId(), "");
    EXPECT_EQ(m.AccountId(), Guid());
    try {
        m.LoadSupportData(nullptr);
        FAIL() << "a missing record is refused";
    } catch (const Velmo::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "supportData");
    }
    // The refused load must leave the model as it was, still without a record.
    EXPECT_EQ(m.SupportData(), nullptr);

    auto record = std::make_shared<SupportData>(Lending());
    record->AccountId = Guid::NewGuid();
    record->InviteId = "5566778899";
    m.LoadSupportData(record);
    // A null after a good load also throws, and the checks below show that the first record stays
    // in place.
    EXPECT_THROW(m.LoadSupportData(nullptr), Velmo::ArgumentNullException);
    // Compares pointers, so the model must hand back the very record it was given, not an equal
    // copy.
    EXPECT_EQ(m.SupportData(), record);
    EXPECT_EQ(m.InviteId(), "5566778899");
    EXPECT_EQ(m.AccountId(), record->AccountId);
}

}  // namespace
}  // namespace GameCore::SupportSystem
