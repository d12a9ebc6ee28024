// What a player who cannot watch the panel closely hears while scanning: a tick at
// each step of the light, a brighter one at a pick, and the lit caption spoken.
#include "shell/Scan_Feedback.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include "engine/Animation_Unit.h"
#include "platform/widgets/Scanning_Light.h"
#include "sound/Scan_Ticks.h"

namespace orbivar {

namespace {

// Longer than either tick, so the output is held again only once the tick has sounded.
constexpr int Rehold_Ms = 150;

}  // namespace

Scan_Feedback::Scan_Feedback() {
  rehold_.setSingleShot(true);
  rehold_.setInterval(Rehold_Ms);
  QObject::connect(&rehold_, &QTimer::timeout, [this] {
    // Effects still off (paused, the demo): the device may rest again.
    if (held_for_ && held_for_->Sound_Effects_Enabled != 1) held_for_->Sound().hold_output(true);
    held_for_ = nullptr;
  });
}

Scan_Feedback::~Scan_Feedback() = default;

void Scan_Feedback::light_now(TAnimation& engine, const Scanning_Light* light, Cues cues, bool again) {
  // A tick run again (its keys too) was heard the first time; what was heard last stays the light shown.
  if (engine.Sounds_Held_Back != 0) return;
  const int lit = light ? light->lit() : -1;
  const bool moved = light != shown_light_ || lit != shown_lit_;
  shown_light_ = light;
  shown_lit_ = lit;
  if (!light || !(moved || again)) return;
  if (cues.sound) play(engine, false);
  const QAbstractButton* button = light->lit_button();
  if (!cues.speak || !button) return;
  if (!speech_) speech_ = Open_Speech();
  QString caption = button->text();
  caption.remove(QLatin1Char('&'));
  // A resting light picks nothing: the player hears what a press will do.
  speech_->say(light->resting() ? QCoreApplication::translate("Cabinet", "Press to wake") : caption.trimmed());
}

void Scan_Feedback::picked(TAnimation& engine, Cues cues) {
  if (cues.sound && engine.Sounds_Held_Back == 0) play(engine, true);
}

void Scan_Feedback::play(TAnimation& engine, bool pick) {
  Sound_Device& device = engine.Sound();
  if (!voices_made_) {
    voices_made_ = true;
    step_voice_ = device.create_voice(Scan_Step_Tick());
    pick_voice_ = device.create_voice(Scan_Pick_Tick());
  }
  const Sound_Device::Voice voice = pick ? pick_voice_ : step_voice_;
  if (voice == 0) return;
  // The effects are off while paused and in the demo, and their output is held; the
  // ticks are heard all the same, and the output rests again once they have sounded.
  if (engine.Sound_Effects_Enabled != 1) {
    device.hold_output(false);
    held_for_ = &engine;
    rehold_.start();
  }
  device.play_once(voice);
}

void Scan_Feedback::release(TAnimation& engine) {
  rehold_.stop();
  held_for_ = nullptr;
  if (!voices_made_) return;
  for (const Sound_Device::Voice voice : {step_voice_, pick_voice_})
    if (voice != 0) engine.Sound().release_voice(voice);
  step_voice_ = pick_voice_ = 0;
  voices_made_ = false;
}

}  // namespace orbivar
