#pragma once
#include <QString>
#include <QTextStream>
#include <optional>

class QPrinter;
class QWidget;

namespace lp::viewer {

// What printing asks the user. The windows answer with their dialogs,
// tests from a script.
class PrintQuestions {
 public:
  PrintQuestions() = default;
  PrintQuestions(const PrintQuestions&) = delete;
  PrintQuestions& operator=(const PrintQuestions&) = delete;
  virtual ~PrintQuestions() = default;

  // The print dialog on `printer`, its copies preset; true for Print.
  virtual bool askPrint(QPrinter& printer) = 0;
  // No printer is installed: the PDF file to write instead, or nothing.
  virtual std::optional<QString> askPdfInstead(const QString& suggested) = 0;
};

// QPrintDialog, and a box that offers a PDF file when there is no printer.
class DialogPrintQuestions : public PrintQuestions {
 public:
  explicit DialogPrintQuestions(QWidget* owner) : owner_(owner) {}
  bool askPrint(QPrinter& printer) override;
  std::optional<QString> askPdfInstead(const QString& suggested) override;

 private:
  QWidget* owner_;
};

// The PDF file the export offers for a listing: its name with ".pdf".
QString suggestedPdfName(const QString& listingPath);

// True when the system has a printer to print on.
bool printersInstalled();

// Prints the listing `copies` times after the print dialog, or without a
// printer (`printers` false) writes it as a PDF file when the user wants
// one. Answers the exit status: 0 printed or written, 1 (with a message on
// `errors`) when nothing was.
int printListingText(const QString& text, const QString& name, int copies, bool printers,
                     PrintQuestions& ask, QTextStream& errors);

}  // namespace lp::viewer
