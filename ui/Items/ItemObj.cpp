/*
 * Builds the item cell's template and fills a cell from a row, an item id or a reward record. The
 * SetData overloads resolve the row and pass it to Draw, which stores it in ItemXml and shows or
 * hides the cell; an amount is written only when Draw returns true. Presses arrive through
 * ItemPress and end in ClickAction or LongPressAction, which receive the cell itself. When a cell
 * is reused, its Choice mark stays as it was until SetChoice is called.
 */
#include "ui/Items/ItemObj.h"

#include "engine/Scene/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Items/ItemAtlases.h"

using namespace Velmo::Engine;

void BuildItemObj(SceneObject& root) {
    WindowBuilder<ItemObj> b(root);
    root.addComponent<CanvasGroup>();
    b.image("Frame", nullptr, "common_item_frame");
    b.object("Frame", &ItemObj::Frame);
    b.image("Icon", &ItemObj::Icon);
    b.object("RankObj", &ItemObj::RankObj).setActive(false);
    b.label("RankObj/Rank", &ItemObj::Rank);
    b.label("Amount", &ItemObj::Amount);
    b.image("Choice", nullptr, "common_item_choice");
    b.object("Choice", &ItemObj::Choice).setActive(false);
    auto& fade = b.add<Velmo::UI::TweenAlpha>("", &ItemObj::TweenA);
    fade.from = 0.0f;
    fade.duration = 0.3f;
    // Disabled in the template so that a new cell doesn't fade in until PlayAlpha.
    fade.setEnabled(false);
    ItemAtlases::Give(b.window());
    b.window().ClickSound = std::make_shared<AudioClip>("ClickItem", 0.2f);
}

// Applied once at start, so a later change of ItemScale has no effect by itself.
void ItemObj::start() { transform().setLocalScale(ItemScale); }

bool ItemObj::Draw(const ItemSetting* row, bool showFrame) {
    // Stored before the null test, so a cell hidden for lack of a row doesn't keep the previous
    // one; ItemPopups::Open then ignores it.
    ItemXml = row;
    if (!row) {
        sceneObject().setActive(false);
        return false;
    }
    sceneObject().setActive(true);
    DrawIconAndRank();
    SetFrame(showFrame);
    return true;
}

void ItemObj::DrawIconAndRank() {
    if (!ItemXml) {
        if (Icon) Icon->sceneObject().setActive(false);
        if (RankObj) RankObj->setActive(false);
        return;
    }
    const std::string& folder = Velmo::StrOrEmpty(ItemXml->FolderName);
    const std::string& icon = Velmo::StrOrEmpty(ItemXml->Icon);
    if (Icon) {
        // The atlas follows the row's FolderName here, whereas ItemInfoWnd goes by type and
        // feature.
        if (folder == "Item" || folder == "Crystal") {
            Icon->sceneObject().setActive(true);
            ItemKit::DrawIcon(*Icon, folder == "Item" ? ItemAtlas : CrystalAtlas, icon, 1.0f);
        } else if (folder == "Badge") {
            Icon->sceneObject().setActive(true);
            ItemKit::DrawIcon(*Icon, BadgeAtlas, icon, 0.75f);
        }
    }
    ItemKit::DrawRank(RankObj.get(), Rank.get(), ItemXml->Rank);
}

void ItemObj::SetData(const ItemSetting* data, bool showFrame) { Draw(data, showFrame); }

void ItemObj::SetData(std::shared_ptr<ItemData> data) {
    Data = std::move(data);
    if (!Data) {
        sceneObject().setActive(false);
        return;
    }
    // Draw has to run first, because it sets the ItemXml that SetAmount needs for scaling.
    if (Draw(ItemKit::FindItem(Data->ItemId), true)) SetAmount(ItemXml, Data->Amount);
}

void ItemObj::SetData(uint32_t itemId) { Draw(ItemKit::FindItem(itemId), false); }

void ItemObj::SetData(const ItemSetting* data, uint32_t amount) {
    if (Draw(data, false)) SetAmount(data, amount);
}

void ItemObj::SetData(const std::shared_ptr<GameCore::BattleSystem::Protocols::Structure::DropItemData>& data) {
    if (!data) {
        sceneObject().setActive(false);
        return;
    }
    if (!Draw(ItemKit::FindItem(data->ItemId), true)) return;
    SetAmount(ItemXml, data->Amount);
    if (TweenA) {
        TweenA->ResetToBeginning(true);
        // Disabled after the rewind so the fade waits for PlayAlpha, whose delay lets the cells of
        // a list appear one after another.
        TweenA->setEnabled(false);
    }
}

void ItemObj::SetData(const std::shared_ptr<GameCore::HeroSystem::Protocols::Structure::DrawCardTransformItem>& data) {
    if (!data) {
        sceneObject().setActive(false);
        return;
    }
    if (Draw(ItemKit::FindItem(data->ItemId), false)) SetAmount(ItemXml, data->Amount);
}

void ItemObj::SetGuildPoint(uint32_t point) {
    if (Draw(ItemKit::FindItem(GuildPointItemId), true)) SetAmount(point);
}

void ItemObj::SetStageMoney(uint32_t money) {
    // Uses the SetAmount without a row, so the money is shown as passed: 500 reads "500" whatever
    // the row's Parameter1 is.
    if (Draw(ItemKit::FindItem(StageMoneyItemId), true)) SetAmount(money);
}

void ItemObj::SetAmount(uint32_t amount) {
    if (Amount) Amount->setText(amount == 0 ? std::string() : std::to_string(amount));
}

void ItemObj::SetAmount(const ItemSetting* xml, uint32_t amount) {
    if (!Amount) return;
    if (amount == 0 || !xml) {
        SetAmount(amount);
        return;
    }
    // The false leaves FreePoint rows unscaled. With a Parameter1 of 10, an amount of 50 reads
    // "500" on a Money row and "50" on a FreePoint row.
    Amount->setText(std::to_string(ItemKit::ScaledAmount(*xml, amount, false)));
}

void ItemObj::PlayAlpha(float delay) {
    if (!TweenA) return;
    TweenA->delay = delay;
    TweenA->PlayForward();
}

void ItemObj::SetFrame(bool show) {
    if (Frame) Frame->setActive(show);
}

void ItemObj::SetChoice(bool show) {
    if (Choice) Choice->setActive(show);
}

void ItemObj::OnTap() {
    // Sound and action are independent: without a host the sound is skipped and ClickAction still
    // runs.
    if (ClickSound)
        if (UIHost* host = UIHost::Current()) host->PlaySound(ClickSound, false, 1.0f);
    if (ClickAction) ClickAction(this);
}

void ItemObj::OnLongPress() {
    if (LongPressAction) LongPressAction(this);
}
