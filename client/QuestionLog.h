// The headless client's log of yes/no questions: each question a box asks and the answer it is
// given, whoever gives it (the stand-in player, a play script, the back key), beside the alerts
// the stand-in player logs, so that a run's output says why it waited or tried again.
#pragma once

class QuestionLog {
public:
    // Logs from construction to destruction; one at a time.
    QuestionLog();
    ~QuestionLog();
    QuestionLog(const QuestionLog&) = delete;
    QuestionLog& operator=(const QuestionLog&) = delete;
};
