/*
 * Fills the favorability panel from a HeroLinkInfo and plays the count-up of a gain. SetData is
 * the single way in for the labels and the bonus rows, which the recycling list then asks for
 * through fillCell. StartLevelUpAni works on a private copy of the hero, and the LevelUpAni
 * routine feeds that copy back through SetData after each point. A count-up that runs out or is
 * skipped ends in SkipLevelup, which shows the store's record again. Hiding or destroying the
 * panel goes to EndCountUp instead, so the escape lock is given back on those paths too.
 */
#include "heroes/FavorabilityBuffWnd.h"

#include "app/GData.h"
#include "engine/Rendering/Material.h"
#include "gamecore/ExpSetting.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/WindowBuilder.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "heroes/HeroSkillObj.h"
#include "heroes/SkillInfoWnd.h"
#include "ui/Kit/Blocker.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"

using namespace Velmo::Engine;
using GameCore::HeroSystem::FavorabilityBuffEffect;
using GameCore::HeroSystem::Protocols::Structure::HeroData;

namespace {

// The level is tested before the cast because a negative one would turn into a huge unsigned key:
// -1 becomes 4294967295. Null also stands for "no such level", which ends the count-up loop.
const GameCore::ExpSetting* ExpRow(int32_t level) {
    const auto& table = GData::Settings().Exp;
    return table && level > 0 ? table->Find(static_cast<uint32_t>(level)) : nullptr;
}

}  // namespace

void FavorabilityBuffEntry::SetData(const BuffSetting* row, bool isOpen) {
    FavorabilityBuffXml = row;
    if (!row) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    if (Background) Background->color = isOpen ? Color::white() : BackgroundLockColor;
    // An open row clears the material, since a recycled cell may still carry the gray one from a
    // locked row.
    if (Heart) Heart->material = isOpen ? nullptr : std::make_shared<Material>(GrayShader);
    if (Level) {
        Level->color = isOpen ? Color::white() : LevelLockColor;
        Level->setText(std::to_string(row->FavorabilityLevel));
    }
    if (Comment) Comment->setText(HeroExtensions::GetComment(*row));
}

void FavorabilityBuffEntry::Click() {
    // Only rows that grant a skill react to a tap, because only there is ParameterInt used as a
    // skill id.
    if (!FavorabilityBuffXml || FavorabilityBuffXml->EffectInt != FavorabilityBuffEffect::SKILL_GET) return;
    const auto* skill = FindSkill(static_cast<uint32_t>(FavorabilityBuffXml->ParameterInt));
    if (skill && ShowSkillInfoAction) ShowSkillInfoAction(skill);
}

void FavorabilityBuffWnd::start() {
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (Scroller) Scroller->setDataSource(*this);
    SetData(Info);
}

void FavorabilityBuffWnd::SetData(std::optional<HeroLinkInfo> info) {
    // The argument is taken by value, so start() can pass Info itself without the move emptying
    // its own source.
    Info = std::move(info);
    if (!Info) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    if (Level) Level->setText(std::to_string(Info->Level));
    if (NeedExp) NeedExp->setText(std::to_string(Info->LevelUpNeedExp(GData::Settings())));
    // The rows must be replaced before reload(), as cellCount and fillCell read this vector.
    FavorabilityBuffSettings = Info->GetFavorabilityBuffSettings(&GData::Settings());
    if (Scroller) {
        Scroller->setDataSource(*this);
        Scroller->reload();
    }
}

void FavorabilityBuffWnd::fillCell(SceneObject& cell, int index) {
    auto* entry = cell.getComponent<FavorabilityBuffEntry>();
    if (!entry) return;
    const auto* row =
        index >= 0 && index < cellCount() ? FavorabilityBuffSettings[static_cast<size_t>(index)].get() : nullptr;
    // The callback is set again on each fill, because the cells are copies of a template that
    // knows nothing of this window.
    entry->ShowSkillInfoAction = Kit::Bound(*this, &FavorabilityBuffWnd::ShowSkillInfo);
    entry->SetData(row, row && Info && Info->FavorabilityBuffIsOpen(row->FavorabilityLevel));
}

void FavorabilityBuffWnd::StartLevelUpAni(const HeroPtr& hero, int32_t addExp) {
    if (!hero || IsLevelupAni) return;
    // The count-up raises level and experience point by point, so it needs its own record; the
    // caller's stays as it was.
    NowHero = std::make_shared<HeroData>(*hero);
    if (m_LevelUpRoutine.isRunning()) stopRoutine(m_LevelUpRoutine);
    Routine r = LevelUpAni(addExp);
    m_LevelUpRoutine = startRoutine(std::move(r));
}

