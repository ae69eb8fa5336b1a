/*
 * Runs a two-step gift dialog: pick one of three items, then choose how many of it to send for the
 * hero. BuildAddFavorabilityWnd lays out and wires the widgets; SetData has to follow, because it
 * looks up the item rows and hands the press buttons their actions. ClickItem computes
 * MaxUseAmount and opens the amount step. From then on the text of the input field holds the
 * amount: the slider, clicks and long presses write it, and ClickUseItem reads it back. Limit
 * gives all of them the same upper bound.
 */
#include "heroes/AddFavorabilityWnd.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "app/GData.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/Protocols/GameSettingContextExtensionsToProtocol.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "heroes/HeroExtensions.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/Items/ItemAtlases.h"
#include "ui/Kit/PictureButton.h"

using namespace Velmo::Engine;
using namespace GameCore::HeroSystem;

namespace {

// Takes the text only if all of it is a number that fits T. "12" gives 12, while "12a", an empty
// text, a leading space or a value out of range gives nothing, and so does "-1" when T is
// unsigned.
template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The range is checked on the 64-bit level before the cast, since 4294967296 would otherwise wrap
// to 0. Null stands for a missing table or row alike.
const GameCore::ExpSetting* ExpRow(int64_t level) {
    const auto& table = GData::Settings().Exp;
    return table && level > 0 && level <= UINT32_MAX ? table->Find(static_cast<uint32_t>(level)) : nullptr;
}

}  // namespace

// Sums the experience still missing up to the last level in the table, then divides by perItem and
// rounds up. With level 2 at 30 points, needs of 100 for level 3 and 150 for level 4 and no row
// for 5, the sum is 70 + 150 = 220; at 50 per item that takes 5 items.
uint32_t AddFavorabilityWnd::MaxAmount(const Protocols::Structure::HeroData& hero, int32_t perItem) {
    int64_t remaining = 0;
    for (int64_t level = static_cast<int64_t>(hero.FavorabilityLevel) + 1;; ++level) {
        const GameCore::ExpSetting* row = ExpRow(level);
        // The sum has no fixed top level: a missing row or a need of 0 marks the end of the
        // levels.
        if (!row || row->HeroFavorability == 0) break;
        // Points already earned count against the first level only, and a sum still at 0 tells
        // that level apart.
        remaining += remaining == 0 ? row->HeroFavorability - hero.FavorabilityExp : row->HeroFavorability;
    }
    // An item that gives nothing could never fill it: it takes no count.
    if (perItem <= 0 || remaining <= 0) return 0;
    // The remainder adds one item, so the last gift may overshoot: 220 / 50 is 4 with 20 left,
    // hence 5.
    const int64_t count = remaining / perItem + (remaining % perItem != 0 ? 1 : 0);
    return static_cast<uint32_t>(std::min<int64_t>(count, UINT32_MAX));
}

void AddFavorabilityWnd::SetData(HeroPtr hero) {
    NowHero = std::move(hero);
    // All rows are looked up before a widget changes, so the next loop can dereference each
    // ItemXmls entry without a check.
    for (size_t i = 0; i < ItemIds.size(); ++i) {
        ItemXmls[i] = ItemKit::FindItem(ItemIds[i]);
        if (!ItemXmls[i]) return;
    }
    for (size_t i = 0; i < ItemIds.size(); ++i) {
        if (i < ItemPics.size() && ItemPics[i])
            ItemPics[i]->sprite = ItemAtlas ? ItemAtlas->getSprite(Velmo::StrOrEmpty(ItemXmls[i]->Icon)) : nullptr;
        if (i < ItemAmounts.size() && ItemAmounts[i])
            ItemAmounts[i]->setText(std::to_string(ItemKit::OwnedAmount(ItemIds[i])));
    }
    for (AmountPress* press : {RightPress.get(), LeftPress.get()}) {
        if (!press) continue;
        press->ClickAction = Kit::Bound(*this, &AddFavorabilityWnd::ClickAmountChange);
        press->LongPressAction = Kit::Bound(*this, &AddFavorabilityWnd::PressAmountChange);
        press->FinsihPress = Kit::Bound(*this, &AddFavorabilityWnd::EndPress);
    }
    if (SelectItemPart) SelectItemPart->setActive(true);
    if (SelectAmountPart) SelectAmountPart->setActive(false);
    // SetData can run again for another hero; the check keeps the dialog from having two escape
    // entries.
    if (!m_Escape.Pushed()) m_Escape.Push(Kit::Bound(*this, &AddFavorabilityWnd::CloseWnd));
}

void AddFavorabilityWnd::CloseWnd() {
    m_AmountEscape.Remove();
    m_Escape.Remove();
    destroy(&sceneObject());
}

