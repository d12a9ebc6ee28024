// Proportional layout: every control keeps its place and size relative to the
// client area, always scaled from the record made once at start-up so that
// repeated resizing never gathers rounding errors.
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QMenu>
#include <cmath>

#include "shell/Orbivarp.h"
#include "shell/Text_Fields.h"

namespace orbivar {

namespace {

int trunc_scaled(std::int64_t value, double ratio) { return static_cast<int>(std::trunc(static_cast<double>(value) * ratio)); }

}  // namespace

void TMainForm1::Record_Design_Layout() {
  if (Scaling_ListBox->count() > 0) return;
  Scaling_ListBox->addItem(QStringLiteral("%1 %2 W/H Mainform1").arg(width()).arg(height()));
  for (QObject* component : components_) {
    auto* control = qobject_cast<QWidget*>(component);
    // The popup menu is a window of its own, not a control of the cabinet's face.
    if (!control || qobject_cast<QMenu*>(component)) {
      Scaling_ListBox->addItem(QStringLiteral("0"));
      continue;
    }
    const QRect r = control->geometry();
    Scaling_ListBox->addItem(QStringLiteral("%1 %2 %3 %4 %5 %6")
                                 .arg(r.left())
                                 .arg(r.width())
                                 .arg(r.top())
                                 .arg(r.height())
                                 .arg(control->font().pointSize())
                                 .arg(control->objectName()));
  }
}

namespace {

// Point sizes are whole numbers and a button's frame does not shrink with the
// window, so the longest captions ("Start 2P Deathmatch") would lose their ends
// on a small window: a size smaller is better than a cut word.
void shrink_to_fit(QFont& font, const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const int room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
  while (font.pointSize() > 1 && QFontMetrics(font).horizontalAdvance(button.text()) > room)
    font.setPointSize(font.pointSize() - 1);
}

}  // namespace

void TMainForm1::Apply_Layout_Scaling() {
  if (Scaling_ListBox->count() == 0) return;
  const std::string head = Scaling_ListBox->item(0)->text().toStdString();
  const auto design_width = Get_Field_As_Integer(head, " ", 1);
  const auto design_height = Get_Field_As_Integer(head, " ", 2);
  if (design_width <= 0 || design_height <= 0) return;
  const double rH = static_cast<double>(height()) / static_cast<double>(design_height);
  const double rW = static_cast<double>(width()) / static_cast<double>(design_width);
  const double rF = rH >= rW ? rW : rH;
  const int lines = Scaling_ListBox->count();
  for (std::size_t c = 0; c < components_.size() && static_cast<int>(c) + 1 < lines; ++c) {
    const std::string line = Scaling_ListBox->item(static_cast<int>(c) + 1)->text().toStdString();
    if (line.size() <= 1) continue;
    auto* control = qobject_cast<QWidget*>(components_[c]);
    if (!control) continue;
    control->setGeometry(trunc_scaled(Get_Field_As_Integer(line, " ", 1), rW),
                         trunc_scaled(Get_Field_As_Integer(line, " ", 3), rH),
                         trunc_scaled(Get_Field_As_Integer(line, " ", 2), rW),
                         trunc_scaled(Get_Field_As_Integer(line, " ", 4), rH));
    const int points = trunc_scaled(Get_Field_As_Integer(line, " ", 5), rF);
    control->setProperty("Scaled_Font_Size", points);
    // Qt refuses a zero point size; a one-pixel font shows the same nothing.
    QFont font = control->font();
    if (points > 0) font.setPointSize(points);
    else font.setPixelSize(1);
    if (auto* button = qobject_cast<QPushButton*>(control); button != nullptr && rW < 1.0)
      shrink_to_fit(font, *button);
    control->setFont(font);
  }
}

void TMainForm1::FormResize() {
  if (game_mode_ >= Mode_Exiting) return;
  Apply_Layout_Scaling();
  // Before start-up has made the engine there is nothing to hand the playfield to.
  if (!The_Animation || !settings_) return;
  const bool artwork = settings_->Show_Artwork();
  if (artwork) {
    Playfield_Top_Pixels = static_cast<std::uint16_t>(Button1->y());
    Playfield_Left_Pixels = static_cast<std::uint16_t>(Button1->x());
    Playfield_Height_Pixels = static_cast<std::uint16_t>(std::max(0, Button2->y() - Button1->y()));
    Playfield_Width_Pixels = static_cast<std::uint16_t>(std::max(0, Button2->x() - Button1->x()));
  } else {
    Playfield_Top_Pixels = 1;
    Playfield_Left_Pixels = 1;
    Playfield_Height_Pixels = static_cast<std::uint16_t>(height());
    Playfield_Width_Pixels = static_cast<std::uint16_t>(width());
  }
  for (QWidget* picture : {static_cast<QWidget*>(Rocket_Saucer_Time_Image), static_cast<QWidget*>(TV_Screen_Image),
                           static_cast<QWidget*>(Attraction_Panel_Image), static_cast<QWidget*>(Start_Button_Image)})
    picture->setVisible(artwork);
  The_Animation->Set_Playfield(Playfield_Top_Pixels, Playfield_Left_Pixels, Playfield_Width_Pixels,
                               Playfield_Height_Pixels);
}

void TMainForm1::Hide_AttractionPanel_StartButton_etc_OptionClick() {
  if (!settings_) return;
  const bool shown = settings_->Show_Artwork();
  Hide_AttractionPanel_StartButton_etc_Option->setChecked(shown);
  settings_->Set_Show_Artwork(!shown);
}

void TMainForm1::Hide_Window_Titlebar_Popup_OptionClick() {
  const bool hide_bar = !Hide_Window_Titlebar_Popup_Option->isChecked();
  Hide_Window_Titlebar_Popup_Option->setChecked(hide_bar);
  // The window keeps its outer bounds, so the client area takes over the frame's room.
  const QRect outer = frameGeometry();
  const bool was_visible = isVisible();
  setWindowFlag(Qt::FramelessWindowHint, hide_bar);
  setGeometry(outer);
  if (was_visible) show();
  services_.pump.process_pending();
  // With the bar back, the frame's size is known only now: give it back its room.
  const QRect framed = frameGeometry();
  const int frame_width = framed.width() - width(), frame_height = framed.height() - height();
  if (!hide_bar && (frame_width > 0 || frame_height > 0)) {
    resize(outer.width() - frame_width, outer.height() - frame_height);
    move(outer.topLeft());
  }
}

void TMainForm1::Set_Hide_Attraction_Panel_Option_Checked(bool checked) {
  Hide_AttractionPanel_StartButton_etc_Option->setChecked(checked);
}

}  // namespace orbivar
