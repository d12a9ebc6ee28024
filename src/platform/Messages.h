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
};

// Writes every message to stderr and answers questions with No: used when
// nothing may block (the timed demo, headless runs).
class Stderr_Messages final : public Message_Sink {
 public:
  Message_Answer show(Message_Kind kind, const std::string& text) override;
};

const char* to_string(Message_Kind kind);

}  // namespace orbivar