// An index outside the array, a missing row or an item the player does not own leaves the item
// step on screen.
void AddFavorabilityWnd::ClickItem(int index) {
    if (index < 0 || index >= static_cast<int>(ItemXmls.size()) || !ItemXmls[static_cast<size_t>(index)]) return;
    SelectItemXml = ItemXmls[static_cast<size_t>(index)];
    if (ItemKit::OwnedAmount(SelectItemXml->Id) == 0) return;
    if (SelectItem)
        SelectItem->sprite = ItemAtlas ? ItemAtlas->getSprite(Velmo::StrOrEmpty(SelectItemXml->Icon)) : nullptr;
    if (SelectItemName) SelectItemName->setText(Velmo::StrOrEmpty(SelectItemXml->Name));
    if (SelectItemComment) SelectItemComment->setText(Velmo::StrOrEmpty(SelectItemXml->Comment));
    if (!NowHero) return;
    const HeroBookSetting* book =
        Protocols::GameSettingContextExtensionsToProtocol::GetHeroBookSetting(*NowHero, GData::Settings());
    if (!book) return;
    // An item carries two experience values: Parameter1 for a hero whose book gender is Woman,
    // Parameter2 for any other.
    const int32_t perItem = book->Gender == Gender::Woman ? SelectItemXml->Parameter1 : SelectItemXml->Parameter2;
    MaxUseAmount = MaxAmount(*NowHero, perItem);
    // The text has to be set before AmountChange, which reads it to place the slider.
    if (InputField) InputField->setText("1");
    if (Placeholder) Placeholder->setText("1");
    AmountChange();
    if (SelectItemPart) SelectItemPart->setActive(false);
    if (SelectAmountPart) SelectAmountPart->setActive(true);
    // This entry lies above the dialog's own, so escape first leads back to the item step and only
    // then closes the dialog.
    m_AmountEscape.Push(Kit::Bound(*this, &AddFavorabilityWnd::CancelSelectAmount));
}

void AddFavorabilityWnd::CancelSelectAmount() {
    if (SelectItemPart) SelectItemPart->setActive(true);
    if (SelectAmountPart) SelectAmountPart->setActive(false);
    m_AmountEscape.Remove();
}

// The owned amount is asked for on every call, not stored with MaxUseAmount. With room for 5 items
// and 3 owned the limit is 3.
std::optional<uint32_t> AddFavorabilityWnd::Limit() const {
    if (!SelectItemXml || ItemKit::OwnedAmount(SelectItemXml->Id) == 0) return std::nullopt;
    return std::min(MaxUseAmount, ItemKit::OwnedAmount(SelectItemXml->Id));
}

void AddFavorabilityWnd::ShowAmount(int64_t amount) {
    if (InputField) InputField->setText(std::to_string(amount));
}

// Carries the typed amount over to the slider; an amount of 2 with a limit of 5 puts it at 0.4.
// Text that is not a number leaves the slider where it was.
void AddFavorabilityWnd::AmountChange() {
    const auto limit = Limit();
    if (!limit || !InputField || !AmountSlider) return;
    const auto amount = Parse<int64_t>(InputField->text());
    if (!amount) return;
    // Setting the value without a notification keeps OnSliderChange from writing the text again. A
    // limit of 0 puts the slider at 0 instead of dividing by it.
    AmountSlider->setValueWithoutNotify(*limit == 0 ? 0.0f : static_cast<float>(*amount) / static_cast<float>(*limit));
}

// The opposite direction of AmountChange: the slider's share of the limit becomes a whole amount.
// A limit of 5 at 0.5 is 2.5, which the default rounding mode turns into the even 2.
void AddFavorabilityWnd::OnSliderChange() {
    const auto limit = Limit();
    if (!limit || !AmountSlider) return;
    const float amount = std::nearbyint(static_cast<float>(*limit) * AmountSlider->value());
    ShowAmount(static_cast<int64_t>(amount));
    if (Placeholder) Placeholder->setText("");
}

// One step, held between 1 and the limit. With a limit of 5, plus on 9 gives 5 and minus on 1
// stays at 1. The signed 64-bit amount lets minus on 0 compare as -1 without wrapping.
void AddFavorabilityWnd::ClickAmountChange(bool isPlus) {
    const auto limit = Limit();
    if (!limit || !InputField) return;
    const auto amount = Parse<int64_t>(InputField->text());
    if (!amount) return;
    if (isPlus)
        ShowAmount(*amount + 1 > *limit ? *limit : *amount + 1);
    else
        ShowAmount(*amount - 1 <= 1 ? 1 : *amount - 1);
    AmountChange();
}

void AddFavorabilityWnd::PressAmountChange(bool isPlus) {
    const auto limit = Limit();
    if (!limit || !InputField) return;
    const auto amount = Parse<uint32_t>(InputField->text());
    if (!amount) return;
    // A repeat still running would change the amount alongside the new one, so it is stopped
    // first.
    stopAllRoutines();
    Routine r = AutoAmountChange(isPlus, *amount);
    startRoutine(std::move(r));
}

