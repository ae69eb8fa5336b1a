/*
 * Shows three age brackets and stores the one the player confirms. A click hides the choices and
 * opens a yes/no dialog; yes saves the bracket and hides the panel, no brings the choices back.
 * Lock is set by the first click and cleared by Open or BackToSelect, so only one dialog is asked
 * for at a time. The texts come from the game settings, with the bracket's spending cap filled in
 * where it has one.
 */
#include "gacha/AgeCheckWnd.h"

#include <string>

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ParameterDefine.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::GameSettingContextExtensions;
using GameCore::ParameterDefine;

// Paths are relative to the panel. Each choice has its image and button on the same object and its
// label on a child named Word; the images are not kept in members.
void AgeCheckWnd::Build(SceneObject& panel) {
    WindowBuilder<AgeCheckWnd> b(panel);
    b.object("SelectWnd", &AgeCheckWnd::SelectWnd);
    b.label("SelectWnd/Under15Btn/Word", &AgeCheckWnd::Under15Word);
    b.label("SelectWnd/Between16And19Btn/Word", &AgeCheckWnd::Between16And19Word);
    b.label("SelectWnd/Over20Btn/Word", &AgeCheckWnd::Over20Word);
    b.image("SelectWnd/Under15Btn", nullptr, "Under15Btn");
    b.button("SelectWnd/Under15Btn", &AgeCheckWnd::ClickUnder15);
    b.image("SelectWnd/Between16And19Btn", nullptr, "Between16And19Btn");
    b.button("SelectWnd/Between16And19Btn", &AgeCheckWnd::ClickBetween16And19);
    b.image("SelectWnd/Over20Btn", nullptr, "Over20Btn");
    b.button("SelectWnd/Over20Btn", &AgeCheckWnd::ClickOver20);
}

// Zero and no value differ: 0 is a cap of nothing, while nullopt means no cap. Over20 and any
// unknown number take the nullopt path.
std::optional<int32_t> AgeCheckWnd::Cap(int32_t ageType) {
    const auto& settings = GData::Settings();
    if (ageType == static_cast<int32_t>(AgeType::Under15))
        return GameSettingContextExtensions::GetIntParameter(settings, ParameterDefine::Under_15_Spend_Money_Per_Month,
                                                             0);
    if (ageType == static_cast<int32_t>(AgeType::Between16And19))
        return GameSettingContextExtensions::GetIntParameter(
            settings, ParameterDefine::Between_16_And_19_Spend_Money_Per_Month, 0);
    return std::nullopt;
}

std::string AgeCheckWnd::ChoiceText(int32_t ageType) {
    const auto& settings = GData::Settings();
    // Dereferencing Cap relies on it returning a value for this bracket and the next; a capped
    // bracket added here needs its branch in Cap too.
    if (ageType == static_cast<int32_t>(AgeType::Under15))
        return GameSettingContextExtensions::Format(settings, Under15TextId, *Cap(ageType));
    if (ageType == static_cast<int32_t>(AgeType::Between16And19))
        return GameSettingContextExtensions::Format(settings, Between16And19TextId, *Cap(ageType));
    return UIHost::GetString(Over20TextId);
}

// Refills the texts on each call, so they follow the current settings. It does not activate the
// panel's own object, which SaveAgeType turns off.
void AgeCheckWnd::Open() {
    Lock = false;
    if (SelectWnd) SelectWnd->setActive(true);
    if (Under15Word) Under15Word->setText(ChoiceText(static_cast<int32_t>(AgeType::Under15)));
    if (Between16And19Word) Between16And19Word->setText(ChoiceText(static_cast<int32_t>(AgeType::Between16And19)));
    if (Over20Word) Over20Word->setText(ChoiceText(static_cast<int32_t>(AgeType::Over20)));
}

void AgeCheckWnd::ClickAgeType(int32_t type) {
    if (Lock) return;
    Lock = true;
    if (SelectWnd) SelectWnd->setActive(false);
    const auto& settings = GData::Settings();
    // The texts nest: the cap goes into the choice text, and that goes into the confirmation text.
    // The lambda copies type because the answer comes after this method has returned.
    AlertYesNoWnd::Create(UIHost::GetString(ConfirmTitleId),
                          GameSettingContextExtensions::Format(settings, ConfirmTextId, ChoiceText(type)),
                          UIHost::GetString(YesTextId), UIHost::GetString(NoTextId),
                          Kit::Bound(*this, [type](AgeCheckWnd& w) { w.SaveAgeType(type); }),
                          Kit::Bound(*this, &AgeCheckWnd::BackToSelect), 0.5f);
}

// Lock stays set and the choices stay hidden here; the next Open resets both.
void AgeCheckWnd::SaveAgeType(int32_t type) {
    PlayerPrefsManager::SetSpendMoneyAgeType(static_cast<AgeType>(type));
    sceneObject().setActive(false);
}

// Undoes both steps of ClickAgeType; nothing has been stored by then.
void AgeCheckWnd::BackToSelect() {
    Lock = false;
    if (SelectWnd) SelectWnd->setActive(true);
}
