// The light a switch player works a window with: it steps over the window's
// buttons at the player's pace, a press picks the lit one, and it rests after a few rounds.
#include "platform/widgets/Scanning_Light.h"

#include <QPushButton>

#include <QAbstractButton>
#include <QEvent>
#include <QStyle>
#include <algorithm>

#include "platform/widgets/Accessible_Tree.h"

namespace orbivar {

namespace {

class Hide_Watch final : public QObject {
 public:
  Hide_Watch(QAbstractButton*& told, std::uint32_t& hidden) : told_(told), hidden_(hidden) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Hide) return false;
    if (watched == told_) told_ = nullptr;
    ++hidden_;
    return false;
  }

 private:
  QAbstractButton*& told_;
  std::uint32_t& hidden_;
};

}  // namespace

Scanning_Light::Scanning_Light() : hide_watch_(std::make_unique<Hide_Watch>(told_, hidden_)) {}

Scanning_Light::Scanning_Light(std::vector<QAbstractButton*> buttons) : Scanning_Light() {
  set_buttons(std::move(buttons));
}

Scanning_Light::~Scanning_Light() = default;

void Scanning_Light::bind(Scan_Light& value) {
  value.count = value_->count;
  value_ = &value;
  value_->light(value_->lit);
}

void Scanning_Light::set_buttons(std::vector<QAbstractButton*> buttons) {
  for (QAbstractButton* button : buttons_) {
    button->removeEventFilter(hide_watch_.get());
    // A button left out of the next set must not stay lit.
    if (std::find(buttons.begin(), buttons.end(), button) == buttons.end()) set_look(*button, false, false);
  }
  buttons_ = std::move(buttons);
  told_ = nullptr;
  for (QAbstractButton* button : buttons_) button->installEventFilter(hide_watch_.get());
  value_->count = static_cast<std::int32_t>(buttons_.size());
  light(0);
}

void Scanning_Light::restart(std::uint32_t now) {
  value_->restart(now);
  restyle();
}

void Scanning_Light::step(std::uint32_t now, int step_ms, int rounds) {
  if (value_->step(now, step_ms, rounds)) restyle();
}

void Scanning_Light::press(std::uint32_t now) {
  if (!value_->press(now)) {
    restyle();
    return;
  }
  if (QAbstractButton* button = lit_button()) button->click();
}

void Scanning_Light::move(int by, std::uint32_t now) {
  if (buttons_.empty()) return;
  value_->move(by, now);
  restyle();
}

void Scanning_Light::pick_lit() {
  if (QAbstractButton* button = lit_button()) button->click();
}

QAbstractButton* Scanning_Light::lit_button() const {
  const int lit = value_->lit;
  return lit >= 0 && lit < static_cast<int>(buttons_.size()) ? buttons_[static_cast<std::size_t>(lit)] : nullptr;
}

void Scanning_Light::restyle() {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    QAbstractButton* button = buttons_[i];
    const bool lit = static_cast<int>(i) == value_->lit;
    // A resting light looks it: dim, its frame dashed, so a player sees a press only wakes it.
    const bool resting = lit && value_->resting != 0;
    set_look(*button, lit, resting);
  }
  tell_screen_reader();
  if (on_shown) on_shown();
}

void Scanning_Light::set_look(QAbstractButton& button, bool lit, bool resting) {
  if (button.property("scanned").toBool() == lit && button.property("resting").toBool() == resting) return;
  button.setProperty("scanned", lit);
  button.setProperty("resting", resting);
  button.style()->unpolish(&button);
  button.style()->polish(&button);
  button.update();
}

void Scanning_Light::tell_screen_reader() {
  QAbstractButton* lit = lit_button();
  if (lit != told_ && lit != nullptr && Tell_Screen_Reader_Lit(*lit)) told_ = lit;
}

QPushButton* Scanning_Light::Make_Button(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::NoFocus);
  button->setStyleSheet(Lit_Style());
  return button;
}

QString Scanning_Light::Lit_Style() {
  // Marquee yellow with a dark edge: the cabinet's own highlight, readable on a light page.
  return QStringLiteral(
      "QPushButton[scanned=\"true\"], QToolButton[scanned=\"true\"] { color: #000000; background: #ffd200;"
      " border: 4px solid #1a1a24; border-radius: 6px; font-weight: bold; }"
      "QPushButton[resting=\"true\"], QToolButton[resting=\"true\"] { color: #3a3000; background: #c8b878;"
      " border: 4px dashed #1a1a24; }");
}

}  // namespace orbivar
