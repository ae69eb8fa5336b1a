// The item picker: a popup listing owned item records under a title and a message; tapping a
// cell hands its record to the caller and closes the picker, the back key closes it without a
// choice.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routines/Routine.h"
#include "engine/Scene/Transform.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemObj.h"

class SelectItemWnd : public Velmo::Engine::Component {
public:
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;
    using SelectAction = std::function<void(std::shared_ptr<ItemData>)>;

    static const std::string Path;

    Velmo::Engine::Ref<ItemObj> ItemObjTemplate;
    Velmo::Engine::Ref<Velmo::Engine::Label> TitleText;
    Velmo::Engine::Ref<Velmo::Engine::Label> MessageText;
    Velmo::Engine::Ref<Velmo::Engine::Transform> ItemParent;
    Velmo::Engine::Ref<Velmo::Engine::Transform> BackgroundParent;
    Velmo::Engine::Ref<Velmo::Engine::Transform> TitleParent;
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
