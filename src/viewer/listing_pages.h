#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace lp::viewer {

// The narrowest line a printed page is laid out for: a listing's 80
// columns always fit, wider lines shrink the type.
inline constexpr int kPageColumns = 80;

// The lines of a listing, page by page: each form feed starts a new page,
// and a section longer than `linesPerPage` goes on over as many pages as
// it needs. Tabs are expanded to stops of eight columns.
QList<QStringList> listingPages(const QString& text, int linesPerPage);

// The columns a page must hold: the longest line, at least kPageColumns.
int listingColumns(const QString& text);

// The lines of the longest section: the page length that keeps every
// section on one page.
int listingLongestPage(const QString& text);

}  // namespace lp::viewer
