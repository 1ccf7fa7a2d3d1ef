/*
 * Supplies what the listings share: the header line, columns padded with blanks, and a file that
 * turns line ends into "\r\n". Callers build their text with plain "\n" and hand it to
 * ListingFile.
 */
#include "listings/listing_text.h"

#include "source/source_format.h"
#include "source/source_writer.h"

namespace lp {

std::string listing_header_line(const std::tm& moment) {
  // tm_mon counts from 0 and tm_year from 1900, so a tm_year of 105 prints as 05.
  return sfmt<"%02d/%02d/%02d     %02d:%02d:%02d  ">(moment.tm_mon + 1, moment.tm_mday,
                                                     (moment.tm_year + 1900) % 100, moment.tm_hour,
                                                     moment.tm_min, moment.tm_sec) +
         std::string(kEditorBanner) + "\n";
}

// Binary mode keeps a Windows runtime from expanding "\n" itself, which would double the "\r" that
// write adds.
ListingFile::ListingFile(const std::string& path)
    : out_(path, std::ios::binary | std::ios::trunc) {}

bool ListingFile::write(const std::string& text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here lets a full disk show in fail() instead of going unnoticed in the destructor.
  out_.flush();
  return !out_.fail();
}

std::string padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

}  // namespace lp
