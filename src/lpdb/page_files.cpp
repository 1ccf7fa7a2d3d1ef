/*
 * Builds the names of page files from the settings and a page number, and copies such files so
 * that the target name gets a whole copy or is left alone. A copy is written under a temporary
 * name, synced and renamed over the target, and then the directory is synced. The two wrappers at
 * the end only choose the names; copy_file does the work and shows a box for each failure.
 */
#include "lpdb/page_files.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "lpdb/safe_replace.h"
#include "shell/boxes.h"
#include "shell/input_file.h"
#include "shell/message_numbers.h"
#include "shell/status_word.h"

namespace lp {
namespace {

constexpr std::size_t kCopyBlock = 252;

// The result of fclose is lost here, which suits the input file but not the output.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// Pads to four digits but never cuts: 7 gives page0007 and 12345 gives page12345. The cast undoes
// the sign of a number kept in a 16-bit field, so -25536 gives page40000.
std::string page_base(int number) {
  std::string digits = std::to_string(static_cast<std::uint16_t>(number));
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return "page" + digits;
}

std::string page_source_name(const InitSettings& s, int number) {
  return s.SRCPATH + s.PREFIX + page_base(number) + ".src";
}

std::string page_old_name(const InitSettings& s, int number) {
  return s.SRCPATH + s.PREFIX + page_base(number) + ".old";
}

// Popup names leave out PREFIX, unlike page_old_name.
std::string popup_old_name(const InitSettings& s, int number) {
  return s.SRCPATH + page_base(number) + ".old";
}

std::string page_copy_name(const InitSettings& s, int number) {
  return s.LPDBPATH + page_base(number) + ".cpy";
}

std::string page_checkpoint_name(const InitSettings& s, int number) {
  return s.SRCPATH + s.PREFIX + page_base(number) + ".ckp";
}

std::string page_backup_name(const InitSettings& s, int number) {
  return s.SRCPATH + s.PREFIX + page_base(number) + ".bak";
}

namespace {

// fread returns 0 both at the end and on an error; ferror tells them apart.
bool copy_blocks(std::FILE* in, std::FILE* out) {
  std::array<char, kCopyBlock> block{};
  std::size_t got = 0;
  while ((got = std::fread(block.data(), 1, block.size(), in)) > 0)
    if (std::fwrite(block.data(), 1, got, out) != got) return false;
  return std::ferror(in) == 0;
}

// The whole copy under the temporary name, then on the disk.
bool write_temporary(DiskPort& disk, std::FILE* in, const std::string& temporary) {
  FilePtr out(std::fopen(temporary.c_str(), "wb"));
  if (!out) return false;
  // Access is narrowed to the owner before any content is written; a failure to do so doesn't stop
  // the copy.
  std::error_code ignored;
  std::filesystem::permissions(
      temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
      std::filesystem::perm_options::replace, ignored);
  bool copied = copy_blocks(in, out.get());
  // fclose comes first so that it runs even after a failed copy, and release keeps FilePtr from
  // closing twice. Closing flushes the last buffered bytes, which can fail, and must precede the
  // sync.
  return std::fclose(out.release()) == 0 && copied && disk.sync_file(temporary);
}

}  // namespace

bool copy_file(UiPort& ui, DiskPort& disk, const std::string& from, const std::string& to) {
  std::ifstream checked;
  FilePtr in(open_input_file(from, checked) ? std::fopen(from.c_str(), "rb") : nullptr);
  if (!in) {
    show_error(ui, msg::kErrorOpeningFile, from);
    return false;
  }
  // The copy replaces an older one in one step: a copy cut short never
  // stands under the name.
  std::string temporary = temporary_name_of(to);
  // The rename is reached only once the temporary is whole and synced. On failure the temporary is
  // removed and an older file under the name stays.
  if (!write_temporary(disk, in.get(), temporary) || !disk.rename(temporary, to)) {
    disk.remove(temporary);
    show_error(ui, msg::kErrorOpeningFile, to);
    return false;
  }
  // The result isn't tested: the new file already stands under its name.
  disk.sync_directory(directory_of(to));
  return true;
}

bool copy_to_clipboard_copy(UiPort& ui, DiskPort& disk, const InitSettings& settings, int number) {
  return copy_file(ui, disk, page_source_name(settings, number), page_copy_name(settings, number));
}

// An existing source file of to_number is replaced without a question.
bool copy_page_file(UiPort& ui, DiskPort& disk, const InitSettings& settings, int from_number,
                    int to_number) {
  return copy_file(ui, disk, page_source_name(settings, from_number),
                   page_source_name(settings, to_number));
}

}  // namespace lp
