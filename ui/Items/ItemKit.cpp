/*
 * Looks up rows, texts and owned amounts through the current UIHost on each call, so nothing is
 * cached and a missing host gives null, 0 or a placeholder text. ItemPress holds the press timing:
 * onPointerDown starts a routine, and either onPointerUp stops it and calls OnTap, or it runs out
 * and calls OnLongPress. PointerDownRoutine is the state they share; while it runs, the press is
 * still undecided.
 */
#include "ui/Items/ItemKit.h"

#include "core/Loggers/Logger.h"
#include "engine/Scene/Transform.h"
#include "gamecore/ItemSystem/ItemBase/CharacterItemManagerBase.h"
#include "ui/Extensions/WindowPath.h"

using namespace Velmo::Engine;
using GameCore::ItemSystem::ItemFeature;
using GameCore::ItemSystem::ItemType;

namespace ItemKit {

namespace {

const GameCore::GameSettingContext* Settings() {
    UIHost* host = UIHost::Current();
    return host ? host->Settings() : nullptr;
}

const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() {
    UIHost* host = UIHost::Current();
    return host ? host->Items() : nullptr;
}

}  // namespace

const ItemSetting* FindItem(uint32_t itemId) {
    const auto* settings = Settings();
    return settings && settings->Item ? settings->Item->Find(itemId) : nullptr;
}

const GameCore::ItemSystem::SpecialItemSetting* FindSpecial(uint32_t id) {
    const auto* settings = Settings();
    return settings && settings->SpecialItem ? settings->SpecialItem->Find(id) : nullptr;
}

std::string FormatArgs(uint32_t id, std::span<const Velmo::Text::FormatArg> args) {
    if (const auto* settings = Settings())
        return GameCore::GameSettingContextExtensions::FormatArgs(*settings, id, args);
    std::string joined;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i > 0) joined += ',';
        joined += args[i].ToString();
    }
    // Text 2985 with the argument 5 gives "string#2985 5". The space stays even when there are no
    // arguments.
    return "string#" + std::to_string(id) + " " + joined;
}

uint32_t OwnedAmount(uint32_t itemId) {
    const auto* items = Items();
    if (!items) return 0;
    auto record = items->GetItem(itemId);
    return record ? record->Amount : 0;
}

int32_t RecordCount(uint32_t itemId) {
    const auto* items = Items();
    return items ? items->GetBadgeAmount(itemId) : 0;
}

bool IsBadge(const ItemSetting& row) { return row.ItemType == ItemType::Badge; }
bool IsCrystal(const ItemSetting& row) { return row.ItemType == ItemType::Crystal; }

void DrawIcon(Image& icon, const AtlasPtr& atlas, std::string_view name, float scale) {
    icon.sprite = atlas ? atlas->getSprite(name) : nullptr;
    // Native size comes from the sprite, so the sprite must be set first. The scale works on top
    // of it: at 0.75 an icon 100 units wide shows as 75.
    icon.setNativeSize();
    icon.transform().setLocalScale(Vector3(scale, scale, scale));
}

void DrawRank(SceneObject* rankObj, Label* rank, int32_t value) {
    if (value < 1) {
        if (rankObj) rankObj->setActive(false);
        return;
    }
    if (rankObj) rankObj->setActive(true);
    if (rank) rank->setText(std::to_string(value));
}

uint64_t ScaledAmount(const ItemSetting& row, uint32_t amount, bool freePointToo) {
    const bool scaled =
        row.ItemFeature == ItemFeature::Money || (freePointToo && row.ItemFeature == ItemFeature::FreePoint);
    if (!scaled) return amount;
    // Multiplied in 64 bits, since 3,000,000 times a Parameter1 of 2,000 is 6,000,000,000, which
    // doesn't fit in 32.
    return static_cast<uint64_t>(static_cast<int64_t>(amount) * static_cast<int64_t>(row.Parameter1));
}

bool IsNameToken(std::string_view text) {
    if (text.empty() || text == "." || text.find("..") != std::string_view::npos) return false;
    for (char c : text)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

std::string IconPath(const ItemSetting& row) {
    const std::string& folder = Velmo::StrOrEmpty(row.FolderName);
    const std::string& icon = Velmo::StrOrEmpty(row.Icon);
    if (!IsNameToken(folder) || !IsNameToken(icon)) {
        Velmo::Loggers::Logger::Instance().Warning("Item {0}: icon path refused, folder \"{1}\" icon \"{2}\"", row.Id,
                                                   folder, icon);
        return {};
    }
    return std::string(WindowPath::AssetBundleRoot) + "Icon/" + folder + "/" + icon + ".png";
}

}  // namespace ItemKit

void ItemPress::onPointerDown(const PointerEventData&) {
    if (!sceneObject().activeInHierarchy()) return;
    LongPressTriggered = false;
    // A second press without a release restarts the wait, so one cell never has two waits running.
    if (PointerDownRoutine.isRunning()) stopRoutine(PointerDownRoutine);
    PointerDownRoutine = startRoutine(WaitLongPress());
}

void ItemPress::onPointerUp(const PointerEventData&) {
    // No running routine means that the long press has already fired or no press was accepted, so
    // the release isn't a tap.
    if (PointerDownRoutine.isRunning()) {
        stopRoutine(PointerDownRoutine);
        PointerDownRoutine = {};
        OnTap();
    }
}

Routine ItemPress::WaitLongPress() {
    // Real time keeps the threshold the same when game time is slowed or paused.
    co_await WaitForSecondsRealtime{LongPressTime};
    // Cleared before the callback, so the release that follows finds nothing running and doesn't
    // count as a tap.
    PointerDownRoutine = {};
    FireLongPress();
}

void ItemPress::FireLongPress() {
    if (LongPressTriggered) return;
    LongPressTriggered = true;
    OnLongPress();
}
