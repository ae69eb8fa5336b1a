// The recruiting tab's join-request page: the players who asked to join, each with approve and
// reject. The server refuses a player without the right, so the rows ask nothing first.
#pragma once

#include <functional>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "app/Stores/IGuildManager.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RecyclingList.h"
#include "social/GuildMemberRow.h"
#include "ui/Kit/Subscriptions.h"

class GuildCharacterListEntryInApplying : public GuildCharacterRowBase {
public:
    static constexpr uint32_t ConfirmText = 9657, RejectText = 9669;
    // Accepts null, which `fillCell` passes for an index outside the list.
    void SetData(Member member) { FillCommon(std::move(member)); }
    void OnClickConfirmButton();
    void OnClickRejectButton();
};

// The page is also the scroller's data source: `start` hands it over, and the scroller then asks
// it for the count and the cells.
class GuildCharacterListInApplyingPage : public Velmo::Engine::Component, public Velmo::Engine::RecyclingListSource {
public:
    using Member = IGuildManager::GuildCharacterPtr;
    // Used as the cell height when the list is built.
    static constexpr float CellViewSize = 100.0f;

    Velmo::Engine::AssetRef<Velmo::Engine::RecyclingList> Scroller{"GuildCharacterListInApplyingPage.Scroller"};
    Velmo::Engine::AssetRef<GuildCharacterListEntryInApplying> RowTemplate{
        "GuildCharacterListInApplyingPage.RowTemplate"};
    // The copy taken by the last `UpdateView`. Count and cells both come from it and not from the
    // store, so they agree with each other between updates.
    std::vector<Member> Datas;
    // Optional; called on each refresh.
    std::function<void()> ShowSignAction;

    void UpdateView();

    int cellCount() const override { return static_cast<int>(Datas.size()); }
    void fillCell(Velmo::Engine::SceneObject& cell, int index) override;

protected:
    void start() override;
    // Drops the store's subscriptions, whose handler is a method of this page and must not run
    // after it is gone.
    void onDestroy() override { m_Events.Clear(); }

private:
    Kit::Subscriptions m_Events;
};

// Passed to the page's builder as the template for its rows.
void BuildGuildCharacterListEntryInApplying(Velmo::Engine::SceneObject& root);
void BuildGuildCharacterListInApplyingPage(Velmo::Engine::SceneObject& root);
