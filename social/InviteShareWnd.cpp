/*
 * Builds the player's invite link from a format in the environment settings and offers it for
 * copying or sharing. Initialize has to run first, since CopyUrl and ShareToTwitter both use the
 * ShareUrl it stores. The label shows a shortened form only, while the full link is what gets
 * copied or shared. A missing settings row ends the step quietly, and a format that cannot be used
 * gives an empty string.
 */
#include "social/InviteShareWnd.h"

#include <cctype>

#include "app/GData.h"
#include "app/Platform/PlatformNative.h"
#include "app/Platform/PlatformServices.h"
#include "core/Loggers/Logger.h"
#include "core/System/Errors.h"
#include "core/Text/Format.h"
#include "core/Text/Utf16.h"
#include "gamecore/EnvironmentVariableSetting.h"
#include "gamecore/GameSettingContext.h"
#include "team/SupportManager.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/UIHost.h"

namespace {

using GameCore::EnvironmentVariableDefine;

// Null means that the table or the row is missing. A row with an empty value still gives a
// pointer, so callers can tell the two apart.
const std::string* EnvironmentValue(EnvironmentVariableDefine id) {
    const auto& table = GData::Settings().EnvironmentVariable;
    const auto* row = table ? table->Find(id) : nullptr;
    return row ? &Velmo::StrOrEmpty(row->Value) : nullptr;
}

// A format from game data that does not parse leaves the link empty instead of failing the screen.
template <class... Args>
std::string FormatSetting(const std::string& format, const Args&... args) {
    try {
        return Velmo::Text::Format(format, args...);
    } catch (const std::exception& e) {
        Velmo::Loggers::Logger::Instance().Warning("InviteShareWnd: the format '{0}' is unusable: {1}", format, e.what());
        return {};
    }
}

// Percent-encoding of everything but the unreserved characters.
std::string EscapeUrl(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned, so the shift gives an index from 0 to 15 for bytes above
    // 0x7F too. A space becomes %20, and a two-byte UTF-8 letter such as C3 A9 becomes %C3%A9.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(Hex[c >> 4]);
            out.push_back(Hex[c & 0xF]);
        }
    }
    return out;
}

bool IsWebUrl(std::string_view url) {
    const auto starts = [url](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

}  // namespace

std::string InviteShareWnd::LabelText(const std::string& url) {
    if (Velmo::Text::Utf16Length(url) <= LabelLimit) return url;
    // The first LabelLimit - 2 units, whole code points only.
    size_t pos = 0, units = 0;
    while (pos < url.size()) {
        size_t next = pos;
        const char32_t c = Velmo::Text::NextCodePoint(url, next);
        // Code points above 0xFFFF count as two UTF-16 units and are not split. With 28 units
        // taken, such a character would make 30, over the 29 allowed, so the cut comes before it.
        // A link of 40 plain letters keeps its first 29.
        const size_t width = c > 0xFFFF ? 2 : 1;
        if (units + width > LabelLimit - 2) break;
        units += width;
        pos = next;
    }
    return url.substr(0, pos) + "...";
}

void InviteShareWnd::Initialize() {
    const std::string* format = EnvironmentValue(EnvironmentVariableDefine::InvitePageUrl);
    if (!format) return;
    const auto* support = dynamic_cast<const SupportManager*>(GData::Find(StoreSlot::SupportManager));
    // Without a support manager the format is filled with an empty id.
    ShareUrl = FormatSetting(*format, support ? support->InviteId() : std::string());
    if (ShareUrlText) ShareUrlText->setText(LabelText(ShareUrl));
}

void InviteShareWnd::CopyUrl() {
    PlatformNative::Instance().SetClipboard(ShareUrl);
    AlertWnd::Create(CopiedTextId, 0);
}

void InviteShareWnd::ShareToTwitter() {
    const std::string* format = EnvironmentValue(EnvironmentVariableDefine::ShareToTwitterUrl);
    if (!format) return;
    // The link goes in as it stands; only the message is escaped.
    const std::string url = FormatSetting(*format, EscapeUrl(UIHost::GetString(ShareMessageTextId)), ShareUrl);
    // This also catches a format that failed, since FormatSetting then returns an empty string.
    if (!IsWebUrl(url)) {
        Velmo::Loggers::Logger::Instance().Warning(
            "InviteShareWnd: the share address '{0}' is not an http(s) URL; not opened.", url);
        return;
    }
    if (const auto& device = PlatformServices::Current().Device) device->OpenUrl(url);
}

void InviteShareWnd::visitRefs(Velmo::Engine::RefVisitor& v) {
    Component::visitRefs(v);
    v(ShareUrlText);
}
