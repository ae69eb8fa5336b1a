// Fills the equipment feature's hooks with this feature's windows: the skill popup, the
// exceed-hero picker, the exceed table and the exceed animation.
#pragma once

struct EquipmentHeroParts {
    static void Install();
};
