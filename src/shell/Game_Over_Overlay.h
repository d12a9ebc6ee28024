// "GAME OVER" and who won, drawn over the playfield for a moment when a game ends
// by time, so a player who plays with one switch gets to see the result.
#pragma once

#include <QString>
#include <QWidget>

namespace orbivar {

struct Game_Result {
  QString headline;  // "GAME OVER"
  QString verdict;   // "ROCKETS WIN", "PLAYER 2 WINS", "DRAW"
  QString scores;    // "ROCKETS 12   SAUCERS 7"
  QString spoken;    // "Player 1 wins, 12 to 8": the winner's score first, as a person says it
};

// mode: the game mode that just ended (2, 3 or 4).
Game_Result Result_Of_Game(int mode, int rocket_side, int saucer_side);

class Game_Over_Overlay final : public QWidget {
 public:
  explicit Game_Over_Overlay(QWidget* parent);
  void show_result(const Game_Result& result, const QRect& playfield);
  const Game_Result& result() const { return result_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void draw_line(QPainter& painter, const QString& text, int pixel_size, int centre_y, const QColor& fill);

  Game_Result result_;
};

}  // namespace orbivar
