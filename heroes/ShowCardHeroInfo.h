// The presentation record of one hero the server has just given the player: which pictures, which
// voice line and introduction the reveal shows, and which folders must be loaded before it starts.
// It names paths only; the batch preloader loads and caches them and the getters read that cache.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Assets/LoadResourceManager.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Image.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroEnums.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/DrawCardResultData.h"

class ShowCardHeroInfo {
public:
    using ResultPtr = std::shared_ptr<const GameCore::HeroSystem::Protocols::Structure::DrawCardResultData>;
    using TransformItemPtr = std::shared_ptr<const GameCore::HeroSystem::Protocols::Structure::DrawCardTransformItem>;

    ShowCardHeroInfo() = default;
    // Chooses the paths and, for a new hero, one draw voice line at random, once.
    explicit ShowCardHeroInfo(ResultPtr data);
    virtual ~ShowCardHeroInfo() = default;

    // The exceed progress of the result (0 and false without one).
    int32_t ExceedTimes = 0;
    int32_t OldExceedTimes = 0;
    int32_t OldExceedAccumlutionTimes = 0;
    int32_t AddExceedAccumlutionTimes = 0;
    // The exceed level changed; the points inside the level changed.
    bool IsExceed = false;
    bool IsExceedAccumulationTimeChange = false;

    ResultPtr Data;
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    const GameCore::HeroSystem::HeroSetting* HeroXml = nullptr;
    std::string DrawCardBackgroundPath;
    std::string HeroBodyPath;
    std::string DrawCardHeroFacePath;
    std::string DrawCardHeroVoicePath;
    std::string HeroIntroduce;
    std::string ExceedHeroFacePath;
    std::string ExceedHeroVoicePath;
    // Bundle folders to preload, in order, without repeats.
    std::vector<std::string> PreLoadPaths;

    bool IsNew() const { return Data && Data->IsNew; }
    int32_t TransformItemAmount() const;
    // Null past the end.
    TransformItemPtr GetTransformItem(int index) const;
    uint32_t SubGroupID() const { return HeroXml ? HeroXml->SubGroupID : 0; }
    GameCore::HeroSystem::RankType Rank() const {
        return HeroXml ? HeroXml->Rank : GameCore::HeroSystem::RankType::None;
    }
    GameCore::HeroSystem::Element Element() const {
        return HeroXml ? HeroXml->Element : GameCore::HeroSystem::Element::NONE;
    }
    std::string Name() const;
    const std::string& GetHeroIntroduce() const { return HeroIntroduce; }

    // Pictures and clips from the preloader's cache; null when not loaded.
    virtual const GameCore::HeroSystem::HeroSetting* GetHeroXml() const { return HeroXml; }
    virtual std::shared_ptr<Velmo::Engine::Sprite> GetDrawCardBackground() const;
    virtual std::shared_ptr<Velmo::Engine::Sprite> GetHeroBody() const;
    virtual std::shared_ptr<Velmo::Engine::Sprite> GetDrawCardHeroFace() const;
    virtual std::shared_ptr<Velmo::Engine::Sprite> GetExceedHeroFace() const;
    virtual std::shared_ptr<Velmo::Engine::AudioClip> GetDrawCardHeroVoice() const;
    virtual std::shared_ptr<Velmo::Engine::AudioClip> GetExceedHeroVoice() const;
    // Places both pictures by the hero's book row; nothing without one.
    virtual void SetHeroPicPosition(Velmo::Engine::Image* body, Velmo::Engine::Image* face) const;

    // The pictures, clips and folders to load, empty paths left out.
    std::vector<LoadResourceInfo> GetLoadResourceInfos() const;

private:
    void ChooseDrawVoice();
    void ChooseExceedVoice();
    void AddPreLoad(std::string path);
    void AddPreLoads();
};
