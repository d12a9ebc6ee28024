// What a player who cannot watch the panel closely hears while scanning: a tick at
// each step of the light, a brighter one at a pick, and, spoken, the title of what
// opened, the lit caption and the words that belong to no button (a result, a message).
#pragma once

#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "platform/widgets/Speech.h"
#include "sound/Sound_Device.h"

class QAbstractButton;

namespace orbivar {

class Scanning_Light;
class TAnimation;

// What is said for a button: its own short words (the "Spoken_Caption" property) where a
// caption is too long to say within a scan step, else the caption itself.
QString Spoken_Caption(const QAbstractButton& button);
// What is said as a light comes up: the "Spoken_Title" of its buttons' box, else the
// box's title, else the window's.
QString Spoken_Title(const Scanning_Light& light);

class Scan_Feedback {
 public:
  struct Cues {
    bool sound = true;
    bool speak = false;
    int speech_volume_percent = 100;
  };

  Scan_Feedback();
  ~Scan_Feedback();
  Scan_Feedback(const Scan_Feedback&) = delete;
  Scan_Feedback& operator=(const Scan_Feedback&) = delete;

  // A test hears the captions here; otherwise the desktop's engine is opened at the first one.
  void use_speech(std::unique_ptr<Speech> speech) { speech_ = std::move(speech); }

  // After a live tick worked the light (null when none is up): when another button is
  // lit, or `again` (a resting light set going), the player hears it.
  void light_now(TAnimation& engine, const Scanning_Light* light, Cues cues, bool again = false);
  void picked(TAnimation& engine, Cues cues);
  // Words that belong to no button, said when captions are spoken.
  void announce(const QString& words, Cues cues);
  // Before the engine and its sound device go.
  void release(TAnimation& engine);

  Sound_Device::Voice step_voice() const { return step_voice_; }
  Sound_Device::Voice pick_voice() const { return pick_voice_; }

 private:
  void play(TAnimation& engine, bool pick);
  void say(const QString& words, Cues cues);

  const Scanning_Light* shown_light_ = nullptr;
  int shown_lit_ = -1;
  std::uint32_t shown_hidden_ = 0;  // the light's hidden count when last heard
  bool picked_ = false;             // a pick since the light was last heard
  Sound_Device::Voice step_voice_ = 0, pick_voice_ = 0;
  bool voices_made_ = false;
  std::unique_ptr<Speech> speech_;
  QTimer rehold_;
  TAnimation* held_for_ = nullptr;  // the engine whose output a tick let go of
};

}  // namespace orbivar
