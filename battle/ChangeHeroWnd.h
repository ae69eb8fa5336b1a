// The change-hero window of a battle: the acting hero and the living reserves as small figures
// that the player drags onto each other to swap them. It only proposes a new line-up and party
// order; the battle window decides whether it changes anything and records it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "battle/ChangeHero.h"
#include "battle/ChangeHeroInfo.h"
#include "core/System/Guid.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Math/Vector3.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "ui/Extensions/IWaitableStarter.h"

class BattleLoadInfo;

class ChangeHeroWnd : public Velmo::Engine::Component, public IWaitableStarter {
public:
    using BattleHero = GameCore::BattleSystem::Model::BattleHero;
    using Vector3 = Velmo::Engine::Vector3;

    static constexpr const char* Path = "GUI/Battle/ChangeHeroWnd";
    static constexpr std::size_t SlotCount = 6;
    static constexpr std::size_t FieldSlots = 3;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float ArcHeight = 100.0f;

    Velmo::Engine::AssetRef<ChangeHero> ChangeHeroTemplate{"ChangeHeroWnd.ChangeHeroTemplate"};
    Velmo::Engine::AssetRef<ChangeHeroInfo> ChangeHeroInfoTemplate{"ChangeHeroWnd.ChangeHeroInfoTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::CanvasGroup> AlphaGroup{"ChangeHeroWnd.AlphaGroup"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> HeroParent{"ChangeHeroWnd.HeroParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> InfoParent{"ChangeHeroWnd.InfoParent"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> ChangeSound{"ChangeHeroWnd.ChangeSound"};
    float MovePerThousandPixelsTime = 1.0f;
    bool _Started = false;
    // Owned by the battle window.
    BattleLoadInfo* LoadInfo = nullptr;
    // The heroes of field slots 0, 1, 2 (empty ids for empty slots) and the whole party in order.
    std::function<void(std::vector<Velmo::Guid>, std::vector<Velmo::Guid>)> BackAction;
    std::function<void()> CancelAction;
    std::array<Vector3, SlotCount> HeroPosition{Vector3(-277.0f, 155.0f, 0.0f), Vector3(-178.0f, 17.0f, 0.0f),
                                                Vector3(-59.0f, -129.0f, 0.0f), Vector3(233.0f, 156.0f, 0.0f),
                                                Vector3(332.0f, 17.0f, 0.0f),   Vector3(451.0f, -129.0f, 0.0f)};
    std::array<Vector3, SlotCount> InfoPosition{Vector3(-420.0f, 76.0f, 0.0f),   Vector3(-310.0f, -82.0f, 0.0f),
                                                Vector3(-198.0f, -226.0f, 0.0f), Vector3(91.0f, 76.0f, 0.0f),
                                                Vector3(201.0f, -77.0f, 0.0f),   Vector3(314.0f, -229.0f, 0.0f)};
    // Owned by the battle model; swaps reorder it.
    std::vector<BattleHero*> AllHeros;
    std::array<Velmo::Engine::Ref<ChangeHero>, SlotCount> ChangeHeros;
    std::array<Velmo::Engine::Ref<ChangeHeroInfo>, SlotCount> ChangeHeroInfos;
    Velmo::Engine::AssetRef<ChangeHero> NowDrageHero{"ChangeHeroWnd.NowDrageHero"};
    bool Lock = false;
    bool Droping = false;
    bool Running = false;

    bool Started() const override { return _Started; }

    // `activityHeros` are the model's field slots (empty entries for empty slots), `allHeros` its
    // party; the acting hero `nowHero` and the living reserves are shown.
    void Open(const Velmo::Guid& nowHero, std::span<BattleHero* const> activityHeros, std::vector<BattleHero*> allHeros);
    void ClickOK();
    void ClickCancel();

    void BeginDragHero(ChangeHero& hero);
    void EndDragHero(ChangeHero& hero);
    void DropHero(ChangeHero& target);
    void PointerEnterHero(ChangeHero& hero);
    void PointerExitHero(ChangeHero& hero);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

protected:
    void start() override;

private:
    bool Busy() const { return Lock || Droping || Running; }
    void SetInfo(std::size_t slot, BattleHero* hero);
    void MoveToSlot(ChangeHero& hero);
    Velmo::Engine::Routine Fade(float from, float to);
    Velmo::Engine::Routine OpenRoutine();
    Velmo::Engine::Routine CloseRoutine(bool ok);
    Velmo::Engine::Routine MoveRoutine(Velmo::Engine::Ref<ChangeHero> hero, Vector3 start, Vector3 end);
};

// Builds the window: the fading group, the parents of figures and cards, the OK and cancel
// buttons, and the hidden templates of a figure and a card.
void BuildChangeHeroWnd(Velmo::Engine::SceneObject& root);
