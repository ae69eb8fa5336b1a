/*
 * Runs the pause menu of a battle. Open stops the scene's time scale, pauses effects and voices,
 * and fills the stage name, the current wave's drop rows and the party cells from the model. Back
 * undoes the whole pause, while Hide resumes the sounds but leaves the time scale to its caller.
 * The settings popup is copied from a template on first use; its switches write to the preferences
 * and pass changes up through the popup to the menu's callbacks. The build functions at the end
 * create the object tree and the hidden templates that the cells and rows are copied from.
 */
#include "battle/BattleMenu.h"

#include <algorithm>
#include <string>

#include "app/GData.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Screens/MainScreen.h"
#include "app/Sound/SoundManager.h"
#include "ui/Atlases/SpriteWords.h"
#include "core/Text/Format.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "heroes/HeroItemInfo.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Dialogs/AlertYesNoWnd.h"
#include "ui/Extensions/ComponentExtension.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Help/HelpWnd.h"
#include "ui/Items/ItemKit.h"
#include "ui/Items/ItemObj.h"
#include "ui/Kit/Bound.h"
#include "ui/UIHost.h"
#include "ui/Extensions/GUIExtensions.h"
#include "ui/Kit/PictureButton.h"

using namespace Velmo::Engine;
using GameCore::BattleSystem::Protocols::C2M_ExitBattle;
using GameCore::BattleSystem::Protocols::M2C_ExitBattle;
using GameCore::BattleSystem::Protocols::Structure::BattleKind;
using SetInfoOption = SetInfoBox::SetInfoOption;

namespace {

// A tutorial counts as running for as long as a guide window instance exists.
bool TutorialRunning() { return static_cast<bool>(GuideWnd::Instance); }

}  // namespace

// ---- Party cell ------------------------------------------------------------------------------

void MenuHero::SetData(GameCore::BattleSystem::Model::BattleHero* hero) {
    Hero = hero;
    if (!hero) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    if (HeroIcon) {
        HeroIcon->sprite = HeroIconAtlas ? HeroIconAtlas->getSprite(std::to_string(hero->SubGroupId())) : nullptr;
        // Must follow the sprite assignment, because the native size is taken from the sprite now
        // in place.
        HeroIcon->setNativeSize();
    }
    GUIExtensions::SetText(Level.get(), "Lv" + std::to_string(hero->Level()));
    GUIExtensions::SetShown(Retreat.get(), !hero->IsAlive());
}

void MenuHero::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(HeroIcon);
    v(Level);
    v(Retreat);
}

// ---- Drop entry ------------------------------------------------------------------------------

std::string MonsterDropItemInfo::ProbabilityText(int32_t rate) {
    // Integer arithmetic: halves must go to even exactly, which a float of Rate / 10000 misses.
    if (rate >= 100) {
        int32_t whole = rate / 100;
        const int32_t rest = rate % 100;
        // Rounds half to even: 150 gives whole 1 and rest 50, and as 1 is odd it becomes "2%". 250
        // also gives "2%", since 2 is already even, while 251 goes up to "3%".
        if (rest > 50 || (rest == 50 && whole % 2 != 0)) ++whole;
        return std::to_string(whole) + "%";
    }
    // The percent sign in the pattern multiplies by 100, so the value goes in as a fraction: a
    // rate of 25 becomes 0.0025 and prints as "0.25%".
    return Velmo::Text::Format("{0:#0.##%}", static_cast<double>(rate) / 10000.0);
}

