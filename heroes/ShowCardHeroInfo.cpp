/*
 * Resolves one draw result into the picture, voice and folder paths its reveal needs. The
 * constructor does all the choosing: it looks up the hero's rows, picks either the draw set or the
 * exceed set, then collects the folders to preload. GetLoadResourceInfos hands those paths to a
 * loader, and the picture and clip getters later look the same paths up in the shared cache, so
 * they give null until the load is done. A path that could not be chosen stays empty, which leaves
 * it out of the load list and makes its getter return null.
 */
#include "heroes/ShowCardHeroInfo.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "app/GData.h"
#include "core/Loggers/Logger.h"
#include "core/Text/Format.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/SettingText.h"
#include "heroes/HeroExtensions.h"
#include "heroes/HeroManager.h"
#include "ui/Items/ItemKit.h"

using GameCore::HeroSystem::VoiceSetting;
using GameCore::HeroSystem::VoiceUse;
using Velmo::Loggers::Logger;

namespace {

const std::string& Root() { return GData::AssetBundlePath; }

// A voice row's count as the table writes it; none for text that is not a whole number.
std::optional<int32_t> Count(const Velmo::String& text) {
    // from_chars accepts no leading spaces, so they are trimmed first; trailing ones would fail
    // the end check below.
    std::string_view s = Velmo::StrOrEmpty(text);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: " 3 " gives 3, while "3a", an empty text or a number too
    // large for int32_t gives none.
    if (s.empty() || ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// A skill's effect folder, only for a plain name from the table.
std::string Folder(std::string_view folder, const Velmo::String& name) {
    const std::string& text = Velmo::StrOrEmpty(name);
    // An empty name means no folder and is not logged; AddPreLoad drops the empty path.
    if (text.empty()) return {};
    if (!ItemKit::IsNameToken(text)) {
        Logger::Instance().Warning("ShowCardHeroInfo: {0} '{1}' is not a plain name, no path.", folder, text);
        return {};
    }
    return Root() + std::string(folder) + "/" + text;
}

std::shared_ptr<Velmo::Engine::Sprite> CachedSprite(const std::string& path) {
    LoadResourceManager* cache = GData::LoadResource();
    return cache && !path.empty() ? cache->GetSprite(path) : nullptr;
}

std::shared_ptr<Velmo::Engine::AudioClip> CachedClip(const std::string& path) {
    LoadResourceManager* cache = GData::LoadResource();
    return cache && !path.empty() ? cache->GetAudioClip(path) : nullptr;
}

}  // namespace

// The exceed numbers are copied before any table lookup, so they hold even when the hero has no
// row. Without a hero row every path stays empty and nothing is preloaded; without a book row only
// the draw background and the picture placement are lost.
ShowCardHeroInfo::ShowCardHeroInfo(ResultPtr data) : Data(std::move(data)) {
    if (!Data) return;
    ExceedTimes = Data->NowExceedTimes;
    OldExceedTimes = Data->OldExceedTimes;
    OldExceedAccumlutionTimes = Data->OldExceedAccumulationTimes;
    AddExceedAccumlutionTimes = Data->AddExceedAccumnlationTimes;
    IsExceed = Data->IsExceed();
    IsExceedAccumulationTimeChange = Data->OldExceedAccumulationTimes != Data->NowExceedAccumulationTimes;

    auto& settings = GData::Settings();
    HeroXml = settings.Hero ? settings.Hero->Find(Data->HeroId) : nullptr;
    if (!HeroXml) return;
    HeroBook = settings.HeroBook ? settings.HeroBook->Find(HeroXml->SubGroupID) : nullptr;

    // A new hero takes the draw set even if the exceed values changed too. A result that is
    // neither new nor changed gets no pictures or voice, only the preload folders.
    if (Data->IsNew) {
        if (HeroBook) DrawCardBackgroundPath = HeroExtensions::GetDrawCardBackgroundPath(*HeroBook, HeroXml->Rank);
        HeroBodyPath = HeroExtensions::GetBodyPath(*HeroXml);
        ChooseDrawVoice();
    } else if (IsExceed || IsExceedAccumulationTimeChange) {
        HeroBodyPath = HeroExtensions::GetBodyPath(*HeroXml);
        ChooseExceedVoice();
    }
    // Has to stay behind the HeroXml check, because AddPreLoads dereferences it.
    AddPreLoads();
}

void ShowCardHeroInfo::ChooseDrawVoice() {
    const VoiceSetting* voice = GData::Get<HeroManager>().GetVoice(HeroXml->SubGroupID, VoiceUse::Draw_Card);
    if (!voice) {
        // Without a voice row the face falls back to "01", and the voice path and introduction
        // stay empty.
        DrawCardHeroFacePath = HeroExtensions::GetFacePath(*HeroXml, "01");
        return;
    }
    DrawCardHeroFacePath = HeroExtensions::FacePath(*voice);
    DrawCardHeroVoicePath = HeroExtensions::VoicePath(*voice);
    HeroIntroduce = Velmo::StrOrEmpty(voice->Text);
}

// Picks the row with the lowest count that reaches the present exceed times. With rows 1, 3 and 5
// and a count of 2, row 3 gives both voice and face. With a count of 7 no row matches, so the
// voice of row 1 remains and the face falls back to "01".
void ShowCardHeroInfo::ChooseExceedVoice() {
    // By the count's number, so that "10" comes after "2"; rows without a number take no part.
    std::vector<std::pair<int32_t, const VoiceSetting*>> rows;
    for (const VoiceSetting* row : GData::Get<HeroManager>().GetVoices(HeroXml->SubGroupID, VoiceUse::Exceed))
        if (auto count = Count(row->Parameter2)) rows.emplace_back(*count, row);
    // Stable, so that among rows with equal counts the one GetVoices listed first wins.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [count, row] : rows) {
        // Keeps the first voice path found as the fallback for a count above every row; a matching
        // row overwrites it.
        if (ExceedHeroVoicePath.empty()) ExceedHeroVoicePath = HeroExtensions::VoicePath(*row);
        if (count >= Data->NowExceedTimes) {
            ExceedHeroVoicePath = HeroExtensions::VoicePath(*row);
            ExceedHeroFacePath = HeroExtensions::FacePath(*row);
            break;
        }
    }
    // Also covers a matching row that yields no face path.
    if (ExceedHeroFacePath.empty()) ExceedHeroFacePath = HeroExtensions::GetFacePath(*HeroXml, "01");
}

void ShowCardHeroInfo::AddPreLoad(std::string path) {
    // The search makes a repeated folder keep its first place, for instance when two skills share
    // one effect picture.
    if (path.empty() || std::find(PreLoadPaths.begin(), PreLoadPaths.end(), path) != PreLoadPaths.end()) return;
    PreLoadPaths.push_back(std::move(path));
}

void ShowCardHeroInfo::AddPreLoads() {
    const uint32_t subGroup = HeroXml->SubGroupID;
    AddPreLoad(HeroExtensions::GetSDPath(*HeroXml));
    AddPreLoad(Velmo::Text::Format("{0}HeroSkill/{1}", Root(), subGroup));
    const auto& skills = GData::Settings().Skill;
    // Skill ids without a row in the skill table are skipped, so one unknown id does not stop the
    // remaining folders.
    for (uint32_t id : GameCore::SettingText::ListOrEmpty("hero.xml", [this] { return HeroXml->SkillA(); })) {
        const auto* skill = skills ? skills->Find(id) : nullptr;
        if (!skill) continue;
        AddPreLoad(Folder("Skill", skill->SkillPic));
        AddPreLoad(Folder("RecoverEffect", skill->RecoverPic));
    }
    AddPreLoad(Velmo::Text::Format("{0}Voice/{1}/normal", Root(), subGroup));
    AddPreLoad(Velmo::Text::Format("{0}Voice/{1}/Battle", Root(), subGroup));
}

int32_t ShowCardHeroInfo::TransformItemAmount() const {
    return Data ? static_cast<int32_t>(Data->TransformItems.size()) : 0;
}

// Also null for a negative index or when there is no result.
ShowCardHeroInfo::TransformItemPtr ShowCardHeroInfo::GetTransformItem(int index) const {
    if (!Data || index < 0 || static_cast<size_t>(index) >= Data->TransformItems.size()) return nullptr;
    return Data->TransformItems[static_cast<size_t>(index)];
}

std::string ShowCardHeroInfo::Name() const { return HeroXml ? Velmo::StrOrEmpty(HeroXml->Name) : std::string(); }

std::shared_ptr<Velmo::Engine::Sprite> ShowCardHeroInfo::GetDrawCardBackground() const {
    return CachedSprite(DrawCardBackgroundPath);
}
std::shared_ptr<Velmo::Engine::Sprite> ShowCardHeroInfo::GetHeroBody() const { return CachedSprite(HeroBodyPath); }
std::shared_ptr<Velmo::Engine::Sprite> ShowCardHeroInfo::GetDrawCardHeroFace() const {
    return CachedSprite(DrawCardHeroFacePath);
}
std::shared_ptr<Velmo::Engine::Sprite> ShowCardHeroInfo::GetExceedHeroFace() const {
    return CachedSprite(ExceedHeroFacePath);
}
std::shared_ptr<Velmo::Engine::AudioClip> ShowCardHeroInfo::GetDrawCardHeroVoice() const {
    return CachedClip(DrawCardHeroVoicePath);
}
std::shared_ptr<Velmo::Engine::AudioClip> ShowCardHeroInfo::GetExceedHeroVoice() const {
    return CachedClip(ExceedHeroVoicePath);
}

void ShowCardHeroInfo::SetHeroPicPosition(Velmo::Engine::Image* body, Velmo::Engine::Image* face) const {
    if (HeroBook) HeroExtensions::SetHeroPicPosition(*HeroBook, body, face);
}

std::vector<LoadResourceInfo> ShowCardHeroInfo::GetLoadResourceInfos() const {
    using Type = LoadResourceInfo::ResourceType;
    std::vector<LoadResourceInfo> infos;
    // The pairs hold pointers to the member strings, so a string is copied only when its path is
    // not empty.
    for (auto [type, path] :
         {std::pair{Type::Sprite, &DrawCardBackgroundPath}, std::pair{Type::Sprite, &HeroBodyPath},
          std::pair{Type::Sprite, &DrawCardHeroFacePath}, std::pair{Type::AudioClip, &DrawCardHeroVoicePath},
          std::pair{Type::Sprite, &ExceedHeroFacePath}, std::pair{Type::AudioClip, &ExceedHeroVoicePath}})
        if (!path->empty()) infos.push_back({type, *path});
    // Folders come after the single files and need no empty check, since AddPreLoad lets no empty
    // path in.
    for (const std::string& path : PreLoadPaths) infos.push_back({Type::Preload, path});
    return infos;
}
