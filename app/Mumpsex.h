// The exerciser window: boxes that feed the M string functions and show
// their results. The boxes' texts are its only state.
#ifndef MUMPSEX_MUMPSEX_H
#define MUMPSEX_MUMPSEX_H

#include <cstddef>

#include "TForm.h"
#include "ui_Mumpsex.h"

class TForm1 : public TForm, public Ui::TForm1 {
  Q_OBJECT

 public:
  // The longest text a box holds, in characters: the longest string of the
  // M engines the functions come from.
  static constexpr std::size_t BoxLimit = std::size_t{1} << 20;

  explicit TForm1(QWidget* parent = nullptr);

  // Each handler reads its boxes, calls one function and writes one box.
  void Btn1Click(QObject* Sender);
  void SpinEdit9Change(QObject* Sender);
  void BitBtn4Click(QObject* Sender);
  void BitBtn1Click(QObject* Sender);
  void BitBtn2Click(QObject* Sender);
  void BitBtn3Click(QObject* Sender);
  void BitBtn8Click(QObject* Sender);
  void BitBtn9Click(QObject* Sender);
  void BitBtn10Click(QObject* Sender);
  void BitBtn11Click(QObject* Sender);
  void BitBtn5Click(QObject* Sender);
  void BitBtn6Click(QObject* Sender);
  void BitBtn7Click(QObject* Sender);
};

// The application's main window, once created.
extern TForm1* Form1;

#endif  // MUMPSEX_MUMPSEX_H