void MonsterDropItemInfo::SetData(const GameCore::HeroSystem::MonsterDropItem* drop) {
    // A row can only be found through a non-null drop, so the check on row below also covers the
    // later use of drop->Rate.
    const auto* row = drop ? ItemKit::FindItem(drop->ItemId) : nullptr;
    if (!row) {
        sceneObject().setActive(false);
        return;
    }
    sceneObject().setActive(true);
    // The item cell is copied once and kept, so later calls only refill it. The press handler is
    // therefore attached a single time too.
    if (!Item && ItemObjTemplate) {
        Item = &ComponentExtension::Duplicate(*ItemObjTemplate, ItemParent ? ItemParent.get() : &sceneObject(), false);
        Item->sceneObject().setActive(true);
        Item->LongPressAction = [this](ItemObj* item) { LongPressItem(item); };
    }
    if (Item) Item->SetData(row, 1u);
    GUIExtensions::SetText(Probability.get(), ProbabilityText(drop->Rate));
}

void MonsterDropItemInfo::LongPressItem(ItemObj* item) {
    if (item) HeroItemInfo::Open(item->ItemXml);
}

void MonsterDropItemInfo::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(ItemObjTemplate);
    v(Probability);
    v(ItemParent);
    v(Item);
}

// ---- Drop row --------------------------------------------------------------------------------

void MonsterDropInfo::SetData(const GameCore::HeroSystem::MonsterSetting* row) {
    if (!row) {
        // Unlike the cells and drop entries, which hide when given nothing, a row without a
        // monster removes its whole object, so a caller must not go on using it.
        destroy(&sceneObject());
        return;
    }
    sceneObject().setActive(true);
    if (MonsterIcon) MonsterIcon->sprite = IconAtlas ? IconAtlas->getSprite(std::to_string(row->SubGroupId)) : nullptr;
    // This is a local copy, so the pointers handed to the entries below hold only during this
    // call. The entries read the drop at once and do not store it.
    const auto drops = row->DropItems();
    // Fills a fixed set of three slots. With two drops the third slot gets null and hides itself;
    // a fourth drop would not be shown. Copies made earlier are reused.
    for (std::size_t i = 0; i < DropCount; ++i) {
        if (!DropItems[i] && MonsterDropItemTemplate)
            DropItems[i] = &ComponentExtension::Duplicate(*MonsterDropItemTemplate,
                                                          ItemParent ? ItemParent.get() : &sceneObject(), false);
        if (DropItems[i]) DropItems[i]->SetData(i < drops.size() ? &drops[i] : nullptr);
    }
}

void MonsterDropInfo::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(MonsterIcon);
    v(ItemParent);
    v(MonsterDropItemTemplate);
    for (auto& item : DropItems) v(item);
}

// ---- Settings row ----------------------------------------------------------------------------

uint32_t SetInfoBox::TitleTextId(SetInfoOption option) {
    switch (option) {
    case SetInfoOption::UseSkill: return 263;
    case SetInfoOption::Target: return 261;
    case SetInfoOption::HP: return 262;
    case SetInfoOption::AutoSkill: return 132;
    }
    // Reached only by a value outside the enum. A new option needs its own case here, and also in
    // RowPosition, Read, ClickOnOff and ResetDefault.
    return 0;
}

// The rows are placed by hand, not evenly: the steps between the y values are 143, 67 and 137. The
// popup does no layout of its own, so an option without a case would get the default vector.
Vector3 SetInfoBox::RowPosition(SetInfoOption option) {
    switch (option) {
    case SetInfoOption::UseSkill: return Vector3(0.0f, 187.0f, 0.0f);
    case SetInfoOption::Target: return Vector3(0.0f, 44.0f, 0.0f);
    case SetInfoOption::HP: return Vector3(0.0f, -23.0f, 0.0f);
    case SetInfoOption::AutoSkill: return Vector3(0.0f, -160.0f, 0.0f);
    }
    return Vector3();
}

bool SetInfoBox::Read(SetInfoOption option) {
    switch (option) {
    case SetInfoOption::UseSkill: return PlayerPrefsManager::UseSkill();
    case SetInfoOption::Target: return PlayerPrefsManager::Target();
    case SetInfoOption::HP: return PlayerPrefsManager::HP();
    case SetInfoOption::AutoSkill: return PlayerPrefsManager::OpenAutoSkill();
    }
    return true;
}

