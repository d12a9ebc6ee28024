// Error, warning, information and question boxes. The game reports misuse and
// missing files this way, never with exceptions, and carries on afterwards.
#pragma once

#include <string>

namespace orbivar {

enum class Message_Kind { Error, Warning, Information, Question };
enum class Message_Answer { Ok, Yes, No };

class Message_Sink {
 public:
  virtual ~Message_Sink() = default;
  // Questions answer Yes or No; every other kind answers Ok.
  virtual Message_Answer show(Message_Kind kind, const std::string& text) = 0;
  // The same with a box to tick below the text ("Show this message at start-up"):
  // `checked` comes in as the box shows and goes out as the player left it. Where
  // nothing can be ticked (stderr, a recording of the messages) it stays as it came.
  virtual Message_Answer show_with_check(Message_Kind kind, const std::string& text, const std::string& check_caption,
                                         bool& checked) {
    (void)check_caption;
    (void)checked;
    return show(kind, text);
  }
};

// Writes every message to stderr and answers questions with No: used when
// nothing may block (the timed demo, headless runs).
class Stderr_Messages final : public Message_Sink {
 public:
  Message_Answer show(Message_Kind kind, const std::string& text) override;
};

const char* to_string(Message_Kind kind);

}  // namespace orbivar
