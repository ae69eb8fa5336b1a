/*
 * Holds the shared overlay reference, which starts out as none.
 */
#include "ui/Guide/GuideWnd.h"

Velmo::Engine::Ref<GuideWnd> GuideWnd::Instance;
