// The headless client's question log: each yes/no question a box asks, and its answer whoever
// gives it (a finger on a button, the back key, the stand-in player's call), so that a run's
// output says why it waited or tried again.
#include "client/QuestionLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/UI/Pointer.h"
#include "tests/engine/LiveTree.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Dialogs/AlertYesNoWnd.h"

namespace Velmo::Testing {
namespace {

// The test drives one real yes/no box through four ways of being answered while a question log is
// alive, and compares the whole captured output each time. A box logs its question when it is
// created and its answer when a button, the back key or a direct call settles it. The log object's
// lifetime decides whether anything is written, so the last part asks again after it has been
// destroyed.
class QuestionLogTest : public KitTest {};

TEST_F(QuestionLogTest, EachQuestionAndItsAnswerIsLogged) {
    LogCapture log;
    const std::string asked = "Question: Manifest: The bundle holds no readable AssetBundleManifest: http://cdn/linux "
                              "(yes: Try again, no: Leave)";
    const std::string about = ": Manifest: The bundle holds no readable AssetBundleManifest: http://cdn/linux";
    const struct {
        const char* name;
        std::function<void(AlertYesNoWnd&)> answer;
        std::string answered;
    } cases[] = {
        {"yes tapped", [](AlertYesNoWnd& box) { Engine::Pointer::tap(ObjectAt(box, "Panel/YesBtn")); },
         "Answered yes (Try again)" + about},
        {"no tapped", [](AlertYesNoWnd& box) { Engine::Pointer::tap(ObjectAt(box, "Panel/NoBtn")); },
         "Answered no (Leave)" + about},
        {"back key", [this](AlertYesNoWnd&) { BackKey(); }, "Answered no (Leave)" + about},
        {"the stand-in player's call", [](AlertYesNoWnd& box) { box.ClickYesBtn(); }, "Answered yes (Try again)" + about},
    };
    {
        // The inner block ends this object's life before the last box is made; moved to the outer
        // scope, it would still be logging there.
        const QuestionLog questions;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            log.Clear();
            int answers = 0;
            // Both callbacks raise the same counter, so a count of 1 shows that one of them ran
            // once; which answer it was is read from the logged line.
            AlertYesNoWnd* box = AlertYesNoWnd::Create(
                "Manifest", "The bundle holds no readable AssetBundleManifest: http://cdn/linux", "Try again", "Leave",
                [&answers] { ++answers; }, [&answers] { ++answers; }, 0.5f);
            ASSERT_TRUE(box);
            EXPECT_EQ(log.Lines(), std::vector<std::string>{asked}) << "asked, not yet answered";
            c.answer(*box);
            m_Clock.frames(1);
            EXPECT_EQ(answers, 1);
            EXPECT_EQ(log.Lines(), (std::vector<std::string>{asked, c.answered}));
        }
    }
    log.Clear();
    // This box has no callbacks, so the answer must also go through with nothing to call.
    AlertYesNoWnd* box = AlertYesNoWnd::Create("Manifest", "again", "Try again", "Leave", nullptr, nullptr, 0.5f);
    ASSERT_TRUE(box);
    box->ClickNoBtn();
    EXPECT_TRUE(log.Lines().empty()) << "nothing is logged once the log has ended";
}

}  // namespace
}  // namespace Velmo::Testing
