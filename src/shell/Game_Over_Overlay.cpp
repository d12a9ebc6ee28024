// Letters are outlined paths with a glow, heavy and widely spaced like the lamp
// lettering of a cabinet's marquee; sizes follow the playfield so scaling keeps them.
#include "shell/Game_Over_Overlay.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

#include "shell/Orbivarp.h"

namespace orbivar {

Game_Result Result_Of_Game(int mode, int rocket_side, int saucer_side) {
  Game_Result r;
  r.headline = QCoreApplication::translate("Cabinet", "GAME OVER");
  const bool deathmatch = mode == Mode_Deathmatch;
  const QString ours = deathmatch ? QCoreApplication::translate("Cabinet", "PLAYER 1")
                                  : QCoreApplication::translate("Cabinet", "ROCKETS");
  const QString theirs = deathmatch ? QCoreApplication::translate("Cabinet", "PLAYER 2")
                                    : QCoreApplication::translate("Cabinet", "SAUCERS");
  if (rocket_side == saucer_side)
    r.verdict = QCoreApplication::translate("Cabinet", "DRAW");
  else if (deathmatch)
    r.verdict = QCoreApplication::translate("Cabinet", "%1 WINS").arg(rocket_side > saucer_side ? ours : theirs);
  else
    r.verdict = QCoreApplication::translate("Cabinet", "%1 WIN").arg(rocket_side > saucer_side ? ours : theirs);
  r.scores = QString("%1 %2   %3 %4").arg(ours).arg(rocket_side).arg(theirs).arg(saucer_side);
  // Whole sentences, so a language may put the winner and the scores where it says them.
  const char* winner = deathmatch
                           ? (rocket_side > saucer_side ? QT_TRANSLATE_NOOP("Cabinet", "Player 1 wins, %1 to %2")
                                                        : QT_TRANSLATE_NOOP("Cabinet", "Player 2 wins, %1 to %2"))
                           : (rocket_side > saucer_side ? QT_TRANSLATE_NOOP("Cabinet", "The rockets win, %1 to %2")
                                                        : QT_TRANSLATE_NOOP("Cabinet", "The saucers win, %1 to %2"));
  if (rocket_side == saucer_side)
    r.spoken = QCoreApplication::translate("Cabinet", "A draw, %1 all").arg(rocket_side);
  else
    r.spoken = QCoreApplication::translate("Cabinet", winner)
                   .arg(std::max(rocket_side, saucer_side))
                   .arg(std::min(rocket_side, saucer_side));
  return r;
}

Game_Over_Overlay::Game_Over_Overlay(QWidget* parent) : QWidget(parent) {
  setObjectName("Game_Over_Overlay");
  // Clicks pass through to whatever lies under the overlay while it is up.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Without a background fill the playfield stays visible around the letters and through the
  // half-clear band.
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

void Game_Over_Overlay::show_result(const Game_Result& result, const QRect& playfield) {
  result_ = result;
  setGeometry(playfield);
  show();
  raise();
  // A second result at the same size changes no geometry, so the repaint has to be asked for.
  update();
}

void Game_Over_Overlay::draw_line(QPainter& painter, const QString& text, int pixel_size, int centre_y,
                                  const QColor& fill) {
  QFont face("DejaVu Sans");
  face.setStyleHint(QFont::SansSerif);
  face.setWeight(QFont::Black);
  // The floor keeps the size valid on a tiny playfield: at height 60 the scores line would ask for
  // 3 pixels and gets 6.
  face.setPixelSize(std::max(6, pixel_size));
  face.setLetterSpacing(QFont::PercentageSpacing, 115);
  QPainterPath path;
  path.addText(0, 0, face, text);
  // Too wide a line shrinks in both directions, keeping its proportions: at width 400 the limit is
  // 368, so a 460 pixel path is scaled by 0.8.
  if (const double wide = path.boundingRect().width(); wide > width() * 0.92)
    path = QTransform::fromScale(width() * 0.92 / wide, width() * 0.92 / wide).map(path);
  // Measured after the scaling, since centring needs the final box; centre_y is the middle of the
  // letters, not their baseline.
  const QRectF box = path.boundingRect();
  path.translate(width() / 2.0 - box.center().x(), centre_y - box.center().y());
  // The glow: wide soft strokes under the letters, like light bleeding round a lamp.
  for (int w : {9, 5}) {
    QColor glow = fill;
    glow.setAlpha(w == 9 ? 60 : 120);
    painter.strokePath(path, QPen(glow, pixel_size / 40.0 * w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  painter.fillPath(path, fill);
  painter.strokePath(path, QPen(QColor(255, 255, 255, 200), std::max(1.0, pixel_size / 40.0)));
}

void Game_Over_Overlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const int h = height();
  // A dark band keeps the letters readable over the stars and sprites behind it.
  const QRect band(0, h * 26 / 100, width(), h * 50 / 100);
  painter.fillRect(band, QColor(0, 0, 0, 170));
  painter.setPen(QPen(QColor(0, 220, 255), std::max(2, h / 120)));
  painter.drawLine(band.topLeft(), band.topRight());
  painter.drawLine(band.bottomLeft(), band.bottomRight());
  // Heights are percentages of the playfield: at 480 the headline is 72 pixels high, centred at
  // 187, inside a band running from 124 to 364.
  draw_line(painter, result_.headline, h * 15 / 100, h * 39 / 100, QColor(255, 210, 0));
  draw_line(painter, result_.verdict, h * 8 / 100, h * 56 / 100, QColor(0, 230, 255));
  draw_line(painter, result_.scores, h * 5 / 100, h * 68 / 100, QColor(235, 235, 235));
}

}  // namespace orbivar
