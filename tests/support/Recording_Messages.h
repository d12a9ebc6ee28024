// Message boxes for tests: every message is remembered, and questions are
// answered from a queue (No when it runs dry), so nothing ever blocks.
#pragma once

#include <string>
#include <vector>

#include "platform/Messages.h"

namespace orbivar {

class Recording_Messages final : public Message_Sink {
 public:
  struct Entry {
    Message_Kind kind;
    std::string text;
  };
  Message_Answer show(Message_Kind kind, const std::string& text) override;
  // Remembers the box's caption; the player leaves it as `leave_checked` says (untouched when empty).
  Message_Answer show_with_check(Message_Kind kind, const std::string& text, const std::string& check_caption,
                                 bool& checked) override;

  std::vector<Entry> entries;
  std::vector<Message_Answer> answers;
  std::vector<std::string> check_captions;
  std::vector<bool> leave_checked;
};

}  // namespace orbivar
