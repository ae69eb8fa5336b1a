/*
 * Builds and runs the map's controls as a thin view: it reports taps and draws the state it is
 * given. start() launches Starting(), which wires the six type buttons, draws the selection and
 * the night button, waits for the child components and then sets m_Started. Taps go out through
 * the action functions; the owner answers by setting degree and type and having the buttons
 * redrawn. The night button's lock comes from the stage store instead, through SetNightBtnStatus.
 */
#include "stages/MapInterface.h"

#include <optional>

#include "app/GData.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ParameterDefine.h"
#include "stages/StageManager.h"
#include "ui/Extensions/ChildrenStarterWaitingExtension.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"

using namespace Velmo::Engine;

const std::string MapInterface::Path = WindowPath::InBundles("GUI/Map/MapInterface");

namespace {

void BuildMapInterface(SceneObject& root) {
    WindowBuilder<MapInterface> b(root);
    b.image("HomeBtn", nullptr, "common_home_btn");
    b.button("HomeBtn", &MapInterface::ClickHome);
    b.object("DayPart", &MapInterface::DayPart);
    // The field is passed as a pointer to member, so one lambda can build and bind all six
    // buttons.
    const auto type = [&b](const char* path, AssetRef<AreaStageTypeButton> MapInterface::*field) {
        AreaStageTypeButton& button = AreaStageTypeButton::Build(b.object(path));
        b.bind(field, button);
    };
    type("DayPart/DayMainBtn", &MapInterface::DayMainBtn);
    type("DayPart/DayWeekBtn", &MapInterface::DayWeekBtn);
    type("DayPart/DayEventBtn", &MapInterface::DayEventBtn);
    type("DayPart/DayChallengeBtn", &MapInterface::DayChallengeBtn);
    b.image("DayPart/NightBtn", nullptr, "map_degree_btn");
    b.button("DayPart/NightBtn", &MapInterface::ChangeToNight);
    b.image("DayPart/NightBtn/Pic", &MapInterface::NightBtnPic);
    b.object("DayPart/NightBtn/Lock", &MapInterface::NightBtnLock);
    b.object("DayPart/NightBtn/Tag", &MapInterface::NightBtnTag);
    // Hidden at first to match NowDegree's default of NORMAL; SetBtnSelect swaps the two bands
    // later.
    b.object("NightPart", &MapInterface::NightPart).setActive(false);
    type("NightPart/NightMainBtn", &MapInterface::NightMainBtn);
    type("NightPart/NightWeekBtn", &MapInterface::NightWeekBtn);
    b.image("NightPart/DayBtn", nullptr, "map_degree_btn");
    b.button("NightPart/DayBtn", &MapInterface::ChangeToDay);
    // The map's controls lie along the screen's edges and leave the map between them open.
    b.part("HomeBtn").transform().setSize({160.0f, 64.0f});
    b.part("HomeBtn").transform().setLocalPosition({-560.0f, 300.0f, 0.0f});
    // Both bands take the same place, which works because SetBtnSelect shows one and hides the
    // other.
    for (const char* band : {"DayPart", "NightPart"}) {
        b.object(band).transform().setSize({1280.0f, 120.0f});
        b.object(band).transform().setLocalPosition({0.0f, -300.0f, 0.0f});
    }
    root.setActive(false);
}

// Needs Path, so it has to stay below that definition: statics of one file are initialised in
// order.
const AssetRegistration g_Registration(MapInterface::Path, BuildMapInterface);

// Lets the display run without a stage store; the night button then keeps the flags' defaults,
// locked and without a tag.
bool StoreReady() { return GData::IsInstalled(StoreSlot::StageManager); }

}  // namespace

void MapInterface::start() { startRoutine(Starting()); }

Routine MapInterface::Starting() {
    // Read before SetNightBtnStatus() below, which asks the stage store about this id.
    m_OpenHardStageId = GameCore::GameSettingContextExtensions::GetParameter<uint32_t>(
        GData::Settings(), GameCore::ParameterDefine::Open_Hard_Stage_Id);
    const auto click = Kit::Bound(*this, &MapInterface::ClickAreaStageType);
    // MAIN and WEEK stand here twice, once for each band. The two buttons report the same type,
    // and the current degree tells day from night.
    const std::pair<Ref<AreaStageTypeButton>, AreaStageType> buttons[] = {
        {DayMainBtn, AreaStageType::MAIN},   {DayWeekBtn, AreaStageType::WEEK},
        {DayEventBtn, AreaStageType::EVENT}, {DayChallengeBtn, AreaStageType::CHALLENGE},
        {NightMainBtn, AreaStageType::MAIN}, {NightWeekBtn, AreaStageType::WEEK},
    };
    for (const auto& [button, type] : buttons)
        if (button) button->Initialize(type, click);
    SetBtnSelect();
    SetNightBtnStatus();
    // m_Started is set after this wait, so whoever polls Started() gets true once the children are
    // ready. An empty optional means there is nothing to wait for.
    if (std::optional<WaitUntil> wait = ChildrenStarterWaitingExtension::GetChildrenComponentsWaiter(sceneObject(), this))
        co_await *wait;
    m_Started = true;
}

