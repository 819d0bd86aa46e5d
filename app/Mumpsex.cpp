#include "Mumpsex.h"

#include <QLocale>
#include <initializer_list>
#include <string>

#include "Accessible.h"
#include "MainIcon.h"
#include "TApplication.h"
#include "mumpsex/Mumps.h"

TForm1* Form1 = nullptr;

namespace {
// The setters and the justifiers can grow a text: asking for no more than a
// box holds gets a refusal at once instead of a result the box would refuse.
constexpr auto kBoxLimit = static_cast<std::int64_t>(TForm1::BoxLimit);
// A refused result, told in the boxes' terms: their characters are bytes,
// and counts are grouped as the boxes' tool tips group them.
QString Describe(const std::exception& failure) {
  const QLocale english(QLocale::English);
  if (const auto* box = dynamic_cast<const TEdit::OverMaxLength*>(&failure))
    return QStringLiteral("The result is %1 characters long, more than the %2 a box holds.")
        .arg(english.toString(qulonglong{box->Length()}),
             english.toString(qulonglong{box->Limit()}));
  const auto* refusal = dynamic_cast<const Mumps::TooLong*>(&failure);
  if (refusal == nullptr) return {};
  const QString length =
      refusal->Length() == Mumps::TooLong::kBeyond
          ? QStringLiteral("more than ") + english.toString(qulonglong{Mumps::TooLong::kBeyond - 1})
          : english.toString(qulonglong{refusal->Length()});
  return QStringLiteral("A result of %1 characters is longer than the limit of %2.")
      .arg(length, english.toString(qulonglong{refusal->Limit()}));
}
}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent) {
  setupUi(this);
  for (TEdit* box : findChildren<TEdit*>()) box->setMaxLength(static_cast<int>(BoxLimit));
  setWindowIcon(MainIcon());
  // The program's name, which titles its error boxes.
  Application->setApplicationName(QStringLiteral("Mumpsex"));
  Application->SetDescriber(Describe);
  // Every command: what starts it, the boxes its handler reads, the box it
  // writes, and the handler. The one table binds the handlers and tells a
  // screen reader, which goes from a button to its boxes and back, both
  // ways. The preview of the right "$Piece (set)" row starts when its
  // last-piece box changes, and reads the left row's boxes, not its own.
  const struct {
    QWidget* source;
    std::initializer_list<QWidget*> reads;
    QWidget* writes;
    void (TForm1::*handler)(QObject*);
  } commands[] = {
      {Btn1, {Input, Edit1, SpinEdit7}, Output, &TForm1::Btn1Click},
      {BitBtn9, {Input, Edit5, SpinEdit6, SpinEdit8}, Output, &TForm1::BitBtn9Click},
      {BitBtn3, {Input, Edit3}, Output, &TForm1::BitBtn3Click},
      {SpinEdit9, {}, Output, &TForm1::SpinEdit9Change},
      {BitBtn4, {Input, Edit2, SpinEdit1, Output}, Input, &TForm1::BitBtn4Click},
      {BitBtn10, {Input, Edit6, SpinEdit3, SpinEdit9, Output}, Input, &TForm1::BitBtn10Click},
      {BitBtn1, {Input, SpinEdit2}, Output, &TForm1::BitBtn1Click},
      {BitBtn11, {Input, SpinEdit10, SpinEdit11}, Output, &TForm1::BitBtn11Click},
      {BitBtn2, {Input}, Output, &TForm1::BitBtn2Click},
      {BitBtn5, {Input, Edit4}, Output, &TForm1::BitBtn5Click},
      {BitBtn8, {Input, Edit8, Edit10}, Output, &TForm1::BitBtn8Click},
      {BitBtn6, {Input, SpinEdit4}, Output, &TForm1::BitBtn6Click},
      {BitBtn7, {Input, SpinEdit5}, Output, &TForm1::BitBtn7Click},
  };
  // Bound after the layout has set every value, so that no change fires at start.
  for (const auto& command : commands) {
    if (auto* button = qobject_cast<TBitBtn*>(command.source))
      Application->Bind(button, &TBitBtn::clicked, this, command.handler);
    else if (auto* spin = qobject_cast<TSpinEdit*>(command.source))
      Application->Bind(spin, &TSpinEdit::textChanged, this, command.handler);
    for (QWidget* box : command.reads) toolkit::DeclareReads(command.source, box);
    toolkit::DeclareWrites(command.source, command.writes);
  }
}

void TForm1::Btn1Click(QObject*) {
  Output->WriteText(Mumps::GetPiece(Input->Text(), Edit1->Text(), SpinEdit7->Value()));
}

void TForm1::BitBtn9Click(QObject*) {
  Output->WriteText(
      Mumps::GetPieces(Input->Text(), Edit5->Text(), SpinEdit6->Value(), SpinEdit8->Value()));
}

void TForm1::BitBtn3Click(QObject*) {
  Output->WriteText(std::to_string(Mumps::PieceCount(Input->Text(), Edit3->Text())));
}

// Shows the piece chosen by the left "$Piece (set)" row, whatever this box now holds.
void TForm1::SpinEdit9Change(QObject*) {
  Output->WriteText(Mumps::GetPiece(Input->Text(), Edit2->Text(), SpinEdit1->Value()));
}

// The two setters take their value from Output and write the subject text.
void TForm1::BitBtn4Click(QObject*) {
  Input->WriteText(
      Mumps::SetPiece(Input->Text(), Edit2->Text(), SpinEdit1->Value(), Output->Text(), kBoxLimit));
}

void TForm1::BitBtn10Click(QObject*) {
  Input->WriteText(Mumps::SetPieces(Input->Text(), Edit6->Text(), SpinEdit3->Value(),
                                    SpinEdit9->Value(), Output->Text(), kBoxLimit));
}

// One position: the box gives both ends.
void TForm1::BitBtn1Click(QObject*) {
  Output->WriteText(Mumps::Extract(Input->Text(), SpinEdit2->Value(), SpinEdit2->Value()));
}

void TForm1::BitBtn11Click(QObject*) {
  Output->WriteText(Mumps::Extract(Input->Text(), SpinEdit10->Value(), SpinEdit11->Value()));
}

void TForm1::BitBtn2Click(QObject*) {
  Output->WriteText(std::to_string(Input->Text().size()));
}

void TForm1::BitBtn5Click(QObject*) {
  Output->WriteText(std::to_string(Mumps::Find(Input->Text(), Edit4->Text())));
}

void TForm1::BitBtn8Click(QObject*) {
  Output->WriteText(Mumps::Translate(Input->Text(), Edit8->Text(), Edit10->Text()));
}

void TForm1::BitBtn6Click(QObject*) {
  Output->WriteText(Mumps::JustifyL(Input->Text(), SpinEdit4->Value(), kBoxLimit));
}

void TForm1::BitBtn7Click(QObject*) {
  Output->WriteText(Mumps::JustifyR(Input->Text(), SpinEdit5->Value(), kBoxLimit));
}
