// The first-clear reward stamp: the reward's icon and name, stamped down after a moment; it can be
// closed only once the stamp has landed. The world map uses it too, with its own close action.
#pragma once

#include <functional>
#include <memory>

#include "engine/Assets/AssetRef.h"
#include "engine/Assets/AssetField.h"
#include "engine/Assets/AudioClip.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "gamecore/BattleSystem/Protocols/Structure/DropItemData.h"
#include "ui/Escape/EscapeEntry.h"

class SoundPlayer;

class ShowFirstPassItem : public Velmo::Engine::Component {
public:
    static constexpr float StampDelaySecs = 0.5f;
    static constexpr float LockAfterStampSecs = 1.5f;
    static constexpr float ParticleRaise = 50.0f;

    Velmo::Engine::AssetField<Velmo::Engine::SpriteAtlas> ItemAtlas{"ShowFirstPassItem.ItemAtlas"};
    Velmo::Engine::AssetField<Velmo::Engine::AudioClip> StampSound{"ShowFirstPassItem.StampSound"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> RewardImage{"ShowFirstPassItem.RewardImage"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> TitleParticle{"ShowFirstPassItem.TitleParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> StampParticle{"ShowFirstPassItem.StampParticle"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ItemName{"ShowFirstPassItem.ItemName"};
    std::function<void()> CloseAction;
    bool CloseFlag = false;
    std::shared_ptr<SoundPlayer> StampAudio;

    // An entry without amount or item row closes the stamp at once.
    void SetData(std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::DropItemData> entry);
    void SetParticlePosition();
    // Ignored until the stamp has landed.
    void DestroyObj();

    void visitRefs(Velmo::Engine::RefVisitor& v) override;

private:
    Velmo::Engine::Routine Stamp();
    void Close();
    EscapeEntry m_Escape;
    bool m_Closed = false;
};

void BuildShowFirstPassItem(Velmo::Engine::SceneObject& root);
