#pragma once
#include <QStringList>
#include <QTextStream>

namespace lp::viewer {

// Prints every listing `copies` times on the default printer. Answers the
// exit status: 0 when all were printed, 1 (with a message on `errors`)
// when there is no default printer or a listing cannot be read.
int printListings(const QStringList& paths, int copies, QTextStream& errors);

}  // namespace lp::viewer
