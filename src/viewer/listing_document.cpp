#include "viewer/listing_document.h"

#include <QFile>
#include <QFontDatabase>
#include <QPrinter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace lp::viewer {

bool readListing(const QString& path, QString& text, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("lpview: cannot open %1: %2").arg(path, file.errorString());
    return false;
  }
  QByteArray bytes = file.readAll();
  bytes.replace("\r\n", "\n");
  text = QString::fromLatin1(bytes);
  return true;
}

bool readListFile(const QString& path, QStringList& paths, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("lpview: cannot open %1: %2").arg(path, file.errorString());
    return false;
  }
  paths.clear();
  for (QByteArray line : file.readAll().split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (!line.trimmed().isEmpty()) paths << QFile::decodeName(line);
  }
  return true;
}

void fillListingDocument(QTextDocument& document, const QString& text) {
  document.clear();
  document.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QTextCursor cursor(&document);
  const QStringList sections = text.split(QLatin1Char('\f'));
  for (qsizetype i = 0; i < sections.size(); ++i) {
    if (i > 0) {
      QTextBlockFormat format;
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      cursor.insertBlock(format);
    }
    cursor.insertText(sections[i]);
  }
}

void printListing(QPrinter& printer, const QString& text) {
  QTextDocument document;
  fillListingDocument(document, text);
  document.print(&printer);
}

}  // namespace lp::viewer
