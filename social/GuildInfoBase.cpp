/*
 * Shows a guild summary's header from values handed over before the component starts. StartStep
 * checks that they are all there, draws them and sets m_Started, which from then on closes the
 * setters that are allowed only before the start and lets SetName and SetLevel redraw at once. The
 * derived header copies its values from a summary and runs the base step first.
 */
#include "social/GuildInfoBase.h"

#include "core/System/Errors.h"
#include "core/Text/Format.h"
#include "engine/UI/WindowBuilder.h"
#include "social/GuildJoinUnit.h"

using namespace Velmo::Engine;

namespace {

void OnlyBeforeStart(bool started, const char* property) {
    if (started) throw Velmo::InvalidOperationException(std::string(property) + " property only for before Start set.");
}
// Zero stands for "not set" in the level and the member count, while the two names are optionals,
// so an empty name passes.
void Require(bool present, const char* property) {
    if (!present)
        throw Velmo::ArgumentException(std::string(property) + " property required set before Start.", property);
}

}  // namespace

void GuildInfoBase::SetName(std::string name) {
    m_Name = std::move(name);
    // Before the start the value is only stored; StartStep draws it later.
    if (m_Started) UpdateTitleView();
}

void GuildInfoBase::SetLevel(uint8_t level) {
    m_Level = level;
    if (m_Started) UpdateTitleView();
}

void GuildInfoBase::SetMembers(uint16_t members) {
    OnlyBeforeStart(m_Started, "Members");
    m_Members = members;
}

void GuildInfoBase::SetPresidentName(std::string name) {
    OnlyBeforeStart(m_Started, "PresidentName");
    m_PresidentName = std::move(name);
}

void GuildInfoBase::StartStep() {
    Require(m_Name.has_value(), "Name");
    Require(m_Level != 0, "Level");
    Require(m_PresidentName.has_value(), "PresidentName");
    Require(m_Members != 0, "Members");
    UpdateTitleView();
    if (President) President->setText(*m_PresidentName);
    // Set last, so a missing value that throws above leaves the setters open.
    m_Started = true;
}

void GuildInfoBase::UpdateTitleView() {
    if (Title) Title->setText(Velmo::Text::Format("LV {0} {1}", m_Level, m_Name.value_or("")));
    if (MemberCount) MemberCount->setText(GuildJoinUnit::MemberCountText(m_Members));
}

void GuildInfoInApplying::SetData(SummaryPtr data) {
    OnlyBeforeStart(m_Started, "Data");
    m_Data = std::move(data);
    // A null summary leaves earlier copied values in place, but StartStep then refuses to run
    // without data.
    if (!m_Data) return;
    m_Name = Velmo::StrOrEmpty(m_Data->Name);
    m_Level = m_Data->Level;
    m_PresidentName = Velmo::StrOrEmpty(m_Data->PresidentName);
    m_Members = m_Data->MemberCount;
}

void GuildInfoInApplying::StartStep() {
    GuildInfoBase::StartStep();
    if (!m_Data) throw Velmo::ArgumentException("Data property required set before Start.", "Data");
    // Read from the shared summary at the start, unlike the name, level, president and member
    // count, which were copied in SetData.
    if (RecruitDescription) RecruitDescription->setText(Velmo::StrOrEmpty(m_Data->RecruitDescription));
    m_Started = true;
}

namespace {

// Both builders share these paths, so both layouts need the same names for the three header
// labels.
template <class W>
void BuildHeader(WindowBuilder<W>& b) {
    b.label("Title", &W::Title);
    b.label("MemberCount", &W::MemberCount);
    b.label("President", &W::President);
}

}  // namespace

void BuildGuildInfoBase(SceneObject& root) {
    WindowBuilder<GuildInfoBase> b(root);
    BuildHeader(b);
}

void BuildGuildInfoInApplying(SceneObject& root) {
    WindowBuilder<GuildInfoInApplying> b(root);
    BuildHeader(b);
    b.label("RecruitDescription", &GuildInfoInApplying::RecruitDescription).wrap = true;
}
