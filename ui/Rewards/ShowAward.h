// A plain panel listing awards as item cells in rows of three under a title; its OK button (and
// the back key) hides it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Scene/Transform.h"
#include "engine/UI/Button.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/ItemObj.h"

class ShowAward : public Velmo::Engine::Component {
public:
    struct AwardTemp {
        uint32_t ItemId = 0;
        uint32_t Amount = 0;
        AwardTemp(uint32_t itemId, uint32_t amount) : ItemId(itemId), Amount(amount) {}
    };

    static constexpr const char* Path = "GUI/CommonWnd/ShowAward";
    static constexpr int PerRow = 3;
    // The OK button's caption.
    static constexpr uint32_t OkText = 1002;
    static constexpr float RowHeight = 120.0f;

    Velmo::Engine::Ref<ItemObj> m_ItemObjTemplate;
    Velmo::Engine::Ref<Velmo::Engine::Label> m_TitleText;
    Velmo::Engine::Ref<Velmo::Engine::Transform> m_ObjArea;
    Velmo::Engine::Ref<Velmo::Engine::Button> m_OkBtn;
    std::vector<Velmo::Engine::Ref<ItemObj>> m_ItemObjs;

    void SetTitle(const std::string& title);
    // Replaces the cells (awards without an item row are skipped) and shows the panel.
    void SetData(const std::vector<AwardTemp>& showData);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_ItemObjs);
    }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void Hide();
    EscapeEntry m_Escape;
};
