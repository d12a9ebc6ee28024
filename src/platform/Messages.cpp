/*
 * Turns a message's kind into a word and prints both to stderr, answering at once: No to a
 * question, Ok to the rest.
 */
#include "platform/Messages.h"

#include <cstdio>

namespace orbivar {

const char* to_string(Message_Kind kind) {
  switch (kind) {
    case Message_Kind::Error: return "error";
    case Message_Kind::Warning: return "warning";
    case Message_Kind::Information: return "information";
    case Message_Kind::Question: return "question";
  }
  // Reached only by a value outside the enumerators, such as a cast one.
  return "message";
}

Message_Answer Stderr_Messages::show(Message_Kind kind, const std::string& text) {
  std::fprintf(stderr, "Orbivar Simulator (%s): %s\n", to_string(kind), text.c_str());
  return kind == Message_Kind::Question ? Message_Answer::No : Message_Answer::Ok;
}

}  // namespace orbivar
