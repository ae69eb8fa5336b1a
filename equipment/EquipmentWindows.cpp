/*
 * Points the badge and warehouse window creators at the matching Create functions.
 */
#include "equipment/EquipmentWindows.h"

#include "app/Screens/WindowCreators.h"
#include "equipment/BadgeWnd.h"
#include "equipment/WarehouseWnd.h"

void EquipmentWindows::Register() {
    WindowCreators::BadgeWnd = &BadgeWnd::Create;
    WindowCreators::WarehouseWnd = &WarehouseWnd::Create;
}
