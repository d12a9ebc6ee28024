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

Message_Answer Recording_Messages::show_with_check(Message_Kind kind, const std::string& text,
                                                   const std::string& check_caption, bool& checked) {
  check_captions.push_back(check_caption);
  if (!leave_checked.empty()) {
    checked = leave_checked.front();
    leave_checked.erase(leave_checked.begin());
  }
  return show(kind, text);
}

}  // namespace orbivar
