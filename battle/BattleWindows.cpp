/*
 * Stores two creators in WindowCreators, one for the battle window and one that builds the
 * first-pass item stamp. Register has to run before either is called through those slots.
 */
#include "battle/BattleWindows.h"

#include "app/Screens/WindowCreators.h"
#include "battle/BattleWnd.h"
#include "battle/ShowFirstPassItem.h"
#include "engine/Scene/SceneObject.h"

void BattleWindows::Register() {
    WindowCreators::BattleWnd = &BattleWnd::Create;
    WindowCreators::ShowFirstPassItem =
        [](Velmo::Engine::SceneObject& parent,
           std::shared_ptr<const GameCore::BattleSystem::Protocols::Structure::DropItemData> drop,
           std::function<void()> closed) {
            Velmo::Engine::SceneObject& root = parent.createChild("ShowFirstPassItem");
            BuildShowFirstPassItem(root);
            ShowFirstPassItem& stamp = *root.getComponent<ShowFirstPassItem>();
            // Set before the stamp is activated and given its data, so closing it later finds the
            // callback in place.
            stamp.CloseAction = std::move(closed);
            root.setActive(true);
            stamp.SetParticlePosition();
            stamp.SetData(std::move(drop));
        };
}
