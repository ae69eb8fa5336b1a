// One reward cell of the nine-grid window: the reward for a number of claimed tasks, its item,
// whether it was granted, and the particle it plays when a claim reaches it.
#pragma once

#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"
#include "ui/Items/ItemKit.h"
#include "ui/Widgets/LongPressEvent.h"

class JiugonggeRewardObj : public Velmo::Engine::Component {
public:
    using RewardRow = std::shared_ptr<const GameCore::JiugonggeSystem::JiugonggeRewardSetting>;

    static constexpr uint32_t FinishAmountText = 5905;
    static constexpr float GetAniSecs = 0.7f;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> FinishAmount{"JiugonggeRewardObj.FinishAmount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> Amount{"JiugonggeRewardObj.Amount"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ItemPic{"JiugonggeRewardObj.ItemPic"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"JiugonggeRewardObj.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> BadgeAtlas{"JiugonggeRewardObj.BadgeAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> CrystalAtlas{"JiugonggeRewardObj.CrystalAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> GetPart{"JiugonggeRewardObj.GetPart"};
    Velmo::Engine::AssetRef<::LongPressEvent> ItemLongPressEvent{"JiugonggeRewardObj.ItemLongPressEvent"};
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> GetParticle{"JiugonggeRewardObj.GetParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ParticlePart{"JiugonggeRewardObj.ParticlePart"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> IsGetPic{"JiugonggeRewardObj.IsGetPic"};

    std::function<void(JiugonggeRewardObj*)> LongPressAction;
    std::function<void()> GetAniFinish;
    const GameCore::ItemSystem::ItemSetting* ItemXml = nullptr;
    // The claim effect's copy playing now, made from GetParticle.
    Velmo::Engine::Ref<Velmo::Engine::ParticleSystem> NewParticle;

    const RewardRow& JiugonggeRewardXml() const { return m_Row; }

    // A missing row hides the cell; a missing item row leaves it shown and unfilled.
    void SetData(RewardRow row);
    void ResetIsGet();
    // The reward's claim animation, then GetAniFinish.
    void ShowGetAni();
    void LongPressItem();

private:
    Velmo::Engine::Routine GetAni();
    void ShowGot();

    RewardRow m_Row;
};

void BuildJiugonggeRewardObj(Velmo::Engine::SceneObject& root);