void MapInterface::ClickHome() {
    // The owner may leave an action unset, and calling an empty std::function throws.
    if (ClickHomeAction) ClickHomeAction();
}

void MapInterface::ChangeToNight() {
    // Asks for the change and no more: NowDegree and the bands stay as they are until the owner
    // agrees, so a refused switch needs no undoing.
    if (ChangeDegreeAction) ChangeDegreeAction(AreaStageDegree::HARD);
}

void MapInterface::ChangeToDay() {
    if (ChangeDegreeAction) ChangeDegreeAction(AreaStageDegree::NORMAL);
}

void MapInterface::ClickAreaStageType(const AreaStageTypeButtonInfo& info) {
    if (ClickAreaStageTypeAction) ClickAreaStageTypeAction(info);
}

// Shows the band of the current degree and marks the chosen type in it. Each call passes a
// comparison, so marking one button unmarks its neighbours in the same step: with WEEK by day,
// MAIN gets false, WEEK true and CHALLENGE false.
void MapInterface::SetBtnSelect() {
    const auto select = [](const Ref<AreaStageTypeButton>& button, bool on) {
        if (button) button->SetSelect(on);
    };
    switch (NowDegree) {
    case AreaStageDegree::HARD:
        if (DayPart) DayPart->setActive(false);
        if (NightPart) NightPart->setActive(true);
        // A type without a button in this band, such as CHALLENGE, leaves the marks as they were.
        if (NowAreaStageType == AreaStageType::WEEK || NowAreaStageType == AreaStageType::MAIN) {
            select(NightWeekBtn, NowAreaStageType == AreaStageType::WEEK);
            select(NightMainBtn, NowAreaStageType == AreaStageType::MAIN);
        }
        break;
    case AreaStageDegree::NORMAL:
        if (DayPart) DayPart->setActive(true);
        if (NightPart) NightPart->setActive(false);
        // EVENT is not among these types, so choosing it keeps the former mark.
        if (NowAreaStageType == AreaStageType::MAIN || NowAreaStageType == AreaStageType::WEEK ||
            NowAreaStageType == AreaStageType::CHALLENGE) {
            select(DayMainBtn, NowAreaStageType == AreaStageType::MAIN);
            select(DayWeekBtn, NowAreaStageType == AreaStageType::WEEK);
            select(DayChallengeBtn, NowAreaStageType == AreaStageType::CHALLENGE);
        }
        break;
    default: break;
    }
}

void MapInterface::SetAreaStageTypeBtnStatus() {
    const auto refresh = [](const Ref<AreaStageTypeButton>& button) {
        if (button) button->SetStatus();
    };
    if (NowDegree == AreaStageDegree::HARD) {
        refresh(NightWeekBtn);
    } else if (NowDegree == AreaStageDegree::NORMAL) {
        refresh(DayWeekBtn);
        refresh(DayChallengeBtn);
    }
}

void MapInterface::SetNightBtnStatus() {
    // Without a store the flags keep their values, and picture, lock and tag are still redrawn
    // from them.
    if (StoreReady()) {
        const StageManager& stages = GData::Get<StageManager>();
        m_HardIsOpen = stages.StageIsOpen(m_OpenHardStageId);
        // An open stage that is not yet passed asks for its story first: MapOverlay then calls
        // SendSaveStageStory instead of changing the degree.
        if (m_HardIsOpen) m_HardNeedPreDialog = !stages.StageIsPass(m_OpenHardStageId);
    }
    // Clearing the material takes away the gray shader that an earlier call may have set.
    if (NightBtnPic) NightBtnPic->material = m_HardIsOpen ? nullptr : std::make_shared<Material>(GrayShader);
    if (NightBtnLock) NightBtnLock->setActive(!m_HardIsOpen);
    if (NightBtnTag) NightBtnTag->setActive(m_HardNeedPreDialog);
}

void MapInterface::ChangeAreaStageType(AreaStageType type) {
    NowAreaStageType = type;
    SetBtnSelect();
    SetAreaStageTypeBtnStatus();
}

void MapInterface::ChangeDegree(AreaStageDegree degree, AreaStageType type) {
    NowDegree = degree;
    NowAreaStageType = type;
    SetBtnSelect();
    SetAreaStageTypeBtnStatus();
}

// Removes the whole scene object with its buttons, not just this component.
void MapInterface::Delete() { destroy(&sceneObject()); }
