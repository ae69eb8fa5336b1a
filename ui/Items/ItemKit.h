// What every item cell and popup shares: item and treasure rows by id, texts formatted through
// the shell's text table, owned amounts, icons drawn from the atlas of the row's kind, the rank
// badge, the icon path of an item and the tap or long-press rule of the cells.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets/SpriteAtlas.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Pointer.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "ui/UIHost.h"

namespace ItemKit {

using GameCore::ItemSystem::ItemSetting;
using AtlasPtr = std::shared_ptr<Velmo::Engine::SpriteAtlas>;

// None when the id, the table or the text table is missing.
const ItemSetting* FindItem(uint32_t itemId);
const GameCore::ItemSystem::SpecialItemSetting* FindSpecial(uint32_t id);

// The text of `id` composite-formatted with the arguments; without a text table the missing-row
// form ("string#" and the id, a space, the arguments joined by ",").
std::string FormatArgs(uint32_t id, std::span<const Velmo::Text::FormatArg> args);
template <class... Args>
std::string Format(uint32_t id, const Args&... args) {
    const Velmo::Text::FormatArg list[] = {Velmo::Text::FormatArg(args)...};
    return FormatArgs(id, list);
}

// Amount of the first owned record of the item, 0 without one or without an item store.
uint32_t OwnedAmount(uint32_t itemId);
// Number of owned records of the item (badges and crystals are one record each).
int32_t RecordCount(uint32_t itemId);

bool IsBadge(const ItemSetting& row);
bool IsCrystal(const ItemSetting& row);

// The sprite of `name` from the atlas (none when either is missing) at native size and a uniform
// scale.
void DrawIcon(Velmo::Engine::Image& icon, const AtlasPtr& atlas, std::string_view name, float scale);
// Hidden below rank 1, else shown with the number.
void DrawRank(Velmo::Engine::SceneObject* rankObj, Velmo::Engine::Label* rank, int32_t value);
// The amount a row's rule shows for `amount`: multiplied by Parameter1 for the features given.
uint64_t ScaledAmount(const ItemSetting& row, uint32_t amount, bool freePointToo);

// Whether text from game data may become part of an asset path: a plain name, no separator, no
// "..", no scheme.
bool IsNameToken(std::string_view text);
// "Assets/Bundles/Icon/{folder}/{icon}.png"; empty, with a warning in the log, when either part
// is not a plain name token. The one rule for item icons, the features' as well as the kit's.
std::string IconPath(const ItemSetting& row);

}  // namespace ItemKit

// The press rule of the item cells: a release before 0.5 s of real time is a tap, holding longer
// fires the long press once, and the release after it does nothing.
class ItemPress : public Velmo::Engine::Component, public Velmo::Engine::PointerHandler {
public:
    static constexpr float LongPressTime = 0.5f;

    Velmo::Engine::RoutineHandle PointerDownRoutine;
    bool LongPressTriggered = false;

    void onPointerDown(const Velmo::Engine::PointerEventData&) override;
    void onPointerUp(const Velmo::Engine::PointerEventData&) override;

protected:
    virtual void OnTap() = 0;
    virtual void OnLongPress() = 0;

private:
    Velmo::Engine::Routine WaitLongPress();
    void FireLongPress();
};

namespace ItemKit {

// Plays `tween` from `from` to `to` over `duration` seconds of game time, from its start.
template <class Tween, class V>
void PlayTween(Tween* tween, const V& from, const V& to, float duration) {
    if (!tween) return;
    tween->from = from;
    tween->to = to;
    tween->duration = duration;
    tween->delay = 0.0f;
    tween->ResetToBeginning(true);
    tween->PlayForward();
}

}  // namespace ItemKit
