// Proportional layout: every control keeps its place and size relative to the
// client area, always scaled from the record made once at start-up so that
// repeated resizing never gathers rounding errors.
#include <QFontMetrics>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "shell/Orbivarp.h"
#include "shell/Text_Fields.h"

namespace orbivar {

namespace {

int trunc_scaled(std::int64_t value, double ratio) {
  return static_cast<int>(std::trunc(static_cast<double>(value) * ratio));
}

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
// on a small window, and a longer language's at any size: a size smaller is
// better than a cut word.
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
  double rH = static_cast<double>(height()) / static_cast<double>(design_height);
  double rW = static_cast<double>(width()) / static_cast<double>(design_width);
  const double rF = rH >= rW ? rW : rH;
  // Keeping the cabinet's shape: one ratio both ways, centred between black bars.
  int bar_left = 0, bar_top = 0;
  if (settings_ && settings_->Keep_Aspect(isFullScreen() || Replay_Full_Screen)) {
    rW = rH = rF;
    bar_left = (width() - trunc_scaled(design_width, rF)) / 2;
    bar_top = (height() - trunc_scaled(design_height, rF)) / 2;
  }
  const int lines = Scaling_ListBox->count();
  for (std::size_t c = 0; c < components_.size() && static_cast<int>(c) + 1 < lines; ++c) {
    const std::string line = Scaling_ListBox->item(static_cast<int>(c) + 1)->text().toStdString();
    if (line.size() <= 1) continue;
    auto* control = qobject_cast<QWidget*>(components_[c]);
    if (!control) continue;
    const bool on_face = control->parentWidget() == this;  // inner controls stay relative to their panel
    control->setGeometry(trunc_scaled(Get_Field_As_Integer(line, " ", 1), rW) + (on_face ? bar_left : 0),
                         trunc_scaled(Get_Field_As_Integer(line, " ", 3), rH) + (on_face ? bar_top : 0),
                         trunc_scaled(Get_Field_As_Integer(line, " ", 2), rW),
                         trunc_scaled(Get_Field_As_Integer(line, " ", 4), rH));
    const int points = trunc_scaled(Get_Field_As_Integer(line, " ", 5), rF);
    control->setProperty("Scaled_Font_Size", points);
    // Qt refuses a zero point size; a one-pixel font shows the same nothing.
    QFont font = control->font();
    if (points > 0)
      font.setPointSize(points);
    else
      font.setPixelSize(1);
    // A button never shown (one reached from code only) keeps its design size.
    if (auto* button = qobject_cast<QPushButton*>(control); button != nullptr && (rW < 1.0 || !button->isHidden()))
      shrink_to_fit(font, *button);
    control->setFont(font);
  }
}

namespace {

// The largest size up to `points` at which the caption fits inside even the lit button's thicker edge.
int fitting_points(const QPushButton& button, QFont font, int points) {
  constexpr int lit_edges = 12;
  const int room = button.width() - lit_edges, rows = button.height() - lit_edges / 2;
  font.setPointSize(points);
  while (font.pointSize() > 1 &&
         (QFontMetrics(font).horizontalAdvance(button.text()) > room || QFontMetrics(font).height() > rows))
    font.setPointSize(font.pointSize() - 1);
  return font.pointSize();
}

}  // namespace

// Captions that change with their values are fitted each time, from the size the
// layout gave them, and a panel's buttons share one size: the largest that fits them all.
void TMainForm1::fit_caption(QPushButton* button) const {
  const QVariant scaled = button->property("Scaled_Font_Size");
  int points = scaled.isValid() ? scaled.toInt() : button->property("Design_Font_Size").toInt();
  if (points <= 0) return;
  const QList<QPushButton*> panel = button->parentWidget()
                                        ? button->parentWidget()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)
                                        : QList<QPushButton*>{button};
  for (const QPushButton* b : panel) points = std::min(points, fitting_points(*b, b->font(), points));
  QFont font = button->font();
  font.setPointSize(points);
  if (font != button->font()) button->setFont(font);
}

