/*
 * Splits a listing into sections at form feeds, then either deals their lines out into pages or
 * measures them. Pages and measurements all go through sectionLines, so the widths and lengths the
 * type is fitted to are those of the lines printed.
 */
#include "viewer/listing_pages.h"

#include <algorithm>

namespace lp::viewer {
namespace {

constexpr int kTabColumns = 8;

QString expandTabs(const QString& line) {
  if (!line.contains(QLatin1Char('\t'))) return line;
  QString out;
  for (QChar c : line) {
    if (c != QLatin1Char('\t')) {
      out += c;
      continue;
    }
    // Fills up to the next stop: after "ab" a tab adds 6 spaces, and at column 8 it adds a full 8.
    out += QString(kTabColumns - out.size() % kTabColumns, QLatin1Char(' '));
  }
  return out;
}

// A section's lines; the line end that closes its last line opens none.
QStringList sectionLines(const QString& section) {
  QStringList lines = section.split(QLatin1Char('\n'));
  // One line end is dropped at most, so "a\n\n" keeps its blank second line, and an empty section
  // keeps its one empty line.
  if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
  for (QString& line : lines) line = expandTabs(line);
  return lines;
}

}  // namespace

QList<QStringList> listingPages(const QString& text, int linesPerPage) {
  // With a step of 0 the loop below would never move on.
  int perPage = std::max(1, linesPerPage);
  QList<QStringList> pages;
  for (const QString& section : text.split(QLatin1Char('\f'))) {
    QStringList lines = sectionLines(section);
    // A section of 130 lines at 60 a page starts pages at 0, 60 and 120, the last with ten lines.
    // An empty section still makes one blank page.
    for (qsizetype first = 0; first == 0 || first < lines.size(); first += perPage) {
      pages.push_back(lines.mid(first, perPage));
    }
  }
  return pages;
}

int listingLongestPage(const QString& text) {
  int longest = 1;
  for (const QString& section : text.split(QLatin1Char('\f'))) {
    longest = std::max(longest, static_cast<int>(sectionLines(section).size()));
  }
  return longest;
}

int listingColumns(const QString& text) {
  int columns = kPageColumns;
  for (const QString& section : text.split(QLatin1Char('\f'))) {
    for (const QString& line : sectionLines(section)) {
      columns = std::max(columns, static_cast<int>(line.size()));
    }
  }
  return columns;
}

}  // namespace lp::viewer