// Title, position and stored value all depend on Option, so the creator has to set it before the
// row is first activated.
void SetInfoBox::start() {
    sceneObject().setName(std::to_string(static_cast<int32_t>(Option)));
    GUIExtensions::SetText(Title.get(),
                           GameCore::GameSettingContextExtensions::GetString(GData::Settings(), TitleTextId(Option)));
    transform().setLocalPosition(RowPosition(Option));
    OptionIsOn = Read(Option);
    Draw();
}

void SetInfoBox::Draw() {
    const char* normal = OptionIsOn ? "Skill_Ask_On_n" : "Skill_Ask_Off_n";
    const char* lit = OptionIsOn ? "Skill_Ask_On_h" : "Skill_Ask_Off_h";
    if (Btn) {
        // Without an atlas the lookup gives null and the button loses its pictures, but the ON or
        // OFF text below is still updated.
        auto sprite = [&](const char* name) { return BattleMenuAtlas ? BattleMenuAtlas->getSprite(name) : nullptr; };
        if (Btn->targetGraphic) Btn->targetGraphic->sprite = sprite(normal);
        Btn->spriteState.disabled = sprite(normal);
        Btn->spriteState.highlighted = sprite(lit);
        Btn->spriteState.pressed = sprite(lit);
    }
    if (OnOffText) {
        OnOffText->setText(OptionIsOn ? "ON" : "OFF");
        OnOffText->color = OptionIsOn ? AskOnColor : AskOffColor;
    }
}

void SetInfoBox::ClickOnOff() {
    OptionIsOn = !OptionIsOn;
    // The preference is stored before the callback runs, so a listener that reads it back gets the
    // new value. Only Target and HP have a callback, as the other two switches just store their
    // value.
    switch (Option) {
    case SetInfoOption::UseSkill: PlayerPrefsManager::SetUseSkill(OptionIsOn); break;
    case SetInfoOption::Target:
        PlayerPrefsManager::SetTarget(OptionIsOn);
        if (ShowElementLineAction) ShowElementLineAction();
        break;
    case SetInfoOption::HP:
        PlayerPrefsManager::SetHP(OptionIsOn);
        if (ShowHPAction) ShowHPAction();
        break;
    case SetInfoOption::AutoSkill: PlayerPrefsManager::SetOpenAutoSkill(OptionIsOn); break;
    }
    Draw();
    // Chosen by the state after the flip: switching on plays EnterSound, switching off plays
    // CancelSound.
    const auto& sound = OptionIsOn ? EnterSound : CancelSound;
    if (sound && GData::Sound) GData::Sound->PlaySound(sound, false, 1.0f);
}

void SetInfoBox::ResetDefault() {
    switch (Option) {
    case SetInfoOption::UseSkill: PlayerPrefsManager::UseSkillResetDefault(); break;
    case SetInfoOption::Target: PlayerPrefsManager::TargetResetDefault(); break;
    case SetInfoOption::HP: PlayerPrefsManager::HPResetDefault(); break;
    case SetInfoOption::AutoSkill: PlayerPrefsManager::OpenAutoSkillDefault(); break;
    }
    // The default is read back from the preferences instead of being assumed here. The callbacks
    // are left to SetInfoMenu::Default, which fires them after the last row.
    OptionIsOn = Read(Option);
    Draw();
}

void SetInfoBox::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(Title);
    v(Btn);
    v(OnOffText);
}

// ---- Settings menu ---------------------------------------------------------------------------