QRect TMainForm1::design_bounds(const QObject* component) const {
  if (component == this)
    return Scaling_ListBox->count() > 0
               ? QRect(0, 0, Get_Field_As_Integer(Scaling_ListBox->item(0)->text().toStdString(), " ", 1),
                       Get_Field_As_Integer(Scaling_ListBox->item(0)->text().toStdString(), " ", 2))
               : QRect();
  const auto found = std::find(components_.begin(), components_.end(), component);
  const int line = static_cast<int>(found - components_.begin()) + 1;
  if (found == components_.end() || line >= Scaling_ListBox->count()) return QRect();
  const std::string text = Scaling_ListBox->item(line)->text().toStdString();
  return QRect(Get_Field_As_Integer(text, " ", 1), Get_Field_As_Integer(text, " ", 3),
               Get_Field_As_Integer(text, " ", 2), Get_Field_As_Integer(text, " ", 4));
}

// The area the picture fills in the window, and the engine's playfield: the
// same rectangle, or with whole-picture scaling the playfield at its design size.
void TMainForm1::place_playfield(bool artwork) {
  if (artwork) {
    Picture_Area = QRect(QPoint(Button1->x(), Button1->y()),
                         QSize(std::max(0, Button2->x() - Button1->x()), std::max(0, Button2->y() - Button1->y())));
  } else if (settings_->Keep_Aspect(isFullScreen() || Replay_Full_Screen)) {
    const QRect design = design_bounds(this);
    const QSize kept = design.size().scaled(size(), Qt::KeepAspectRatio);
    Picture_Area = QRect(QPoint((width() - kept.width()) / 2, (height() - kept.height()) / 2), kept);
  } else {
    Picture_Area = QRect(1, 1, width(), height());
  }
  QSize composed = Picture_Area.size();
  if (Look.whole_picture) {
    composed = artwork ? QSize(design_bounds(Button2).x() - design_bounds(Button1).x(),
                               design_bounds(Button2).y() - design_bounds(Button1).y())
                       : design_bounds(this).size();
  }
  Playfield_Left_Pixels = static_cast<std::uint16_t>(std::max(0, Picture_Area.x()));
  Playfield_Top_Pixels = static_cast<std::uint16_t>(std::max(0, Picture_Area.y()));
  Playfield_Width_Pixels = static_cast<std::uint16_t>(std::max(0, composed.width()));
  Playfield_Height_Pixels = static_cast<std::uint16_t>(std::max(0, composed.height()));
}

void TMainForm1::FormResize() {
  if (cab_.mode >= Mode_Exiting) return;
  Apply_Layout_Scaling();
  for (QPushButton* button : Switch_Settings_Buttons)
    if (button) fit_caption(button);
  for (QPushButton* button : Switch_More_Buttons)
    if (button) fit_caption(button);
  // Before start-up has made the engine there is nothing to hand the playfield to.
  if (!The_Animation || !settings_) return;
  const bool artwork = settings_->Show_Artwork();
  Look = Picture_Look{settings_->Picture_Scaling() == 1, settings_->Sharp_Pixels(), settings_->CRT_Look()};
  follow_smooth_motion_setting();
  place_playfield(artwork);
  for (QWidget* picture : {static_cast<QWidget*>(Rocket_Saucer_Time_Image), static_cast<QWidget*>(TV_Screen_Image),
                           static_cast<QWidget*>(Attraction_Panel_Image), static_cast<QWidget*>(Start_Button_Image)})
    picture->setVisible(artwork);
  The_Animation->Set_Playfield(Playfield_Top_Pixels, Playfield_Left_Pixels, Playfield_Width_Pixels,
                               Playfield_Height_Pixels);
  // The look changes at once, also while paused, when no new frame comes.
  if (!Playfield->isHidden()) Playfield->show_buffer(&The_Animation->Back_Buffer_Bitmap, Picture_Area, Look);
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
