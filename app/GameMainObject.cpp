#include "app/GameMainObject.h"

#include "app/GData.h"

void GameMainObject::awake() {
    GData::gameMainObject = this;
    GData::InstallUIHost();
}

void GameMainObject::visitRefs(Velmo::Engine::RefVisitor& v) {
    Component::visitRefs(v);
    v(Sound);
    v(LoadTexture);
    v(LoadResource);
    v(Escape);
    v(MainCanvas);
    v(AlertCanvas);
    v(MainCamera);
    v(PostProcessing);
    v(MaskObj);
}
