// The client's hero store over the shared one: its loaded flag and send guards, the voice line a
// hero speaks, the tutorial draw that the server reproduces from the same seed, and the local
// previews of experience and exceed progress.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "app/GData.h"
#include "core/System/DateTime.h"
#include "core/Utilities/MersenneTwister.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardData.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"
#include "gamecore/HeroSystem/VoiceSetting.h"

// One entry of a hero list; the cell darkens when IsNotSelect.
struct HeroInfo {
    std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData> Hero;
    bool IsNotSelect = false;

    HeroInfo() = default;
    HeroInfo(std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData> hero, bool isNotSelect)
        : Hero(std::move(hero)), IsNotSelect(isNotSelect) {}
};

// One entry of a skill list.
struct StrengthSkillInfo {
    uint32_t SkillId = 0;
    bool IsLock = false;
};

class HeroManager : public GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase, public ClientStore {
public:
    using HeroPtr = GameCore::HeroSystem::HeroBase::HeroPtr;
    using Voice = const GameCore::HeroSystem::VoiceSetting*;
    using ResultPtr = std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::DrawCardResultData>;

    static constexpr StoreSlot Slot = StoreSlot::HeroManager;
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    using CharacterHeroManagerBase::CharacterHeroManagerBase;

    bool IsLoad = false;

    // The base load, then IsLoad.
    void LoadHero(std::span<const HeroPtr> heros) override;

    // Voice groups are hero-book ids. Single choices draw from the process-wide generator.
    // The group's listed rows in table order; none when the group does not exist.
    std::optional<std::vector<Voice>> GetShowHeroVoices(uint32_t heroGroupId) const;
    // The group's rows of that use in table order; empty without the group.
    std::vector<Voice> GetVoices(uint32_t heroId, GameCore::HeroSystem::VoiceUse use) const;
    Voice GetVoice(uint32_t heroId, GameCore::HeroSystem::VoiceUse use) const;
    // An exceed line whose count is written exactly as `times`.
    Voice GetExceedVoice(uint32_t heroId, int32_t times) const;
    Voice GetGreetVoice(const HeroPtr& hero, const GameCore::HeroSystem::HeroBookSetting* heroBook,
                        Velmo::DateTime nowTime) const;
    Voice GetBackToMainWndVoice(const HeroPtr& hero, const GameCore::HeroSystem::HeroBookSetting* heroBook) const;
    std::vector<Voice> GetHeroClickVoices(const HeroPtr& hero, const GameCore::HeroSystem::HeroBookSetting* heroBook,
                                          Velmo::DateTime nowTime) const;
    Voice GetHeroClickVoice(const HeroPtr& hero, const GameCore::HeroSystem::HeroBookSetting* heroBook,
                            Velmo::DateTime nowTime) const;

    // The red dot of a hero: experience items to use, a rank-up or skill level-up the player can
    // pay for, or a free badge or crystal slot that something owned fits.
    bool HeroPrompt(const HeroPtr& hero) const;
    // The same tests one by one, for the hero screen's four tab marks.
    struct PromptMarks {
        bool Level = false, Rankup = false, Skill = false, Equip = false;
        bool Any() const { return Level || Rankup || Skill || Equip; }
    };
    PromptMarks HeroPrompts(const HeroPtr& hero) const;

    // The tutorial pool's draw: one Next() per pick, main pool then extra pool, so the server's
    // draw from the same seed gives the same heroes.
    std::vector<ResultPtr> GuideDraw(Velmo::Utilities::MersenneTwister& seed,
                                     const GameCore::HeroSystem::Protocols::Structure::DrawCardData* drawCardData) const;
    // One drawn hero against the results so far (never draws): a repeat of a sub-group shares the
    // earlier record and gains an exceed point or a conversion item.
    ResultPtr GetGuideDrawResult(std::span<const ResultPtr> datas, const GameCore::HeroSystem::HeroSetting& heroXml) const;

    // Local previews: the same record, advanced and (for experience) stored again.
    HeroPtr AddHeroExp(const HeroPtr& hero, int64_t exp);
    HeroPtr AddHeroExceedAccumulationTime(const HeroPtr& hero, const GameCore::HeroSystem::HeroSetting* heroXml,
                                          int32_t times) const;

private:
    const std::vector<std::shared_ptr<GameCore::HeroSystem::VoiceSetting>>* Group(uint32_t groupId) const;
    // The four tests in order; with `firstOnly`, none after the first that holds.
    PromptMarks Prompts(const HeroPtr& hero, bool firstOnly) const;
};
