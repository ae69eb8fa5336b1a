// One task cell of the nine-grid window: its picture, whether its reward waits or was taken, the
// claim button that plays the cell's particle before the window claims, and the go button.
#pragma once

#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "gamecore/JiugonggeSystem/JiugonggeQuestSetting.h"

class JiugonggeQuestObj : public Velmo::Engine::Component {
public:
    using QuestRow = std::shared_ptr<const GameCore::JiugonggeSystem::JiugonggeQuestSetting>;

    static constexpr float GetAniSecs = 0.7f;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> QuestPic{"JiugonggeQuestObj.QuestPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> IsGetBackground{"JiugonggeQuestObj.IsGetBackground"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> IsGetPic{"JiugonggeQuestObj.IsGetPic"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> CanGetPart{"JiugonggeQuestObj.CanGetPart"};
    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> QuestPicAtlas{"JiugonggeQuestObj.QuestPicAtlas"};
    Velmo::Engine::AssetRef<Velmo::Engine::ParticleSystem> GetParticle{"JiugonggeQuestObj.GetParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ParticlePart{"JiugonggeQuestObj.ParticlePart"};

    std::function<void(JiugonggeQuestObj*)> GetRewardAction;
    std::function<void(const GameCore::JiugonggeSystem::JiugonggeQuestSetting*)> JumpWndAction;
    std::function<void()> OpenNoneBgAction;

    const QuestRow& JiugonggeQuestXml() const { return m_Row; }

    // A missing row changes nothing.
    void SetData(QuestRow row);
    // The marks again from the store, the taken stamp hidden without a record.
    void ResetIsGet();
    void ClickGetReward();
    void JumpWnd();

private:
    Velmo::Engine::Routine GetAni();
    void ShowMarks(bool hideStampWithoutRecord);

    QuestRow m_Row;
};

void BuildJiugonggeQuestObj(Velmo::Engine::SceneObject& root);
