/*
 * Writes a notice to the shared logger whenever a yes/no box reports to its observer, reading the
 * box's labels at that moment.
 */
#include "client/QuestionLog.h"

#include <optional>
#include <string>

#include "core/Loggers/Logger.h"
#include "ui/Dialogs/AlertYesNoWnd.h"

namespace {

std::string TextOf(const Velmo::Engine::Ref<Velmo::Engine::Label>& label) {
    return label ? label->text() : std::string();
}

}  // namespace

QuestionLog::QuestionLog() {
    AlertYesNoWnd::SetObserver([](const AlertYesNoWnd& box, std::optional<bool> yes) {
        auto& log = Velmo::Loggers::Logger::Instance();
        const std::string title = TextOf(box.TitleText);
        const std::string comment = TextOf(box.CommentText);
        // An empty optional means the box is asking; a held false is the answer no, so presence is
        // tested before the value.
        if (!yes) {
            log.Notice("Question: {0}: {1} (yes: {2}, no: {3})", title, comment, TextOf(box.YesBtnText),
                       TextOf(box.NoBtnText));
            return;
        }
        log.Notice("Answered {0} ({1}): {2}: {3}", *yes ? "yes" : "no", TextOf(*yes ? box.YesBtnText : box.NoBtnText),
                   title, comment);
    });
}

QuestionLog::~QuestionLog() { AlertYesNoWnd::SetObserver(nullptr); }