void SetInfoMenu::start() {
    if (!SetInfoBoxTemplate) return;
    // Casts 0 to 3 straight to the enum, so OptionCount and the enum values must stay contiguous
    // and in step.
    for (int32_t option = 0; option < SetInfoBox::OptionCount; ++option) {
        SetInfoBox& row = ComponentExtension::Duplicate(*SetInfoBoxTemplate, &sceneObject(), false);
        row.Option = static_cast<SetInfoOption>(option);
        // The row calls through the popup instead of holding a copy of its callback, so a callback
        // set or replaced on the popup later still takes effect.
        row.ShowElementLineAction = [this] {
            if (ShowElementLineAction) ShowElementLineAction();
        };
        row.ShowHPAction = [this] {
            if (ShowHPAction) ShowHPAction();
        };
        // Activated last, once the option and both callbacks are in place, because the row's start
        // reads the option.
        row.sceneObject().setActive(true);
        SetInfoBoxs.emplace_back(&row);
    }
}

void SetInfoMenu::Default() {
    for (auto& row : SetInfoBoxs)
        if (row) row->ResetDefault();
    // Fired once after the loop, when all the preferences are reset, so listeners see the final
    // state and not one redraw per row.
    if (ShowElementLineAction) ShowElementLineAction();
    if (ShowHPAction) ShowHPAction();
}

void SetInfoMenu::Close() { sceneObject().setActive(false); }

void SetInfoMenu::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(SetInfoBoxTemplate);
    for (auto& row : SetInfoBoxs) v(row);
}

// ---- Battle menu -----------------------------------------------------------------------------

void BattleMenu::start() {
    m_Started = true;
    if (MenuHeroTemplate && HeroParent) {
        // There are always six cells when the template and parent exist. Missing heroes leave
        // cells hidden, and heroes past the sixth are not shown.
        for (std::size_t i = 0; i < PartyCells; ++i) {
            MenuHero& cell = ComponentExtension::Duplicate(*MenuHeroTemplate, HeroParent.get(), false);
            cell.sceneObject().setActive(true);
            MenuHeros.emplace_back(&cell);
        }
        // Open ran before the first frame: draw the party now.
        for (std::size_t i = 0; i < MenuHeros.size(); ++i)
            MenuHeros[i]->SetData(i < AllHeros.size() ? AllHeros[i] : nullptr);
    }
    const bool tutorial = TutorialRunning();
    // During a tutorial the retreat button is hidden, so the settings button moves from x -167 to
    // the centre.
    if (SetBtn) SetBtn->transform().setLocalPosition(Vector3(tutorial ? 0.0f : -167.0f, -212.0f, 0.0f));
    GUIExtensions::SetShown(RetreatBtn.get(), !tutorial);
    // Open sets Model before it activates the menu, so this hides only a menu that became active
    // without being opened.
    if (!Model) sceneObject().setActive(false);
}

void BattleMenu::Open(BattleModel* model) {
    if (!model) {
        Back();
        return;
    }
    Model = model;
    // Opening an open menu just refreshes its contents. Saving the scale again would store the 0
    // set by the first call, and Back would then leave the battle frozen.
    if (!IsOpen()) {
        if (Scene* s = scene()) {
            OldScale = s->time().timeScale;
            s->setTimeScale(0.0f);
        }
        if (GData::Sound) {
            GData::Sound->Pause(SoundPlayer::SoundType::SOUND);
            GData::Sound->Pause(SoundPlayer::SoundType::VOICE);
        }
    }
    sceneObject().setActive(true);
    PushBackKey();
    GUIExtensions::SetShown(DropItemPart.get(), true);
    GUIExtensions::SetText(StageName.get(), model->StageName());
    GUIExtensions::SetText(DropItemAmount.get(), "X" + std::to_string(model->MonsterDropItemAmount()));

    // The row template sits under "Templates" and not under this parent, so clearing the children
    // leaves it in place. The list is emptied as well, because its entries refer to the destroyed
    // rows.
    if (DropItemParent) SceneObjectExtension::DestroyChildrenObjects(*DropItemParent);
    MobDropInfos.clear();
    // NowWave counts from 1: wave 1 reads index 0, while 0 gives -1 and fails the range check,
    // which leaves the drop list empty.
    const int32_t wave = model->NowWave - 1;
    if (MobDropInfoTemplate && DropItemParent && wave >= 0 && wave < static_cast<int32_t>(model->MonsterWaves.size())) {
        for (const auto& monster : model->MonsterWaves[static_cast<std::size_t>(wave)].Monsters) {
            const auto* row = monster ? monster->MonsterXml : nullptr;
            // Skipped before copying, since SetData with null would destroy a row already held in
            // MobDropInfos. Each remaining monster gets its own row, even when two share the same
            // setting.
            if (!row) continue;
            MonsterDropInfo& info = ComponentExtension::Duplicate(*MobDropInfoTemplate, DropItemParent.get(), false);
            MobDropInfos.emplace_back(&info);
            info.SetData(row);
        }
    }

    AllHeros = model->AllHeros();
    for (std::size_t i = 0; i < MenuHeros.size(); ++i)
        if (MenuHeros[i]) MenuHeros[i]->SetData(i < AllHeros.size() ? AllHeros[i] : nullptr);
    // Guild crusades cover the retreat button with the lock, whose own button calls DontRetreatTip
    // instead of Retreat.
    GUIExtensions::SetShown(RetreatBtnLock.get(), model->Kind() == BattleKind::GUILD_CRUSADE);
}