// Counts on from its own copy of the amount and does not read the text again. The first step comes
// at once, then one every RepeatSeconds, until the limit or 0 is reached, the item is no longer
// owned or EndPress stops it.
Routine AddFavorabilityWnd::AutoAmountChange(bool isPlus, uint32_t amount) {
    for (;;) {
        const auto limit = Limit();
        if (!limit) co_return;
        if (isPlus)
            amount = std::min(amount + 1, *limit);
        else if (amount > 0)
            --amount;
        ShowAmount(amount);
        AmountChange();
        if (isPlus ? amount >= *limit : amount == 0) co_return;
        co_await WaitForSeconds{RepeatSeconds};
    }
}

void AddFavorabilityWnd::EndPress(bool) { stopAllRoutines(); }

void AddFavorabilityWnd::ClickUseItem() {
    const auto amount = InputField ? Parse<uint32_t>(InputField->text()) : std::nullopt;
    if (!amount) {
        AlertWnd::Create(5366u, 0u);
        return;
    }
    const auto limit = Limit();
    if (!limit || !NowHero) return;
    // The field accepts typed amounts above the limit, so the bound is enforced here before
    // anything is sent.
    if (*amount > *limit) {
        AlertWnd::Create(5368u, 0u);
        return;
    }
    // Going back to the item step keeps SelectItemXml, which the request below still reads; Limit
    // having a value proves it is not null.
    CancelSelectAmount();
    auto request = std::make_shared<Protocols::C2M_AddFavorability>();
    request->Kind = Protocols::C2M_AddFavorability::AddFavorabilityKind::GIVE_FAVORABILITY_ITEM;
    request->HeroUniqueId = NowHero->UniqueId;
    request->ItemId = SelectItemXml->Id;
    request->ItemAmount = *amount;
    m_Gift.Send<Protocols::M2C_AddFavorability>(std::move(request));
}

void BuildAddFavorabilityWnd(SceneObject& root) {
    WindowBuilder<AddFavorabilityWnd> b(root);
    Kit::Blocker(root);
    AddFavorabilityWnd& wnd = b.window();
    wnd.ItemAtlas = ItemAtlases::Items();
    b.object("SelectItemPart", &AddFavorabilityWnd::SelectItemPart);
    // The three entries are appended in order, so index i means the same item in ItemPics,
    // ItemAmounts and ItemIds.
    for (int i = 0; i < 3; ++i) {
        const std::string item = "SelectItemPart/Item" + std::to_string(i);
        b.button(item, nullptr).onClick.bind(wnd, [i](AddFavorabilityWnd& w) { w.ClickItem(i); });
        b.append(&AddFavorabilityWnd::ItemPics, b.image(item + "/ItemPic"));
        b.append(&AddFavorabilityWnd::ItemAmounts, b.label(item + "/ItemAmount"));
    }
    Kit::PictureButton(b, "SelectItemPart/CloseBtn", &AddFavorabilityWnd::CloseWnd, "common_btn_close");
    b.object("SelectAmountPart", &AddFavorabilityWnd::SelectAmountPart).setActive(false);
    b.image("SelectAmountPart/SelectItem", &AddFavorabilityWnd::SelectItem);
    b.label("SelectAmountPart/SelectItemName", &AddFavorabilityWnd::SelectItemName);
    b.label("SelectAmountPart/SelectItemComment", &AddFavorabilityWnd::SelectItemComment);
    Slider& slider = b.add<Slider>("SelectAmountPart/AmountSlider", &AddFavorabilityWnd::AmountSlider);
    slider.onValueChanged.bind(wnd, [](AddFavorabilityWnd& w, float) { w.OnSliderChange(); });
    AmountPress& right = b.add<AmountPress>("SelectAmountPart/RightPress", &AddFavorabilityWnd::RightPress);
    right.IsPlus = true;
    AmountPress& left = b.add<AmountPress>("SelectAmountPart/LeftPress", &AddFavorabilityWnd::LeftPress);
    // Each press handles its own click and long press; what they do to the amount comes from the
    // actions SetData assigns.
    for (AmountPress* press : {&right, &left}) {
        press->OnClick.bind(*press, &AmountPress::ClickObj);
        press->OnLongPress.bind(*press, &AmountPress::LongPress);
    }
    b.input("SelectAmountPart/InputField", &AddFavorabilityWnd::InputField);
    b.label("SelectAmountPart/InputField/Placeholder", &AddFavorabilityWnd::Placeholder);
    Kit::PictureButton(b, "SelectAmountPart/BackBtn", &AddFavorabilityWnd::CancelSelectAmount, "common_btn_back");
    Kit::PictureButton(b, "SelectAmountPart/UseBtn", &AddFavorabilityWnd::ClickUseItem, "common_btn_ok");
    root.setActive(false);
}
