// Answers the queued replies in order, so a test scripts a dialogue of questions.
#include "support/Recording_Messages.h"

namespace orbivar {

Message_Answer Recording_Messages::show(Message_Kind kind, const std::string& text) {
  entries.push_back({kind, text});
  if (kind != Message_Kind::Question) return Message_Answer::Ok;
  if (answers.empty()) return Message_Answer::No;
  Message_Answer answer = answers.front();
  answers.erase(answers.begin());
  return answer;
}

}  // namespace orbivar
