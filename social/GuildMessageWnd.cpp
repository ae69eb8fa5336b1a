/*
 * Fills the message board from the guild store and handles its buttons. UpdateMessage copies the
 * store's messages into AllMessages, sorts them by posting time and filters them into
 * ShowMessages; the recycling list then pulls lines through cellCount and fillCell, which hands
 * each message to GuildMessageUint::SetData. FilterType governs what is read and MessageType what
 * is posted, and neither changes the other. Sending leaves the lists alone, since new messages
 * come back through the store's update event. The builders create the parts, and the order in
 * which they append frames must match the indexes used by ShowTagFrame and ShowTagBtnFrame.
 */
#include "social/GuildMessageWnd.h"

#include <algorithm>
#include <cmath>

#include "app/GData.h"
#include "app/Managers/Character.h"
#include "core/Text/DateTimeFormatter.h"
#include "core/Utilities/GuidExtensions.h"
#include "engine/UI/Outline.h"
#include "engine/UI/WindowBuilder.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "ui/Kit/Caption.h"
#include "ui/Atlases/Atlases.h"

using namespace Velmo::Engine;
using Text = GameCore::GameSettingContextExtensions;
using Kind = GuildMessageWnd::Kind;

namespace {

// Looked up again on each call and null when the slot holds no guild store, so callers check the
// result.
IGuildManager* Store() { return dynamic_cast<IGuildManager*>(GData::Find(StoreSlot::GuildManager)); }

void SetActive(const Ref<SceneObject>& part, bool shown) {
    if (part) part->setActive(shown);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

// Shows frame `index` of `frames` alone; none for a negative index.
void ShowFrame(const std::vector<Ref<SceneObject>>& frames, int index) {
    // The counter is cast to int so that -1 compares as a signed number and matches no frame.
    for (size_t i = 0; i < frames.size(); ++i) SetActive(frames[i], static_cast<int>(i) == index);
}

void SetOutlines(SceneObject& object, Color color) {
    for (auto* outline : object.getComponentsInChildren<Outline>(true)) outline->effectColor = color;
}

}  // namespace

// ---- Line ---------------------------------------------------------------------------------------

void GuildMessageUint::SetData(const MessagePtr& message) {
    if (!message) {
        sceneObject().setActive(false);
        return;
    }
    const std::string text = Velmo::StrOrEmpty(message->Message);
    // Only an information message without a hero uses the system layout; any other needs both its
    // hero row and that hero's book row. Each layout switches the other one off, because the list
    // reuses cells and the previous message may have used the other.
    if (message->MessageType == Kind::Informl && message->DeputyHeroId == 0) {
        SetActive(NormalPart, false);
        SetText(SystemMessage, text);
        SetActive(SystemPart, true);
        sceneObject().setActive(true);
    } else {
        const auto& settings = GData::Settings();
        const auto* hero = settings.Hero ? settings.Hero->Find(message->DeputyHeroId) : nullptr;
        const auto* book = hero && settings.HeroBook ? settings.HeroBook->Find(hero->SubGroupID) : nullptr;
        if (!book) {
            sceneObject().setActive(false);
            return;
        }
        sceneObject().setActive(true);
        if (HeroPic) {
            HeroPic->sceneObject().setActive(static_cast<bool>(HeroAtlas));
            if (HeroAtlas) HeroPic->sprite = HeroAtlas->getSprite(std::to_string(book->Id));
        }
        SetText(Message, text);
        SetActive(SystemPart, false);
        SetActive(NormalPart, true);
    }
    // Exact values: a message of two kinds carries no mark.
    SetActive(General, message->MessageType == Kind::General);
    SetActive(Strategy, message->MessageType == Kind::Strategy);
    SetActive(Inform, message->MessageType == Kind::Informl);
    const std::string poster = Velmo::StrOrEmpty(message->PlayerName);
    SetText(PlayerName, poster);
    // Ownership is judged by comparing names. White is set explicitly because a reused cell may
    // still have the own-name colour.
    if (PlayerName) PlayerName->color = poster == GData::Character().Name() ? OwnNameColor : Color::white();
    // An id that carries no time shows none rather than a date near the calendar's start.
    Velmo::DateTime posted;
    if (!Velmo::Utilities::GuidExtensions::TryGetDateTime(message->MessageId, posted)) {
        SetText(TimeText, "");
        SetText(DateText, "");
        return;
    }
    // Local time is for display only; sorting and requests for older messages use the unconverted
    // ticks from PostedTicks.
    const Velmo::DateTime local = posted.ToLocalTime();
    SetText(TimeText, Velmo::Text::DateTimeFormatter::FormatDateTime(local, "HH:mm"));
    SetText(DateText, Velmo::Text::DateTimeFormatter::FormatDateTime(local, "yy/MM/dd"));
}

// ---- Board --------------------------------------------------------------------------------------

int64_t GuildMessageWnd::PostedTicks(const MessagePtr& message) {
    Velmo::DateTime posted;
    // A result of 0 sorts ahead of dated messages, and as FirstFilterTypeTime it keeps fillCell
    // from asking for older ones.
    if (!message || !Velmo::Utilities::GuidExtensions::TryGetDateTime(message->MessageId, posted)) return 0;
    return posted.Ticks();
}

// The data source must be set before UpdateMessage reloads the list. The board is drawn once from
// what the store already holds, at the bottom, and after that the subscription redraws it until
// onDestroy clears it.
void GuildMessageWnd::start() {
    if (Scroller) Scroller->setDataSource(*this);
    MessageType = Kind::General;
    SetMessageTypeString();
    ShowMessageTypeImage();
    FilterType = Kind::All;
    ShowTagFrame();
    UpdateMessage(1.0f);
    if (IGuildManager* store = Store())
        m_Events.Listen(store->UpdateMessage, *this, &GuildMessageWnd::ProtocolUpdateMessage);
}

// Shows the kind the next post will have on the type button: caption, font size and outline
// colour. Any other value returns before the label is touched, so the old caption stays.
void GuildMessageWnd::SetMessageTypeString() {
    uint32_t name = 0;
    int size = 0;
    Color outline;
    switch (MessageType) {
    case Kind::General: name = GeneralName, size = 22, outline = BlueColor; break;
    case Kind::Strategy: name = StrategyName, size = 22, outline = PinkColor; break;
    case Kind::Informl: name = InformName, size = 17, outline = OrangeColor; break;
    default: return;
    }
    if (!TypeText) return;
    TypeText->setText(Text::GetString(GData::Settings(), name));
    TypeText->fontSize = size;
    SetOutlines(TypeText->sceneObject(), outline);
}

// The sprite names here must be among those BuildGuildMessageWnd lists for TagBtnAtlas.
void GuildMessageWnd::ShowMessageTypeImage() {
    const char* sprite = nullptr;
    switch (MessageType) {
    case Kind::General: sprite = "General_n"; break;
    case Kind::Strategy: sprite = "Strategy_n"; break;
    case Kind::Informl: sprite = "Inform_n"; break;
    default: return;
    }
    if (MessageTypeImage && TagBtnAtlas) MessageTypeImage->sprite = TagBtnAtlas->getSprite(sprite);
}

// The indexes follow the order in which the builder appends the filter buttons, with All at 0. An
// unlisted value leaves -1, which hides every frame.
void GuildMessageWnd::ShowTagFrame() {
    int index = -1;
    switch (FilterType) {
    case Kind::All: index = 0; break;
    case Kind::General: index = 1; break;
    case Kind::Strategy: index = 2; break;
    case Kind::Informl: index = 3; break;
    default: break;
    }
    ShowFrame(TagFrames, index);
}

// There is no All entry among the kinds to post, so General is 0 here but 1 in ShowTagFrame.
void GuildMessageWnd::ShowTagBtnFrame() {
    int index = -1;
    switch (MessageType) {
    case Kind::General: index = 0; break;
    case Kind::Strategy: index = 1; break;
    case Kind::Informl: index = 2; break;
    default: break;
    }
    ShowFrame(TagBtnFrames, index);
}

float GuildMessageWnd::ScrollPosition() const {
    if (!Scroller) return std::nanf("");
    // Room is the distance the list can scroll: content of 1000 in a view of 500 leaves 500, so an
    // offset of 250 gives 0.5. With no room the division would be meaningless, hence not a number.
    const float room = Scroller->contentLength() - Scroller->transform().size().y;
    return room > 0.0f ? Scroller->scrollOffset() / room : std::nanf("");
}

void GuildMessageWnd::UpdateMessage(float scrollPosition) {
    const IGuildManager* store = Store();
    // AllMessages stays unfiltered because SendGetGuildMessage needs the oldest message of any
    // kind, not just of the kind on view.
    AllMessages = store ? store->GetMessages(Kind::All) : std::vector<MessagePtr>{};
    // Messages with equal ticks keep the order in which the store gave them, so they do not swap
    // places between redraws.
    std::stable_sort(AllMessages.begin(), AllMessages.end(),
                     [](const MessagePtr& a, const MessagePtr& b) { return PostedTicks(a) < PostedTicks(b); });
    ShowMessages.clear();
    const bool oneKind = FilterType == Kind::General || FilterType == Kind::Strategy || FilterType == Kind::Informl;
    for (const auto& message : AllMessages)
        if (!oneKind || message->IsSameType(FilterType)) ShowMessages.push_back(message);
    // Taken after sorting and filtering, so the front is the oldest shown line. It is 0 for an
    // empty list or when that line's id carries no time.
    FirstFilterTypeTime = ShowMessages.empty() ? 0 : PostedTicks(ShowMessages.front());
    if (!Scroller) return;
    // Reverses ScrollPosition: 0.5 with a room of 500 becomes an offset of 250. Not a number means
    // the lines fitted before, and the board then goes to the newest line.
    const float position = std::isnan(scrollPosition) ? 1.0f : scrollPosition;
    const float room = std::max(0.0f, Scroller->contentLength() - Scroller->transform().size().y);
    // Placed first, then every cell refilled there: only the lines in view at the new place count.
    m_Placing = true;
    // Moving the list can refill cells on the way. While m_Placing is set, fillCell still draws
    // them but sends no request for older messages.
    Scroller->setScrollOffset(position * room);
    m_Placing = false;
    Scroller->reload();
}

// Pressing the active filter again redraws at the current place, while a different filter starts
// at the bottom. The position has to be read before UpdateMessage replaces the lists.
void GuildMessageWnd::ClickFilterType(Kind type) {
    float position = 1.0f;
    if (type == FilterType)
        position = ScrollPosition();
    else
        FilterType = type;
    ShowTagFrame();
    UpdateMessage(position);
}

void GuildMessageWnd::ClickSelectMessageType() {
    SetActive(SelectType, true);
    ShowTagBtnFrame();
}

// Picking the current kind skips the redraw of the type button but still closes the picker. The
// typed text and the reading filter are left as they are.
void GuildMessageWnd::ClickTabBtn(Kind target) {
    if (target != MessageType) {
        MessageType = target;
        SetMessageTypeString();
        ShowMessageTypeImage();
    }
    ShowTagBtnFrame();
    SetActive(SelectType, false);
}

void GuildMessageWnd::ClickCloseSelectType() { SetActive(SelectType, false); }

void GuildMessageWnd::ClickSendAddMessage() {
    IGuildManager* store = Store();
    // Only a completely empty input is stopped here; text made of spaces is passed to the store.
    if (!InputMessage || InputMessage->text().empty() || !store) return;
    // Drawn when the store reports the update, so a message the server refuses never shows.
    store->SendAddGuildMessage(InputMessage->text(), MessageType);
}

void GuildMessageWnd::ProtocolUpdateMessage() {
    // The position is read while the old lists are still in place and then applied to the new
    // ones, so a reader keeps the same relative place rather than the same line.
    UpdateMessage(ScrollPosition());
    // Every update empties the input, whoever posted.
    if (InputMessage) InputMessage->setText("");
}

void GuildMessageWnd::SendGetGuildMessage() {
    IGuildManager* store = Store();
    const auto guild = store ? store->Data() : nullptr;
    if (AllMessages.empty() || !guild) return;
    // The front is the oldest message held of any kind, so a filtered board also asks from there
    // and not from its own first line.
    const int64_t oldest = PostedTicks(AllMessages.front());
    // A request goes out only while the store's LastMessageTime is earlier than the oldest message
    // held: 300 against 400 asks, 400 against 400 does not.
    if (store->LastMessageTime() >= oldest) return;
    store->SendGetGuildMessage(guild->Id, oldest);
}

void GuildMessageWnd::fillCell(SceneObject& cell, int index) {
    auto* line = cell.getComponent<GuildMessageUint>();
    // A cell without the line component or with a negative index is left untouched, whereas an
    // index past the end passes a null message and so hides the line.
    if (!line || index < 0) return;
    const MessagePtr message =
        static_cast<size_t>(index) < ShowMessages.size() ? ShowMessages[static_cast<size_t>(index)] : nullptr;
    line->SetData(message);
    // The oldest shown line in view: older messages may be waiting on the server.
    if (!m_Placing && message && FirstFilterTypeTime != 0 && PostedTicks(message) == FirstFilterTypeTime)
        SendGetGuildMessage();
}

// ---- Builders -----------------------------------------------------------------------------------

void BuildGuildMessageUint(SceneObject& root) {
    using W = GuildMessageUint;
    WindowBuilder<W> b(root);
    b.window().HeroAtlas = Atlases::HeroPictures("HeroAtlas");
    b.object("NormalPart", &W::NormalPart);
    b.image("NormalPart/HeroPic", &W::HeroPic);
    b.label("NormalPart/Message", &W::Message);
    // The system layout and the kind marks start hidden; SetData switches on the ones a message
    // needs.
    b.object("SystemPart", &W::SystemPart).setActive(false);
    b.label("SystemPart/SystemMessage", &W::SystemMessage);
    // A line's kind mark.
    b.image("General", nullptr, "guild_message_mark_General");
    // The mark's image needs no field of its own. The same path is bound as an object because
    // SetData only switches it on and off.
    b.object("General", &W::General).setActive(false);
    b.image("Strategy", nullptr, "guild_message_mark_Strategy");
    b.object("Strategy", &W::Strategy).setActive(false);
    b.image("Inform", nullptr, "guild_message_mark_Inform");
    b.object("Inform", &W::Inform).setActive(false);
    b.label("PlayerName", &W::PlayerName);
    b.label("TimeText", &W::TimeText);
    b.label("DateText", &W::DateText);
}

void BuildGuildMessageWnd(SceneObject& root) {
    using W = GuildMessageWnd;
    WindowBuilder<W> b(root);
    W& board = b.window();
    board.TagBtnAtlas = Atlases::Named("TagBtnAtlas", {"General_n", "Strategy_n", "Inform_n"});
    b.input("InputMessage", &W::InputMessage);
    b.image("SendBtn", nullptr, "btn_orange_n");
    b.button("SendBtn", &W::ClickSendAddMessage);
    Kit::Caption(b, "SendBtn", W::SendText);
    b.image("TypeBtn", nullptr, "btn_blue_n");
    b.button("TypeBtn", &W::ClickSelectMessageType);
    b.label("TypeBtn/TypeText", &W::TypeText);
    // SetOutlines only recolours outlines that already exist, so the label needs this one for the
    // kind colours to show.
    b.add<Outline>("TypeBtn/TypeText");
    b.image("TypeBtn/MessageTypeImage", &W::MessageTypeImage);
    b.object("SelectType", &W::SelectType).setActive(false);
    b.image("SelectType/CloseBtn", nullptr, "common_btn_close");
    b.button("SelectType/CloseBtn", &W::ClickCloseSelectType);
    struct Choice {
        const char* Name;
        Kind Type;
        uint32_t Caption;
    };
    // A kind or filter button with its caption and the frame that marks the chosen one.
    const auto choice = [&b](const std::string& path) -> Button& {
        // Created without a handler because each caller binds its own, carrying the kind that
        // button stands for.
        Button& button = b.button(path, nullptr);
        b.image(path + "/Frame", nullptr, "guild_message_tag_frame");
        return button;
    };
    // This order sets the indexes of TagBtnFrames, so it must stay in step with ShowTagBtnFrame.
    const Choice kinds[] = {{"General", Kind::General, W::GeneralName},
                            {"Strategy", Kind::Strategy, W::StrategyName},
                            {"Inform", Kind::Informl, W::InformName}};
    for (const auto& [name, kind, caption] : kinds) {
        const std::string path = std::string("SelectType/") + name;
        // The kind is captured by value because the click comes long after this loop has ended.
        choice(path).onClick.bind(board, [kind](W& w) { w.ClickTabBtn(kind); });
        Kit::Caption(b, path, caption);
        b.append(&W::TagBtnFrames, b.part(path + "/Frame"));
    }
    // All comes first, which shifts the other kinds by one; ShowTagFrame counts on this order.
    const Choice filters[] = {{"All", Kind::All, W::AllName},
                              {"General", Kind::General, W::GeneralName},
                              {"Strategy", Kind::Strategy, W::StrategyName},
                              {"Inform", Kind::Informl, W::InformName}};
    for (const auto& [name, kind, caption] : filters) {
        const std::string path = std::string("Tags/") + name;
        choice(path).onClick.bind(board, [kind](W& w) { w.ClickFilterType(kind); });
        Kit::Caption(b, path, caption);
        b.append(&W::TagFrames, b.part(path + "/Frame"));
    }
    RecyclingList& list = b.add<RecyclingList>("Scroller", &W::Scroller);
    list.transform().setSize({900.0f, 500.0f});
    // Cells are 100 high in a view of 500, so at most five whole lines are in view at once.
    list.cellSize = {900.0f, W::CellViewSize};
    // The list makes its cells from this template, which must carry GuildMessageUint because
    // fillCell looks for that component on each cell.
    list.cellTemplate =
        &b.bindTemplate("Templates/GuildMessageUint", BuildGuildMessageUint, &W::LineTemplate).sceneObject();
}
