/*
 * Lays out and fills one quest cell: title, condition, progress, reward slots and claim button.
 * SetData stores the row and the caller's actions, looks up the store's record, then has
 * SetFinishIcon and SetCondition draw from them before it fills the rewards. The claim state comes
 * from the record's step while that is current, and otherwise from QuestManager's check of the
 * account. Presses are passed to the stored actions; the cell claims nothing itself.
 */
#include "home/QuestObj.h"

#include <algorithm>
#include <tuple>

#include "app/GData.h"
#include "engine/Rendering/Material.h"
#include "engine/UI/WindowBuilder.h"
#include "home/QuestManager.h"
#include "ui/Kit/Bound.h"
#include "ui/Rewards/GetItemObj.h"
#include "ui/Kit/Caption.h"

using namespace Velmo::Engine;
using QuestData = QuestObj::QuestData;

namespace {

// Null when the store is not installed; the callers then show no progress and an unclaimable
// quest.
const QuestManager* Store() { return dynamic_cast<const QuestManager*>(GData::Find(StoreSlot::QuestManager)); }

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void BuildQuestObj(SceneObject& root) {
    using W = QuestObj;
    WindowBuilder<W> b(root);
    b.image("GrayBackground", nullptr, "quest_gray_bg").raycastTarget = false;
    b.part("GrayBackground", &W::GrayBackground).setActive(false);
    b.label("QuestTitle", &W::QuestTitle);
    b.label("QuestCondition", &W::QuestCondition);
    b.image("FinishBar", &W::FinishBar, "quest_finish_bar");
    b.label("FinishSchedule", &W::FinishSchedule);
    // The slots made here set how many rewards a cell can show: SetData fills them in order and
    // has no place for a third.
    for (const char* path : {"Rewards/Item0", "Rewards/Item1"}) {
        SceneObject& slot = b.object(path);
        BuildGetItemObj(slot);
        b.append(&W::m_GetItems, *slot.getComponent<GetItemObj>());
    }
    Button& button = b.button("GetBtn", &W::ClickObj, &W::GetButton);
    // Binds the button's own image, which SetClaimable grays and SetFinishIcon hides together with
    // the button.
    b.bind(&W::GetBtnPic, *button.sceneObject().getComponent<Image>());
    ButtonText& text = b.add<ButtonText>("GetBtn", &W::ButtonText);
    b.bind(text, &ButtonText::Word, Kit::Text(b, "GetBtn/Word", W::ClaimText));
    b.bind(text, &ButtonText::Btn, button);
    for (auto [path, field, sprite] : {std::tuple{"FinishIcon", &W::FinishIcon, "quest_finish_icon"},
                                       std::tuple{"IsGetIcon", &W::IsGetIcon, "quest_is_get_icon"}}) {
        b.image(path, nullptr, sprite).raycastTarget = false;
        b.part(path, field).setActive(false);
    }
}

// Gives item id and amount pairs in order of first appearance, with equal ids merged so that one
// item takes one slot. Items (5, 2) and (5, 3) with GetMoney 100 give (5, 5) and (MoneyItemId,
// 100). Money and points come last unless their item ids are already listed, in which case they
// add to that entry.
std::vector<std::pair<uint32_t, uint32_t>> QuestObj::Rewards(const QuestSetting& setting) {
    std::vector<std::pair<uint32_t, uint32_t>> rewards;
    auto add = [&rewards](uint32_t itemId, uint32_t amount) {
        auto it = std::find_if(rewards.begin(), rewards.end(), [itemId](const auto& e) { return e.first == itemId; });
        if (it == rewards.end())
            rewards.emplace_back(itemId, amount);
        else
            it->second += amount;
    };
    for (const auto& item : setting.QuestGetItems) add(item.ItemId, item.Amount);
    if (setting.GetMoney != 0) add(MoneyItemId, setting.GetMoney);
    if (setting.GetPoint != 0) add(PointItemId, setting.GetPoint);
    return rewards;
}

void QuestObj::SetData(std::function<void(QuestObj*)> action, std::function<void(const ItemSetting*)> longPress,
                       std::shared_ptr<const QuestSetting> setting) {
    QuestXml = std::move(setting);
    // A null row stops here, before the helpers below that dereference QuestXml; the previous
    // actions and visuals stay as they were.
    if (!QuestXml) return;
    ClickAction = std::move(action);
    LongPressItemAction = std::move(longPress);
    if (QuestTitle) QuestTitle->setText(Velmo::StrOrEmpty(QuestXml->Name));
    const QuestManager* store = Store();
    // Must be set before SetFinishIcon and SetCondition, as both read it. It may be null for a
    // quest without a record.
    NowQuest = store ? store->GetQuestData(QuestXml->Id) : nullptr;
    SetFinishIcon();
    SetCondition();

    const auto rewards = Rewards(*QuestXml);
    for (size_t i = 0; i < m_GetItems.size(); ++i) {
        GetItemObj* slot = m_GetItems[i].get();
        if (!slot) continue;
        slot->LongPressAction = Kit::Bound(*this, &QuestObj::LongPressItem);
        const bool shown = i < rewards.size();
        // Surplus slots are hidden, so a reused cell does not keep showing the previous quest's
        // rewards.
        slot->sceneObject().setActive(shown);
        if (shown) slot->SetData(rewards[i].first, rewards[i].second);
    }
}

void QuestObj::SetClaimable(bool claimable) {
    // Clearing the material removes the gray look left by an earlier unclaimable state.
    if (GetBtnPic) GetBtnPic->material = claimable ? nullptr : std::make_shared<Material>(GrayShader);
    if (GetButton) GetButton->setInteractable(claimable);
    if (ButtonText) ButtonText->setEnabled(claimable);
}

void QuestObj::SetFinishIcon() {
    const bool current = NowQuest && !NowQuest->NeedRefresh(GData::ServerTime());
    // Without a current record the quest cannot count as claimed, so the claimed icon and gray
    // cover are off. The finish icon and the button both follow the account check.
    if (!current) {
        const QuestManager* store = Store();
        const bool met = store && store->CheckQuestFinish(QuestXml.get());
        if (GetBtnPic) GetBtnPic->sceneObject().setActive(true);
        Show(FinishIcon, met);
        SetClaimable(met);
        Show(IsGetIcon, false);
        Show(GrayBackground, false);
        return;
    }
    // RECEIVE shows a gray button and no icon; COMPLETE shows the finish icon and an active
    // button; FINISH shows both icons and the gray cover and hides the button.
    const QuestData::Status step = NowQuest->Step();
    Show(FinishIcon, step != QuestData::Status::RECEIVE);
    Show(IsGetIcon, step == QuestData::Status::FINISH);
    Show(GrayBackground, step == QuestData::Status::FINISH);
    if (GetBtnPic) GetBtnPic->sceneObject().setActive(step != QuestData::Status::FINISH);
    SetClaimable(step == QuestData::Status::COMPLETE);
}

void QuestObj::SetCondition() {
    // Emptied first, so a reused cell shows nothing from its previous quest if there is no store.
    if (QuestCondition) QuestCondition->setText({});
    if (FinishSchedule) FinishSchedule->setText({});
    if (FinishBar) FinishBar->setFillAmount(0.0f);
    const QuestManager* store = Store();
    if (!store) return;
    // NowQuest may be null or out of date; GetProgress then takes the recorded count as 0.
    const QuestManager::Progress progress = store->GetProgress(*QuestXml, NowQuest.get(), QuestManager::BookName::Short);
    if (QuestCondition) QuestCondition->setText(progress.Condition);
    if (FinishSchedule) FinishSchedule->setText(progress.Schedule());
    if (FinishBar) FinishBar->setFillAmount(progress.Fill);
}

void QuestObj::ClickObj() {
    if (ClickAction) ClickAction(this);
}

void QuestObj::LongPressItem(const ItemSetting* setting) {
    // LongPressItemAction is read at the time of the press, so the slots use the action from the
    // latest SetData.
    if (setting && LongPressItemAction) LongPressItemAction(setting);
}

namespace QuestExtensions {

// Builds the icon path from the linked hero's id: 12 gives "Icon/Hero/12/SD.png" after the bundle
// path.
std::string HeroLinkHeroAIconPath(const GameCore::QuestSystem::QuestSetting& setting) {
    return GData::AssetBundlePath + "Icon/Hero/" + std::to_string(setting.LinkLevelUpHeroA) + "/SD.png";
}

std::string HeroLinkHeroBIconPath(const GameCore::QuestSystem::QuestSetting& setting) {
    return GData::AssetBundlePath + "Icon/Hero/" + std::to_string(setting.LinkLevelUpHeroB) + "/SD.png";
}

}  // namespace QuestExtensions
