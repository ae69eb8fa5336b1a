// Titles: the title popup of the file room (every title two to a row, an owned-only switch, the
// selected title's description and an equip button that asks the server to show it), its row and
// its cell.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RecyclingList.h"
#include "gamecore/QuestSystem/QuestSetting.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Kit/Request.h"
#include "ui/Widgets/ButtonText.h"

class DesignationObj : public Velmo::Engine::Component {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;

    Velmo::Engine::AssetRef<Velmo::Engine::Image> SelectFrame{"DesignationObj.SelectFrame"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DesignationName{"DesignationObj.DesignationName"};
    std::function<void(DesignationObj*)> ClickAction;

    const QuestSetting* QuestXml() const { return m_Xml; }

    // A null row hides the cell.
    void SetData(const QuestSetting* xml, std::function<void(DesignationObj*)> action,
                 const QuestSetting* selectDesignation);
    void OnClickObj();

private:
    const QuestSetting* m_Xml = nullptr;
};

class MultiDesignation : public Velmo::Engine::Component {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using Row = std::shared_ptr<const QuestSetting>;

    static constexpr float LeftX = -196.0f;
    static constexpr float RightX = 198.0f;

    Velmo::Engine::AssetRef<DesignationObj> DesignationObjPrefab{"MultiDesignation.DesignationObjPrefab"};
    Velmo::Engine::AssetRefs<DesignationObj> DesignationObjs{"MultiDesignation.DesignationObjs"};
    bool DesignationObjInit = false;

    void SetData(const std::vector<Row>& datas, size_t startingIndex, std::function<void(DesignationObj*)> clickAction,
                 const QuestSetting* selectDesignation);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(DesignationObjs);
    }

protected:
    void awake() override { Init(); }

private:
    void Init();
};

class ChangeDesignation : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using QuestSetting = GameCore::QuestSystem::QuestSetting;
    using Row = std::shared_ptr<const QuestSetting>;

    static const std::string Path;
    static constexpr uint32_t SetButtonText = 2514;
    static constexpr int NumberOfCellsPerRow = 2;
    static constexpr float CellViewSize = 60.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"ChangeDesignation.Scroller"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> ButtonImage{"ChangeDesignation.ButtonImage"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> ButtonText{"ChangeDesignation.ButtonText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> DesignationText{"ChangeDesignation.DesignationText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Button> SetBnt{"ChangeDesignation.SetBnt"};
    Velmo::Engine::AssetRef<::ButtonText> SetBntText{"ChangeDesignation.SetBntText"};
    Velmo::Engine::AssetRef<Velmo::Engine::Image> OnFlag{"ChangeDesignation.OnFlag"};
    // Entry 0 is the no-title entry (a row of id 0).
    std::vector<Row> Quests;
    Velmo::Engine::AssetRef<DesignationObj> SelectObj{"ChangeDesignation.SelectObj"};
    const QuestSetting* NowSelectQuest = nullptr;
    bool HaveDesignation = false;

    // A shown copy of the popup directly under the parent (the file room); none when the asset is
    // missing.
    static ChangeDesignation* Create(Velmo::Engine::SceneObject& parent);

    // A change request is out.
    bool IsSendProtocol() const { return m_Change.Pending(); }

    void ClickHaveBtn();
    void ClickDesignationObj(DesignationObj* obj);
    void ClickButton();
    void CloseChangeDesignation();
    // After a refused change (the file room): the popup stays for another try.
    void ClearSendProtocol();

    int cellCount() const override;
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(SelectObj);
    }

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void LoadQuests();

    // The no-title entry the list starts with.
    std::shared_ptr<QuestSetting> m_NoTitle = std::make_shared<QuestSetting>();
    Kit::Request m_Change;
    EscapeEntry m_Escape;
};
