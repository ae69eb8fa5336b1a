// The sortie window: the support page, then the team page and back, the hero window for a hero of
// the team, and the close when the battle is being created.
#pragma once

#include <memory>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Routines/Routine.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "team/SallyInfo.h"
#include "team/SupportSelect.h"
#include "team/TeamSelect.h"

class SallyWnd : public Velmo::Engine::Component {
public:
    static const std::string Path;
    // Over the main canvas (0), under the dialogs' canvas (10).
    static constexpr int SortingOrder = 1;

    // The two pages, made from their assets when the window first opens.
    Velmo::Engine::Ref<SupportSelect> SupportSelectPage;
    Velmo::Engine::Ref<TeamSelect> TeamSelectPage;
    std::shared_ptr<SallyInfo> Info;

    // Opens the window for `info` under `parent`; a missing asset ends it without a window.
    static Velmo::Engine::Routine Create(Velmo::Engine::SceneObject& parent, std::shared_ptr<SallyInfo> info);

    void SelectSupport(const SupportInfoPtr& info);
    void SupportSelectBack();
    void TeamSelectBack();
    void OpenHeroWnd(const EditOpenHeroInfo& info);
    void CloseHeroWnd();
    void Close();
    void GuideSupportSelect();
    SupportInfoPtr GuideGetSupportInfo() const { return Info ? Info->SelectHero : nullptr; }

protected:
    void start() override;
    void onDestroy() override;

private:
    Velmo::Engine::Routine Starting();
    int m_CreateBattleSubscription = 0;
    bool m_Closed = false;
};
