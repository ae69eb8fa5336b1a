// What the friend window's three list pages share: the seven element balls whose slot every entry
// shows (remembered under "ATTRIBUTEBALL_KEY" for all of them), the sort popup and its order icon,
// and the entries laid out 154 apart from the top of the scroll content.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/Label.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/FriendSystem/Protocols/Structure/FriendSimpleInfo.h"
#include "social/FriendObj.h"

class FilterWnd;

class FriendPage : public Velmo::Engine::Component {
public:
    using SimpleInfoPtr = FriendObj::SimpleInfoPtr;
    template <class T>
    using Ref = Velmo::Engine::Ref<T>;
    static inline const std::string m_AttribteKey = "ATTRIBUTEBALL_KEY";
    static constexpr int32_t SlotCount = 7;
    static constexpr float EntryStep = 154.0f;

    Ref<Velmo::Engine::SceneObject> m_FriendObjTrans;
    std::vector<Ref<Velmo::Engine::SceneObject>> m_SelectBalls;
    Velmo::Engine::AssetRef<FriendObj> FriendObjTemplate{"FriendPage.FriendObjTemplate"};
    Velmo::Engine::AssetRef<FilterWnd> FilterWndTemplate{"FriendPage.FilterWndTemplate"};
    Velmo::Engine::AssetRef<Velmo::Engine::Label> SortText{"FriendPage.SortText"};
    Velmo::Engine::AssetRef<Velmo::Engine::SceneObject> ReversePic{"FriendPage.ReversePic"};
    std::function<void(const SimpleInfoPtr&)> OpenFriendSupportAction;

    std::vector<std::string> Options;
    Ref<FilterWnd> m_FilterWnd;
    int32_t SortIndex = 0;
    bool IsReverse = false;
    int32_t m_AttributeTarget = 0;
    std::vector<Ref<FriendObj>> m_FriendObjLists;

    virtual void SetFriendObj() {}
    void ClickSelectSort();
    void SortChange(int index);
    void ClickReverseBtn();
    void SetElement(int32_t slot);
    void OpenFriendSupport(const SimpleInfoPtr& info);

    void visitRefs(Velmo::Engine::RefVisitor& v) override {
        Component::visitRefs(v);
        v(m_FriendObjLists);
    }

protected:
    // The slot from the preference, its ball lit, the sort reset to its first option.
    void PrepareSortAndSlot(std::vector<uint32_t> optionTexts);
    void ShowSortText();
    void TurnReversePic();
    void LightBall();
    void DestroyEntries();
    // The content sized for `count` entries: `baseHeight` holds `shownWithin` of them.
    void SizeContent(size_t count, float baseHeight, size_t shownWithin);
    FriendObj& AddEntry(size_t index);
    virtual uint32_t SortTitleText() const { return 5235; }
};

// The page's shared parts: the scroll content, the seven balls, the sort and order buttons and
// the entry and popup templates.
template <class W>
void BuildFriendPageParts(Velmo::Engine::WindowBuilder<W>& b);

void BuildFriendPagePartsOf(Velmo::Engine::SceneObject& root, FriendPage& page);

template <class W>
void BuildFriendPageParts(Velmo::Engine::WindowBuilder<W>& b) {
    BuildFriendPagePartsOf(b.root(), b.window());
}
