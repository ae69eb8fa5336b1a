/*
 * Points the app's hero window creator at HeroWnd::Create, without opening it.
 */
#include "heroes/HeroesWindows.h"

#include "app/Screens/WindowCreators.h"
#include "heroes/HeroWnd.h"

void HeroesWindows::Register() { WindowCreators::HeroWnd = &HeroWnd::Create; }