void BattleMenu::Hide() {
    // The popup is a child with its own active flag. Left on, it would show again together with
    // the menu at the next Open.
    if (SetInfoMenuObj) SetInfoMenuObj->Close();
    m_Escape.Remove();
    // Read before deactivation, which turns IsOpen false. Hiding a closed menu then does not
    // resume sounds that this menu did not pause.
    const bool wasOpen = IsOpen();
    sceneObject().setActive(false);
    if (wasOpen && GData::Sound) {
        GData::Sound->UnPause(SoundPlayer::SoundType::SOUND);
        GData::Sound->UnPause(SoundPlayer::SoundType::VOICE);
    }
}

void BattleMenu::Back() {
    // Has to be read before Hide closes the menu. OldScale is valid only for a menu that was open;
    // on a closed one, restoring it could overwrite the battle's current speed.
    const bool wasOpen = IsOpen();
    Hide();
    if (wasOpen)
        if (Scene* s = scene()) s->setTimeScale(OldScale);
}

void BattleMenu::PushBackKey() {
    // Keeps a single escape entry, so a repeated Open does not stack a second one. Hide removes
    // it.
    if (m_Escape.Pushed()) return;
    m_Escape.Push([this] {
        // Escape steps back one level at a time: the settings popup closes first, and the menu
        // only when no popup is open.
        if (SetInfoMenuObj && SetInfoMenuObj->IsOpen())
            SetInfoMenuObj->Close();
        else
            Back();
    });
}

void BattleMenu::Retreat() {
    if (TutorialRunning() || IsLock) return;
    // Taken until the player declines or the request times out. After a yes it stays held while
    // the exit request is under way, so no second dialog can open.
    IsLock = true;
    AlertYesNoWnd::Create(RetreatTextId, Kit::Bound(*this, &BattleMenu::SendExit),
                          Kit::Bound(*this, [](BattleMenu& menu) { menu.IsLock = false; }), 0.0f);
}

void BattleMenu::SendExit() {
    m_Exit.Send<M2C_ExitBattle>(std::make_shared<C2M_ExitBattle>(),
                                {.Blur = false, .WhenCovered = true, .OnTimeout = Kit::Bound(*this, [](BattleMenu& menu) {
                                                                         // Unlocks before the message appears, so the player
                                                                         // can try to retreat again.
                                                                         menu.IsLock = false;
                                                                         AlertWnd::Create(RetreatTimeoutTextId, 0);
                                                                     })});
}

void BattleMenu::DontRetreatTip() {
    if (IsLock) return;
    IsLock = true;
    // Passed for both of the dialog's callbacks, so the lock is released whichever one runs. It is
    // the same lock Retreat uses, which keeps the two dialogs from overlapping.
    auto unlock = Kit::Bound(*this, [](BattleMenu& menu) { menu.IsLock = false; });
    AlertWnd::Create(DontRetreatTextId, 0, unlock, unlock);
}