Routine FavorabilityBuffWnd::LevelUpAni(int32_t addExp) {
    if (LevelupBackground) LevelupBackground->setActive(true);
    IsLevelupAni = true;
    m_EscapeLock.Hold();
    // The points share the two seconds evenly: a gain of 40 waits 0.05 seconds after each. A gain
    // of zero never uses the step, as the loop does not run.
    const float step = CountUpSeconds / static_cast<float>(addExp);
    const GameCore::ExpSetting* row = ExpRow(NowHero->FavorabilityLevel + 1);
    while (addExp > 0 && row && row->HeroFavorability > 0) {
        --addExp;
        ++NowHero->FavorabilityExp;
        SetData(HeroLinkInfo(&GData::Settings(), NowHero));
        // With a need of 100, the point that lifts 99 to 100 raises the level and restarts at 0.
        // The next row is then looked up, and a missing one ends the loop at the last level.
        if (NowHero->FavorabilityExp >= row->HeroFavorability) {
            ++NowHero->FavorabilityLevel;
            NowHero->FavorabilityExp = 0;
            row = ExpRow(NowHero->FavorabilityLevel + 1);
            SetData(HeroLinkInfo(&GData::Settings(), NowHero));
            if (LevelupHeartShow) LevelupHeartShow();
            if (UpdateFavorabilityLevel) UpdateFavorabilityLevel(NowHero->FavorabilityLevel);
        }
        co_await WaitForSeconds{step};
    }
    // The handle is dropped first; otherwise EndCountUp would find this very routine running and
    // stop it from inside.
    m_LevelUpRoutine = {};
    SkipLevelup();
}

void FavorabilityBuffWnd::EndCountUp() {
    m_EscapeLock.Release();
    if (m_LevelUpRoutine.isRunning()) stopRoutine(m_LevelUpRoutine);
    m_LevelUpRoutine = {};
    IsLevelupAni = false;
    if (LevelupBackground) LevelupBackground->setActive(false);
}

void FavorabilityBuffWnd::SkipLevelup() {
    EndCountUp();
    if (!NowHero) return;
    // If the store no longer has the hero, the counted copy stays on show.
    if (auto fresh = GData::Get<HeroManager>().GetHero(NowHero->UniqueId)) NowHero = fresh;
    SetData(HeroLinkInfo(&GData::Settings(), NowHero));
    if (SkipLevelupAction) SkipLevelupAction();
}

void FavorabilityBuffWnd::ShowSkillInfo(const GameCore::BattleSystem::SkillSetting* skill) {
    // A second tap does nothing while a skill popup is still open.
    if (!skill || SkillInfoWndObj) return;
    SkillInfoWndObj = SkillInfoWnd::Open(sceneObject().parent(), skill);
}

// Hiding stops the count-up's routine; its end must still release the back key.
void FavorabilityBuffWnd::onDisable() {
    if (IsLevelupAni) EndCountUp();
}

void FavorabilityBuffWnd::onDestroy() { EndCountUp(); }

void BuildFavorabilityBuffWnd(SceneObject& root) {
    WindowBuilder<FavorabilityBuffWnd> b(root);
    Kit::Blocker(root);
    b.label("Level", &FavorabilityBuffWnd::Level);
    b.label("NeedExp", &FavorabilityBuffWnd::NeedExp);
    RecyclingList& list = b.add<RecyclingList>("Scroller", &FavorabilityBuffWnd::Scroller);
    list.cellSize = {500.0f, b.window().CellViewSize};
    list.transform().setSize({500.0f, 500.0f});
    SceneObject& cell = b.object("Scroller/FavorabilityBuffEntry");
    {
        WindowBuilder<FavorabilityBuffEntry> c(cell);
        c.image("Background", &FavorabilityBuffEntry::Background, "favorability_entry_bg");
        c.image("Heart", &FavorabilityBuffEntry::Heart);
        c.label("Level", &FavorabilityBuffEntry::Level);
        c.label("Comment", &FavorabilityBuffEntry::Comment);
        c.button("Background", &FavorabilityBuffEntry::Click);
    }
    // The template stays hidden; SetData on the entry activates a cell once it has a row.
    cell.setActive(false);
    list.cellTemplate = &cell;
    // A tap anywhere skips the count-up, which stays in sight through it.
    b.image("LevelupBackground").color = Color::clear();
    b.object("LevelupBackground", &FavorabilityBuffWnd::LevelupBackground).setActive(false);
    b.button("LevelupBackground", &FavorabilityBuffWnd::SkipLevelup);
    root.setActive(false);
}
