/*
 * Reads two row ids from input fields and starts the story window on them, or reloads the game
 * settings in place. ClickStart checks both ids before it builds the window's arguments, and shows
 * a message instead when one fails. ReloadXml guards Reload with m_Reloading, and Reload clears
 * the settings, waits for the loading screen and then refreshes the guide and quest managers from
 * the new data.
 */
#include "story/DialogOpenWnd.h"

#include <charconv>
#include <optional>
#include <string>

#include "app/GData.h"
#include "app/Loading/SettingLoadScreen.h"
#include "app/Screens/DialogWndCreateArgs.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "home/QuestManager.h"
#include "story/DialogWnd.h"
#include "story/GuideManager.h"
#include "ui/UIHost.h"

using Velmo::Engine::AssetRegistration;
using Velmo::Engine::NextFrame;
using Velmo::Engine::Routine;
using Velmo::Engine::SceneObject;
using Velmo::Engine::WindowBuilder;

namespace {

// A whole decimal unsigned 32-bit number; surrounding spaces are allowed, nothing else.
std::optional<uint32_t> ReadId(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    // Cannot be npos here, since a character other than a space was found above.
    const size_t last = text.find_last_not_of(' ');
    uint32_t value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Both tests are needed: " 42 " is narrowed to "42" and accepted, "42a" parses 42 but leaves
    // ptr short of end, and 4294967296 sets ec because it does not fit 32 bits.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void BuildDialogOpenWnd(SceneObject& root) {
    root.addComponent<DialogOpenWnd>();
    WindowBuilder<DialogOpenWnd> b(root);
    b.input("Panel/InputFirstDialog", &DialogOpenWnd::InputFirstDialog);
    b.label("Panel/InputFirstDialog/Placeholder", &DialogOpenWnd::FirstHint);
    b.input("Panel/InputSecondDialog", &DialogOpenWnd::InputSecondDialog);
    b.label("Panel/InputSecondDialog/Placeholder", &DialogOpenWnd::SecondHint);
    b.label("Panel/Message", &DialogOpenWnd::Message);
    b.image("Panel/StartBtn", nullptr, "dialog_open_start_btn");
    b.button("Panel/StartBtn", &DialogOpenWnd::ClickStart);
    b.image("Panel/ReloadBtn", nullptr, "dialog_open_reload_btn");
    b.button("Panel/ReloadBtn", &DialogOpenWnd::ReloadXml);
    b.image("Panel/CloseBtn", nullptr, "common_btn_close");
    b.button("Panel/CloseBtn", &DialogOpenWnd::CloseWnd);
    root.setActive(false);
}

const AssetRegistration g_Registration(DialogOpenWnd::Path, BuildDialogOpenWnd);

}  // namespace

void DialogOpenWnd::start() {
    if (FirstHint) FirstHint->setText(UIHost::GetString(FirstHintText));
    if (SecondHint) SecondHint->setText(UIHost::GetString(SecondHintText));
    if (InputFirstDialog) InputFirstDialog->setText("");
    if (InputSecondDialog) InputSecondDialog->setText("");
}

void DialogOpenWnd::ClickStart() {
    if (Message) Message->setText("");
    const std::string first = InputFirstDialog ? InputFirstDialog->text() : std::string();
    const std::string second = InputSecondDialog ? InputSecondDialog->text() : std::string();
    const std::optional<uint32_t> firstId = ReadId(first);
    // An empty second field means no second chain and becomes 0. A field holding just spaces is
    // not empty, so it goes through ReadId and gives the not-a-number message.
    const std::optional<uint32_t> secondId = second.empty() ? std::optional<uint32_t>(0) : ReadId(second);
    if (!firstId || !secondId) {
        if (Message) Message->setText(UIHost::GetString(NotANumberText));
        return;
    }
    const auto& rows = GData::Settings().Dialog;
    // The table pointer is tested first because it can be null; that case and an unknown first id
    // share one message.
    if (!rows || !rows->Find(*firstId)) {
        if (Message) Message->setText(UIHost::GetString(NoRowText));
        return;
    }
    // A story tried here reports nothing to the server.
    DialogWndCreateArgs args;
    // The story window becomes a sibling of this panel, not its child.
    args.Parent = sceneObject().parent();
    args.DialogId = *firstId;
    args.SecondDialog = *secondId;
    args.CanSkip = true;
    args.RestoreOriginBgm = true;
    args.CheckInpactDialog = false;
    startRoutine(DialogWnd::Create(std::move(args)));
}

void DialogOpenWnd::ReloadXml() {
    // A second press during a reload is dropped, so the settings are not cleared again under the
    // running load.
    if (m_Reloading) return;
    m_Reloading = true;
    startRoutine(Reload());
}

Routine DialogOpenWnd::Reload() {
    GData::Settings().Clear();
    // Shared with the callback, so the flag stays valid for as long as either side holds it.
    auto done = std::make_shared<bool>(false);
    Routine load = SettingLoadScreen::CreateThenWaitDestroy(GData::MainCanvas, [done] { *done = true; });
    // The screen's routine and its callback are awaited separately; the managers below are
    // refreshed once both have finished.
    co_await std::move(load);
    while (!*done) co_await NextFrame{};
    // A manager that is not in the store, or is of another type, gives null and is passed over.
    if (auto* guides = dynamic_cast<GuideManager*>(GData::Find(StoreSlot::GuideManager)))
        guides->SetGroup(GData::Settings());
    if (auto* quests = dynamic_cast<QuestManager*>(GData::Find(StoreSlot::QuestManager))) quests->SetGroupDatas();
    // Released last, so a new reload cannot start until the managers have been given their groups.
    m_Reloading = false;
}

void DialogOpenWnd::CloseWnd() { Velmo::Engine::destroy(&sceneObject()); }
