#pragma once
#include <QMainWindow>
#include <QString>
#include <memory>

class QPlainTextEdit;

namespace lp::viewer {

class FindBar;
class PrintQuestions;

// Shows one listing, read-only in a fixed-pitch font, with Find (Ctrl+F,
// F3 and Shift+F3), Print, Print Preview and Export as PDF.
class ViewerWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit ViewerWindow(QWidget* parent = nullptr);
  ~ViewerWindow() override;

  // Loads the listing; false with a message in `error` when it cannot be read.
  bool loadFile(const QString& path, QString& error);
  QString text() const { return text_; }
  QPlainTextEdit* view() const { return view_; }
  FindBar* findBar() const { return find_; }

  // Prints after the print dialog, or offers a PDF file without a printer.
  void print();
  // "Export as PDF...": the listing written to the PDF file chosen.
  void exportPdf();
  // Questions of printing answered elsewhere (tests); the window's dialogs
  // otherwise.
  void setPrintQuestions(PrintQuestions* questions) { ask_ = questions; }

 private:
  void buildMenus();
  void preview();
  void report(const QString& message);

  QPlainTextEdit* view_;
  FindBar* find_;
  QString text_;
  QString path_;
  PrintQuestions* ask_;
  std::unique_ptr<PrintQuestions> dialogs_;
};

}  // namespace lp::viewer
