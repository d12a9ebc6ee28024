// Saying the game's words aloud: a small seam over Qt TextToSpeech, so a test hears
// what would be spoken and a machine without a speech engine stays quiet.
#include "platform/widgets/Speech.h"

#include <cstdio>

#ifdef ORBIVAR_HAVE_SPEECH
#include <QTextToSpeech>
#endif

namespace orbivar {

namespace {

void say_none_once() {
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr,
               "Orbivar Simulator: no speech engine could be opened (none installed, or no sound output); "
               "captions are not spoken\n");
}

#ifdef ORBIVAR_HAVE_SPEECH
class Qt_Speech final : public Speech {
 public:
  void say(const QString& text) override {
    if (!opened_) open();
    if (!engine_ || engine_->state() == QTextToSpeech::Error) {
      say_none_once();
      return;
    }
    if (engine_->volume() != volume_) engine_->setVolume(volume_);
    engine_->stop();
    engine_->say(text);
  }
  void set_volume(double volume) override { volume_ = volume; }

 private:
  // Opening an engine may start a speech service: only a player who asked for speech pays for it.
  void open() {
    opened_ = true;
    if (QTextToSpeech::availableEngines().isEmpty()) return;
    engine_ = std::make_unique<QTextToSpeech>();
  }
  bool opened_ = false;
  double volume_ = 1.0;
  std::unique_ptr<QTextToSpeech> engine_;
};
#else
class Qt_Speech final : public Speech {
 public:
  void say(const QString&) override { say_none_once(); }
  void set_volume(double) override {}
};
#endif

}  // namespace

std::unique_ptr<Speech> Open_Speech() { return std::make_unique<Qt_Speech>(); }

}  // namespace orbivar
