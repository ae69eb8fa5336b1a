#include "story/StoryWindows.h"

#include "app/Screens/WindowCreators.h"
#include "story/DialogWnd.h"

void StoryWindows::Register() { WindowCreators::DialogWnd = &DialogWnd::Create; }
