/*
 * Hands the clip to the current UIHost; without a host nothing plays.
 */
#include "ui/Widgets/ButtonSound.h"

#include "ui/UIHost.h"

void ButtonSound::PlaySound() {
    if (!Sound) return;
    if (UIHost* host = UIHost::Current()) host->PlaySound(Sound, false, 1.0f);
}
