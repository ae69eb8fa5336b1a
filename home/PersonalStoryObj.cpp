/*
 * Shows one personal story as an entry that can be clicked once its quest record stands at FINISH.
 * SetData works out CanClick, which drives the shade, the button and the title, and which ClickObj
 * tests before it passes the entry to ClickAction.
 */
#include "home/PersonalStoryObj.h"

#include "app/GData.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/QuestSystem/QuestBase/CharacterQuestManagerBase.h"

using namespace Velmo::Engine;
using Text = GameCore::GameSettingContextExtensions;
using GameCore::QuestSystem::QuestBase::CharacterQuestManagerBase;

void PersonalStoryObj::SetData(const GameCore::QuestSystem::QuestSetting* setting,
                               const GameCore::HeroSystem::HeroBookSetting* heroBook) {
    QuestXml = setting;
    if (!setting || !heroBook) return;
    const auto& settings = GData::Settings();
    if (LinkTitle) LinkTitle->setText(Text::Format(settings, 2525, setting->FinishNum));
    auto* quests = dynamic_cast<CharacterQuestManagerBase*>(GData::Find(StoreSlot::QuestManager));
    auto record = quests ? quests->GetQuestData(setting->Id) : nullptr;
    // Without a quest store or a record the entry stays locked: half grey, its button off, and
    // text 2431 in place of the story's name.
    CanClick = record && record->Step() == GameCore::QuestSystem::Protocols::Structure::QuestData::Status::FINISH;
    const Color shade = CanClick ? Color{1.0f, 1.0f, 1.0f, 1.0f} : Color{0.5f, 0.5f, 0.5f, 1.0f};
    if (Background) Background->color = shade;
    if (LinkTitle) LinkTitle->color = shade;
    if (BackgroundButton) BackgroundButton->setEnabled(CanClick);
    if (StoryTitle) StoryTitle->setText(CanClick ? Velmo::StrOrEmpty(setting->Name) : Text::GetString(settings, 2431));
}

void PersonalStoryObj::ClickObj() {
    // An unset ClickAction makes the click do nothing, even on an unlocked entry.
    if (CanClick && ClickAction) ClickAction(*this);
}

void BuildPersonalStoryObj(SceneObject& root) {
    WindowBuilder<PersonalStoryObj> b(root);
    b.image("Background", &PersonalStoryObj::Background);
    b.button("Background", &PersonalStoryObj::ClickObj, &PersonalStoryObj::BackgroundButton);
    b.label("LinkTitle", &PersonalStoryObj::LinkTitle);
    b.label("StoryTitle", &PersonalStoryObj::StoryTitle);
}
