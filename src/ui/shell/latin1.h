#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace lp::ui {

// Titles, names and page text are 8-bit bytes; Latin-1 keeps every byte
// value through a round trip.
inline QString to_qstring(std::string_view bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string to_bytes(const QString& text) {
  QByteArray latin1 = text.toLatin1();
  return std::string(latin1.constData(), static_cast<std::size_t>(latin1.size()));
}

}  // namespace lp::ui
