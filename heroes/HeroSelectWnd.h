// The hero-book picker: a grid of hero-book entries (rows of three cards) for the file room, with
// an owned-only toggle; it reports the chosen entry through a callback and stores its choice.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "heroes/SelectInfo.h"
#include "ui/Escape/EscapeLock.h"

// One hero-book card.
class HeroObj : public Velmo::Engine::Component {
public:
    static constexpr float PulseTime = 0.2f;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> HeroPic{"HeroObj.HeroPic"};
    Velmo::Engine::AssetRefs<Velmo::Engine::SceneObject> BgPic{"HeroObj.BgPic"};  // locked, open adventurer, open other
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroName{"HeroObj.HeroName"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> HeroNo{"HeroObj.HeroNo"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> HeroAtlas{"HeroObj.HeroAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ClickSound{"HeroObj.ClickSound"};

    std::function<void(HeroObj&)> ClickAction;
    const GameCore::HeroSystem::HeroBookSetting* HeroBook = nullptr;
    bool IsCanClick = false;
    std::string NoClickShowString;
    std::string ShortName;

    const GameCore::HeroSystem::HeroBookSetting* m_HeroBook() const { return HeroBook; }

    void SetDataForHeroBook(const GameCore::HeroSystem::HeroBookSetting* row, std::function<void(HeroObj&)> action);
    void SetDataForHeroData(const std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::HeroData>& hero,
                            std::function<void(HeroObj&)> action);
    void SetBg(const GameCore::HeroSystem::HeroBookSetting& row, bool open);
    void ClickObj();

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(BgPic);
    }

private:
    void ShowOpen(const GameCore::HeroSystem::HeroBookSetting& row);
    Velmo::Engine::Routine ClickAnimation();
};

// One row of three cards.
class MultiHeroObj : public Velmo::Engine::Component {
public:
    static constexpr int Cards = 3;
    Velmo::Engine::AssetRef<HeroObj> HeroObjPrefab{"MultiHeroObj.HeroObjPrefab"};
    Velmo::Engine::AssetRefs<HeroObj> HeroObjs{"MultiHeroObj.HeroObjs"};
    bool HeroObjInit = false;

    void SetData(const std::vector<const GameCore::HeroSystem::HeroBookSetting*>& list, int startingIndex,
                 std::function<void(HeroObj&)> clickAction);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(HeroObjs);
    }

protected:
    void awake() override;

private:
    void CreateCards(float firstX, float step);
};

// The picker's layout under `root` (for the owner's template): the owned-only toggle, the grid with
// its row template of three cards, and the close button.
void BuildHeroSelectWnd(Velmo::Engine::SceneObject& root);

class HeroSelectWnd : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    static constexpr int NumberOfCellsPerRow = 3;
    static constexpr float RowHeight = 268.0f;
    static constexpr float FadeTime = 0.2f;

    Velmo::Engine::Ref<Velmo::Engine::SceneObject> m_HaveHeroObj, OnFlag;
    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"HeroSelectWnd.Scroller"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Label> Texts{"HeroSelectWnd.Texts"};
    Velmo::Engine::AssetRefs<Velmo::Engine::Image> AlphaZeroImages{"HeroSelectWnd.AlphaZeroImages"};

    std::vector<const GameCore::HeroSystem::HeroBookSetting*> AllHeroBooks;
    std::function<void(const GameCore::HeroSystem::HeroBookSetting*)> m_ClickHeroBookAction;
    SelectInfo m_SelectInfo;
    std::string m_SelectKey;
    bool m_HaveHero = false;

    // The entries shown: book rows with a show number, owned ones only when asked, element groups
    // the record leaves out removed, ordered by show number (stable).
    static std::vector<const GameCore::HeroSystem::HeroBookSetting*> HeroBooks(const SelectInfo& info);

    void SetData(std::function<void(const GameCore::HeroSystem::HeroBookSetting*)> herobookAction, std::string key);
    void OpenWnd();
    void ClickHaveBtn();
    void ClickHeroObj(HeroObj& card);
    void ClickCloseWnd(std::function<void()> action);
    void ClickCloseBtn();
    void DestroyWnd();
    void SetSelectHeroBook();

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(Texts);
        v(AlphaZeroImages);
    }

private:
    Velmo::Engine::Routine ClickAnimation(bool open, std::function<void()> action);

    // The back key stays off from a tap on a card until the picker has faded out and handed it on.
    EscapeLock m_EscapeLock;
};
