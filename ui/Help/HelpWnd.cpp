/*
 * Builds the help asset and runs its one open copy. A table of groups drives both halves: the
 * builder makes the part and pages of each group from it, and SetData walks the same rows to show
 * one part and fill ShowGuidePics with its pages. Turning pages, the page label and the arrows
 * then work from ShowGuidePics, NowPage and the flags in Info. An opened overlay holds one asset
 * reference, taken in Create and given back in CloseWnd.
 */
#include "ui/Help/HelpWnd.h"

#include <array>
#include <string_view>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/WindowBuilder.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Extensions/WindowLoader.h"
#include "ui/Extensions/WindowPath.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::GuideSystem::DispersionGroup;

const std::string HelpWnd::Path = WindowPath::InBundles("GUI/Guide/HelpWnd");
Ref<HelpWnd> HelpWnd::Instance;

namespace {

// Member pointers let one row tell the builder which fields to fill and SetData which to read. A
// new group needs a row here and its two fields in the class; a group without a row shows no
// pages.
struct GroupPages {
    DispersionGroup Group;
    std::string_view Name;
    int Pages;
    Ref<SceneObject> HelpWnd::*Part;
    std::vector<Ref<SceneObject>> HelpWnd::*Pics;
};

// The overlay's groups in field order, with the page count of each in the asset.
const std::array<GroupPages, 9> Groups{{
    {DispersionGroup::Battle, "Battle", 5, &HelpWnd::BattlePart, &HelpWnd::BattlePics},
    {DispersionGroup::Hero, "Hero", 4, &HelpWnd::HeroPart, &HelpWnd::HeroPics},
    {DispersionGroup::Badge, "Badge", 3, &HelpWnd::BadgePart, &HelpWnd::BadgePics},
    {DispersionGroup::Guild, "Guild", 4, &HelpWnd::GuildPart, &HelpWnd::GuildPics},
    {DispersionGroup::Shop, "Shop", 2, &HelpWnd::ShopPart, &HelpWnd::ShopPics},
    {DispersionGroup::Explore, "Explore", 2, &HelpWnd::ExplorePart, &HelpWnd::ExplorePics},
    {DispersionGroup::President, "President", 2, &HelpWnd::PresidentPart, &HelpWnd::PresidentPics},
    {DispersionGroup::DrawCard, "DrawCard", 3, &HelpWnd::DrawCardPart, &HelpWnd::DrawCardPics},
    {DispersionGroup::FastPass, "FastPass", 1, &HelpWnd::FastPassPart, &HelpWnd::FastPassPics},
}};

// Page objects count from 1, so the first Battle page is "Parts/BattlePart/Page1" with the image
// "help_Battle_1", while it sits at index 0 of BattlePics. Parts start hidden because SetData
// shows the chosen one.
void BuildHelpWnd(SceneObject& root) {
    WindowBuilder<HelpWnd> b(root);
    b.image("Mask", nullptr, "common_mask");
    b.fill("Mask");
    for (const GroupPages& g : Groups) {
        const std::string part = "Parts/" + std::string(g.Name) + "Part";
        b.object(part, g.Part).setActive(false);
        for (int i = 1; i <= g.Pages; ++i) {
            const std::string page = part + "/Page" + std::to_string(i);
            b.image(page, nullptr, "help_" + std::string(g.Name) + "_" + std::to_string(i));
            b.append(g.Pics, b.object(page));
        }
    }
    b.image("LeftArrow", nullptr, "common_arrow_left");
    b.button("LeftArrow", &HelpWnd::ClickLeft);
    b.object("LeftArrow", &HelpWnd::LeftArrow);
    b.image("RightArrow", nullptr, "common_arrow_right");
    b.button("RightArrow", &HelpWnd::ClickRight);
    b.object("RightArrow", &HelpWnd::RightArrow);
    b.label("Page", &HelpWnd::Page);
    b.image("CloseBtn", nullptr, "common_btn_close");
    b.button("CloseBtn", &HelpWnd::CloseWnd);
    root.setActive(false);
}

// Has to stay below the definition of Path: statics of one source file are initialised in order,
// and this one reads that string.
const AssetRegistration g_Registration(HelpWnd::Path, BuildHelpWnd);

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// `info` is taken by value because the routine outlives the call that started it; `parent` is a
// reference and must live until the load is done. Instance is tested again after the wait, since
// another Create may have finished in between.
Routine HelpWnd::Create(SceneObject& parent, HelpWndInfo info) {
    if (!Instance) {
        auto request = UIHost::LoadAsync(Path);
        WindowLoader::Waiting waiting(Path);
        co_await request;
        waiting.Arrived();
        std::shared_ptr<const HelpWnd> source = WindowLoader::Source<HelpWnd>(*request, Path);
        if (!source) {
            // An overlay that cannot open counts as closed at once: callers such as the options
            // window stay locked until the close action runs.
            if (info.CloaseAction) info.CloaseAction();
            co_return;
        }
        if (Instance)
            // Opened by another create meanwhile, which gives back its own load's reference.
            UIHost::ReleaseAsset(Path);
        else
            Instance = &ComponentExtension::Duplicate(*source, &parent, false);
    }
    ComponentExtension::SetActive(Instance, true);
    Instance->SetData(std::move(info));
}

void HelpWnd::SetData(HelpWndInfo info) {
    // Copied before `info` is moved into the member below, which would leave it without its
    // action.
    CloseAction = info.CloaseAction;
    DispersionGroup = info.DispersionGroup;
    Info = std::move(info);
    // Emptied first so that a group without a row leaves no pages from the previous fill; MaxPage
    // is then -1 and both arrows stay hidden.
    ShowGuidePics.clear();
    for (const GroupPages& g : Groups) {
        const bool mine = g.Group == DispersionGroup;
        SetShown(this->*g.Part, mine);
        if (mine) ShowGuidePics = this->*g.Pics;
    }
    NowPage = Info.OpenPage;
    DrawPage();
    DrawArrows();
}

// NowPage counts from 0 and is held between the first and last page: with five pages MaxPage is 4,
// so +1 on page 4 gives 5 and is set back to 4.
void HelpWnd::ClickChangePage(int addPage) {
    if (!Info.CanChangePage) {
        CloseWnd();
        return;
    }
    if (MaxPage() == 0) return;
    NowPage += addPage;
    if (NowPage < 0) NowPage = 0;
    if (NowPage > MaxPage()) NowPage = MaxPage();
    DrawPage();
    DrawArrows();
}

void HelpWnd::DrawPage() {
    for (size_t i = 0; i < ShowGuidePics.size(); ++i) SetShown(ShowGuidePics[i], static_cast<int>(i) == NowPage);
    if (!Page) return;
    // Shown counting from 1: the first of five pages reads "1/5". The empty text clears what an
    // earlier fill left in the label.
    Page->setText(Info.ShowPage ? std::to_string(NowPage + 1) + "/" + std::to_string(MaxPage() + 1) : std::string());
}

// The two arrows follow different flags: without CanChangePage the right one is hidden, while the
// left one can still show past the first page, where a tap closes the overlay.
void HelpWnd::DrawArrows() {
    SetShown(LeftArrow, Info.OpenLeftArrow && MaxPage() > 0 && NowPage != 0);
    SetShown(RightArrow, Info.CanChangePage && MaxPage() > 0 && NowPage != MaxPage());
}

void HelpWnd::CloseWnd() {
    if (CloseAction) CloseAction();
    UIHost::ReleaseAsset(Path);
    // Cleared so that the next Create loads a new overlay and does not refill this one.
    if (Instance == this) Instance = nullptr;
    destroy(&sceneObject());
}

// The escape entry runs the same CloseWnd as the button, so both ways out run the close action and
// give the asset back.
void HelpWnd::onEnable() { m_Escape.Push(Kit::Bound(*this, &HelpWnd::CloseWnd)); }

void HelpWnd::onDisable() { m_Escape.Remove(); }
