// The item picker: a popup listing owned item records under a title and a message; tapping a
// cell hands its record to the caller and closes the picker, the back key closes it without a
// choice.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Transform.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemObj.h"

class SelectItemWnd : public Velmo::Engine::Component {
public:
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;
    using SelectAction = std::function<void(std::shared_ptr<ItemData>)>;

    static const std::string Path;

    Velmo::Engine::AssetRef<ItemObj> ItemObjTemplate{"SelectItemWnd.ItemObjTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> TitleText{"SelectItemWnd.TitleText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> MessageText{"SelectItemWnd.MessageText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Transform> ItemParent{"SelectItemWnd.ItemParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Transform> BackgroundParent{"SelectItemWnd.BackgroundParent"};
    Velmo::Engine::AssetRef<Velmo::Engine::Transform> TitleParent{"SelectItemWnd.TitleParent"};
    std::string Title;
    std::string Message;
    std::vector<std::shared_ptr<ItemData>> Items;
    SelectAction SelectItemAction;

    // Loads the picker onto the alert canvas and shows it; a missing asset ends without a picker.
    static Velmo::Engine::Routine Create(std::string title, std::string message,
                                         std::vector<std::shared_ptr<ItemData>> items, SelectAction selectItemAction);

    void ClickItem(ItemObj* obj);
    void CloseWnd();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    EscapeEntry m_Escape;
    bool m_Closed = false;
};
