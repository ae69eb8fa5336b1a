// The share panel of the invitation screen: the player's invite link, copied to the clipboard or
// passed to a social network's share address.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Assets/AssetRef.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Label.h"

class InviteShareWnd : public Velmo::Engine::Component {
public:
    static constexpr uint32_t ShareMessageTextId = 721;
    static constexpr uint32_t CopiedTextId = 722;
    // The longest link the label shows whole; a longer one shows its start and "...".
    static constexpr size_t LabelLimit = 31;

    Velmo::Engine::AssetRef<Velmo::Engine::Label> ShareUrlText{"InviteShareWnd.ShareUrlText"};
    std::string ShareUrl;

    // The link from the invite page's format and the player's invite id; nothing without the row.
    void Initialize();
    void CopyUrl();
    // Opens the share address only when it is an http(s) URL.
    void ShareToTwitter();

    // The label's form of a link.
    static std::string LabelText(const std::string& url);

    void visitRefs(Velmo::Engine::RefVisitor& v) override;
};
