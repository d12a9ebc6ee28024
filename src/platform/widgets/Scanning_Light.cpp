// The light a switch player works a window with: it steps over the window's
// buttons at the player's pace, a press picks the lit one, and it rests after a few rounds.
#include "platform/widgets/Scanning_Light.h"

#include <QAbstractButton>
#include <QStyle>
#include <algorithm>

namespace orbivar {

void Scanning_Light::set_buttons(std::vector<QAbstractButton*> buttons) {
  buttons_ = std::move(buttons);
  lit_ = -1;
  light(0);
}

void Scanning_Light::restart(std::uint32_t now) {
  light(0);
  rounds_done_ = 0;
  resting_ = false;
  last_move_ = now;
}

void Scanning_Light::step(std::uint32_t now, int step_ms, int rounds) {
  if (resting_ || step_ms <= 0 || buttons_.size() < 2) return;
  if (now - last_move_ < static_cast<std::uint32_t>(step_ms)) return;
  last_move_ = now;
  const int count = static_cast<int>(buttons_.size());
  if (lit_ + 1 >= count) ++rounds_done_;
  light((lit_ + 1) % count);
  // A player who has looked away comes back to the first button, not to whatever the light had reached.
  if (rounds > 0 && rounds_done_ >= rounds) resting_ = true;
}

void Scanning_Light::press(std::uint32_t now) {
  if (resting_) {
    restart(now);
    return;
  }
  if (QAbstractButton* button = lit_button()) button->click();
}

void Scanning_Light::move(int by, std::uint32_t now) {
  if (buttons_.empty()) return;
  const int count = static_cast<int>(buttons_.size());
  light(((lit_ + by) % count + count) % count);
  rounds_done_ = 0;
  resting_ = false;
  last_move_ = now;
}

void Scanning_Light::set_state(const State& state) {
  lit_ = std::clamp(state.lit, 0, std::max(0, static_cast<int>(buttons_.size()) - 1));
  rounds_done_ = state.rounds_done;
  resting_ = state.resting;
  last_move_ = state.last_move;
}

int Scanning_Light::wait_ms(std::uint32_t now, int step_ms) const {
  if (resting_ || step_ms <= 0 || buttons_.size() < 2) return -1;
  const auto since = now - last_move_;
  return since >= static_cast<std::uint32_t>(step_ms) ? 0 : step_ms - static_cast<int>(since);
}

QAbstractButton* Scanning_Light::lit_button() const {
  return lit_ >= 0 && lit_ < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(lit_)] : nullptr;
}

void Scanning_Light::light(int index) {
  lit_ = std::clamp(index, 0, std::max(0, static_cast<int>(buttons_.size()) - 1));
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    QAbstractButton* button = buttons_[i];
    const bool lit = static_cast<int>(i) == lit_;
    if (button->property("scanned").toBool() == lit) continue;
    button->setProperty("scanned", lit);
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
  }
}

QString Scanning_Light::Lit_Style() {
  // Marquee yellow with a dark edge: the cabinet's own highlight, readable on a light page.
  return QStringLiteral(
      "QPushButton[scanned=\"true\"], QToolButton[scanned=\"true\"] { color: #000000; background: #ffd200;"
      " border: 4px solid #1a1a24; border-radius: 6px; font-weight: bold; }");
}

}  // namespace orbivar
