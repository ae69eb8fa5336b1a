/*
 * Builds bundle paths from the columns of a story row after checking the names, and decides
 * whether a portrait shows together with its row.
 */
#include "story/DialogExtensions.h"

#include "app/GData.h"
#include "core/Loggers/Logger.h"
#include "core/Text/Format.h"
#include "ui/Items/ItemKit.h"
#include "gamecore/SettingText.h"

using namespace GameCore;

namespace {

const std::string& Str(const Velmo::String& s) { return Velmo::StrOrEmpty(s); }

// Stops at the first name that fails, so a rejected path logs one warning. The pointers need to
// stay valid just for the call.
bool Tokens(std::initializer_list<const std::string*> parts) {
    for (const std::string* part : parts) {
        if (ItemKit::IsNameToken(*part)) continue;
        Velmo::Loggers::Logger::Instance().Warning(
            "Story asset name \"{0}\" is not a plain name; nothing is loaded for it.", *part);
        return false;
    }
    return true;
}

}  // namespace

// Tests for presence alone: BGPath can still come back empty when a name is not a plain token.
bool DialogExtensions::HasBackground(const DialogSetting& dialog) {
    return !Str(dialog.BGFolder).empty() && !Str(dialog.BGPic).empty();
}

std::string DialogExtensions::BGPath(const DialogSetting& dialog) {
    if (!Tokens({&Str(dialog.BGFolder), &Str(dialog.BGPic)})) return {};
    // A BGFolder of "Room" and a BGPic of "Night" give "Room/Night.png" after the bundle root.
    return GData::AssetBundlePath + Velmo::Text::Format("{0}/{1}.png", Str(dialog.BGFolder), Str(dialog.BGPic));
}

std::string DialogExtensions::VoicePath(const DialogSetting& dialog) {
    if (!Tokens({&Str(dialog.VoicePack), &Str(dialog.Voice)})) return {};
    return GData::AssetBundlePath + Velmo::Text::Format("Voice/{0}/{1}.mp3", Str(dialog.VoicePack), Str(dialog.Voice));
}

std::string DialogExtensions::ItemPath(uint32_t itemId) {
    // The number turns into digits alone, so no name check is needed.
    return GData::AssetBundlePath + "DialogItem/" + std::to_string(itemId) + ".png";
}

std::string DialogExtensions::BgmPath(const std::string& name) {
    if (!Tokens({&name})) return {};
    return GData::AssetBundlePath + "BGM/" + name + ".mp3";
}

std::string DialogExtensions::SoundPath(const std::string& name) {
    if (!Tokens({&name})) return {};
    return GData::AssetBundlePath + Velmo::Text::Format("DialogSound/{0}.mp3", name);
}

bool DialogExtensions::IsHeroDebut(const DialogSetting& dialog) {
    if (dialog.HeroDebut != HeroDebut::INSTANT_SHOW || dialog.NameType == NameType::NARRATING_STORY ||
        dialog.HeroPos == HeroPos::NONE || dialog.Li_Ke_Debut == Solution::YES)
        return false;
    // A row without a picture of its own still counts when it lists dialogs that debut with it.
    // That list is read just when HeroPicId is 0.
    return dialog.HeroPicId != 0 || !GameCore::SettingText::ListOrEmpty("dialog_1.xml or dialog_2.xml", [&] {
                                         return dialog.DebutSameTimeDialogIds();
                                     }).empty();
}