void BattleMenu::OpenSetInfoMenu() {
    // Made once and reused. Its callbacks forward to the menu's own and look them up at call time,
    // so they may be assigned after the popup exists.
    if (!SetInfoMenuObj && SetInfoMenuTemplate) {
        SetInfoMenuObj = &ComponentExtension::Duplicate(*SetInfoMenuTemplate, &sceneObject(), false);
        SetInfoMenuObj->ShowElementLineAction = [this] {
            if (ShowElementLineAction) ShowElementLineAction();
        };
        SetInfoMenuObj->ShowHPAction = [this] {
            if (ShowHPAction) ShowHPAction();
        };
    }
    // The first activation also runs the popup's start, which creates the rows; later ones only
    // show it again.
    if (SetInfoMenuObj) SetInfoMenuObj->sceneObject().setActive(true);
}

void BattleMenu::OpenHelpWnd() {
    HelpWndInfo info;
    info.DispersionGroup = GameCore::GuideSystem::DispersionGroup::Battle;
    MainScreen::OpenHelpWnd(info);
}

void BattleMenu::visitRefs(RefVisitor& v) {
    Component::visitRefs(v);
    v(MenuHeroTemplate);
    v(MobDropInfoTemplate);
    v(SetInfoMenuTemplate);
    v(DropItemPart);
    v(StageName);
    v(DropItemParent);
    v(DropItemAmount);
    v(HeroParent);
    v(SetBtn);
    v(RetreatBtn);
    v(RetreatBtnLock);
    // The copies made at run time are visited along with the parts bound by the build, so a new
    // list of references has to be added here too.
    for (auto& cell : MenuHeros) v(cell);
    for (auto& row : MobDropInfos) v(row);
    v(SetInfoMenuObj);
}

// ---- Asset -----------------------------------------------------------------------------------

namespace {

void BuildMenuHero(SceneObject& root) {
    WindowBuilder<MenuHero> b(root);
    b.window().HeroIconAtlas = Atlases::HeroIcons("HeroIconAtlas");
    b.image("Icon", &MenuHero::HeroIcon);
    b.label("Level", &MenuHero::Level);
    // The fallen mark starts hidden; SetData shows it for a hero who is not alive.
    b.object("Retreat", &MenuHero::Retreat).setActive(false);
    root.setActive(false);
}

void BuildDropItemInfo(SceneObject& root) {
    WindowBuilder<MonsterDropItemInfo> b(root);
    b.object("Item", &MonsterDropItemInfo::ItemParent);
    b.label("Probability", &MonsterDropItemInfo::Probability);
    // The item cell's build leaves it shown, and its copies rely on that.
    b.bindTemplate("Templates/ItemObj", BuildItemObj, &MonsterDropItemInfo::ItemObjTemplate).sceneObject().setActive(true);
    b.part("Templates").setActive(false);
    root.setActive(false);
}

void BuildDropInfo(SceneObject& root) {
    WindowBuilder<MonsterDropInfo> b(root);
    b.window().IconAtlas = Atlases::MonsterIcons("IconAtlas");
    b.image("Icon", &MonsterDropInfo::MonsterIcon);
    b.object("Items", &MonsterDropInfo::ItemParent);
    b.bindTemplate("Templates/DropItem", BuildDropItemInfo, &MonsterDropInfo::MonsterDropItemTemplate);
    b.part("Templates").setActive(false);
    root.setActive(false);
}

void BuildSetInfoBox(SceneObject& root) {
    WindowBuilder<SetInfoBox> b(root);
    SetInfoBox& row = b.window();
    row.BattleMenuAtlas =
        Atlases::Named("BattleMenuAtlas", {"Skill_Ask_On_n", "Skill_Ask_On_h", "Skill_Ask_Off_n", "Skill_Ask_Off_h"});
    row.EnterSound = std::make_shared<AudioClip>("SettingOn", 0.3f);
    row.CancelSound = std::make_shared<AudioClip>("SettingOff", 0.3f);
    row.AskOnColor = Color(0.4f, 1.0f, 0.4f, 1.0f);
    row.AskOffColor = Color(0.6f, 0.6f, 0.6f, 1.0f);
    b.label("Title", &SetInfoBox::Title);
    // The button's own image shows its on or off picture.
    Button& button = b.button("Btn", &SetInfoBox::ClickOnOff, &SetInfoBox::Btn);
    // Uses the pictures Draw puts into spriteState, so they must change with each switch or the
    // button would fall back to the old state's image when highlighted.
    button.transition = Button::Transition::SpriteSwap;
    // A starting picture only: the row's start reads the preference and draws the real state.
    button.targetGraphic->sprite = row.BattleMenuAtlas->getSprite("Skill_Ask_Off_n");
    b.label("Btn/OnOff", &SetInfoBox::OnOffText);
    root.setActive(false);
}

void BuildSetInfoMenu(SceneObject& root) {
    WindowBuilder<SetInfoMenu> b(root);
    b.button("DefaultBtn", &SetInfoMenu::Default);
    b.button("CloseBtn", &SetInfoMenu::Close);
    b.bindTemplate("Templates/SetInfoBox", BuildSetInfoBox, &SetInfoMenu::SetInfoBoxTemplate);
    // Hides the holder, not just the template in it. Copies are parented to the popup itself and
    // so are not affected.
    b.part("Templates").setActive(false);
    root.setActive(false);
}

}  // namespace

