// Saying the game's words aloud: a small seam over Qt TextToSpeech, so a test hears
// what would be spoken and a machine without a speech engine stays quiet.
#pragma once

#include <QString>
#include <memory>

namespace orbivar {

class Speech {
 public:
  virtual ~Speech() = default;
  // Says the text, cutting off whatever was being said: the light has moved on.
  virtual void say(const QString& text) = 0;
  // How loud from the next word on: 0 silent, 1 the engine's loudest.
  virtual void set_volume(double volume) = 0;
};

// The desktop's speech engine, opened at the first words. With none it says so
// once on stderr and speaks nothing.
std::unique_ptr<Speech> Open_Speech();

}  // namespace orbivar
