// What a player who cannot watch the panel closely hears while scanning: a tick at
// each step of the light, a brighter one at a pick, and, spoken, the title of what
// opened, the lit caption and the words that belong to no button (a result, a message).
#include "shell/Scan_Feedback.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <algorithm>
#include <utility>

#include "engine/Animation_Unit.h"
#include "platform/widgets/Scanning_Light.h"
#include "sound/Scan_Ticks.h"

namespace orbivar {

namespace {

// Longer than either tick, so the output is held again only once the tick has sounded.
constexpr int Rehold_Ms = 150;

QString plain(QString text) {
  text.remove(QLatin1Char('&'));
  text = text.trimmed();
  // A box's title may end in a colon for the eye; said, it only stops the voice short.
  while (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text.trimmed();
}

}  // namespace

QString Spoken_Caption(const QAbstractButton& button) {
  const QString own = button.property("Spoken_Caption").toString();
  return plain(own.isEmpty() ? button.text() : own);
}

QString Spoken_Title(const Scanning_Light& light) {
  if (light.buttons().empty() || !light.buttons().front()) return {};
  const QWidget* box = light.buttons().front()->parentWidget();
  if (!box) return {};
  if (const QString own = box->property("Spoken_Title").toString(); !own.isEmpty()) return plain(own);
  if (const auto* group = qobject_cast<const QGroupBox*>(box); group && !plain(group->title()).isEmpty())
    return plain(group->title());
  return plain(box->window()->windowTitle());
}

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
  const std::uint32_t hidden = light ? light->hidden_count() : 0;
  const bool opened = light != shown_light_ || hidden != shown_hidden_;
  const bool moved = opened || lit != shown_lit_;
  shown_light_ = light;
  shown_lit_ = lit;
  shown_hidden_ = hidden;
  const bool after_pick = std::exchange(picked_, false);
  if (!light) return;
  if (!(moved || again)) {
    // The light stays on a button just pressed: the player hears what the press made of its value.
    const QAbstractButton* button = light->lit_button();
    const QString value = button ? button->property("Spoken_Value").toString() : QString();
    if (after_pick && cues.speak && !value.isEmpty()) say(value, cues);
    return;
  }
  if (cues.sound) play(engine, false);
  const QAbstractButton* button = light->lit_button();
  if (!cues.speak || !button) return;
  // A resting light picks nothing: the player hears what a press will do.
  QString words = light->resting() ? QCoreApplication::translate("Cabinet", "Press to wake") : Spoken_Caption(*button);
  // What has just come up is named once, with its first button: one utterance, as the
  // next step cuts off whatever is still being said.
  if (const QString title = opened ? Spoken_Title(*light) : QString(); !title.isEmpty())
    words = title + (title.back().isPunct() ? QStringLiteral(" ") : QStringLiteral(", ")) + words;
  say(words, cues);
}

void Scan_Feedback::announce(const QString& words, Cues cues) {
  if (cues.speak && !words.isEmpty()) say(words, cues);
}

void Scan_Feedback::say(const QString& words, Cues cues) {
  if (!speech_) speech_ = Open_Speech();
  speech_->set_volume(std::clamp(cues.speech_volume_percent, 0, 100) / 100.0);
  speech_->say(words);
}

void Scan_Feedback::picked(TAnimation& engine, Cues cues) {
  if (engine.Sounds_Held_Back != 0) return;
  picked_ = true;
  if (cues.sound) play(engine, true);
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