void BuildBattleMenu(SceneObject& root) {
    WindowBuilder<BattleMenu> b(root);
    b.object("Panel/DropItemPart", &BattleMenu::DropItemPart);
    b.label("Panel/StageName", &BattleMenu::StageName);
    b.object("Panel/DropItemPart/Drops", &BattleMenu::DropItemParent);
    b.label("Panel/DropItemPart/Amount", &BattleMenu::DropItemAmount);
    b.object("Panel/Heros", &BattleMenu::HeroParent);
    Kit::PictureButton(b, "Panel/SetBtn", &BattleMenu::OpenSetInfoMenu, "BattleMenu_SetBtn");
    b.part("Panel/SetBtn", &BattleMenu::SetBtn);
    Kit::PictureButton(b, "Panel/RetreatBtn", &BattleMenu::Retreat, "BattleMenu_RetreatBtn");
    b.part("Panel/RetreatBtn", &BattleMenu::RetreatBtn);
    // Nested in the retreat button, so hiding that button in a tutorial hides the lock with it.
    b.button("Panel/RetreatBtn/Lock", &BattleMenu::DontRetreatTip);
    b.part("Panel/RetreatBtn/Lock", &BattleMenu::RetreatBtnLock).setActive(false);
    Kit::PictureButton(b, "Panel/HelpBtn", &BattleMenu::OpenHelpWnd, "common_btn_help");
    Kit::PictureButton(b, "Panel/CloseBtn", &BattleMenu::Back, "common_btn_close");
    b.bindTemplate("Templates/MenuHero", BuildMenuHero, &BattleMenu::MenuHeroTemplate);
    b.bindTemplate("Templates/MonsterDropInfo", BuildDropInfo, &BattleMenu::MobDropInfoTemplate);
    b.bindTemplate("Templates/SetInfoMenu", BuildSetInfoMenu, &BattleMenu::SetInfoMenuTemplate);
    b.part("Templates").setActive(false);
    // Starts inactive so that IsOpen is false at the first Open, which then saves the time scale
    // and pauses the sounds.
    root.setActive(false);
}

// Registers the builder under the menu's path during static initialisation, before main runs.
static const AssetRegistration kBattleMenuAsset(BattleMenu::Path, BuildBattleMenu);
