// Opening and making the lpdb.dat file itself, and reading its tables.
#include <filesystem>

#include "lpdb/lpdb.h"
#include "lpdb/lpdb_layout.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

// Takes whole words only: 10 bytes give 2 words and the last 2 bytes are dropped. The cast from
// signed keeps the bit pattern, so bit 31 survives as an ordinary bitmap bit.
std::vector<std::uint32_t> decode_words(ConstByteSpan bytes) {
  std::vector<std::uint32_t> words(bytes.size() / 4);
  for (std::size_t i = 0; i < words.size(); ++i)
    words[i] = static_cast<std::uint32_t>(get_i32(bytes, 4 * i));
  return words;
}

}  // namespace

// A failed load leaves the file open with its tables perhaps half read, so the caller has to close
// it, as reload does.
StatusWord Lpdb::attach(const std::string& path, const InitSettings& settings, bool journaled) {
  file_.close();
  settings_ = settings;
  // The work file gets a null journal and its own file id; journal_ and history_ then keep
  // whatever paths they had.
  if (journaled) {
    journal_.set_path(lpdb_journal_path(settings), &hooks_, &locker_.disk());
    history_.set_path(history_path(settings), &journal_, &hooks_);
  }
  file_.attach(journaled ? file_id::kLpdb : file_id::kWorkFile, journaled ? &journal_ : nullptr,
               &hooks_);
  if (!file_.open(path)) return msg::kErrorOpeningFile;
  return load();
}

void Lpdb::reload() {
  // Only the journaled database runs transactions.
  std::string path = file_.path();
  if (attach(path, settings_, true) != kOk) file_.close();
}

// header_ is overwritten before it is checked, so after a failure it holds the rejected values.
// The layout check must come before load_tables, which sizes its buffers from the header's counts.
StatusWord Lpdb::load() {
  std::array<std::uint8_t, kHeaderSize> bytes{};
  if (!file_.read_at(0, bytes)) return msg::kDataUnrecognizable;
  decode(bytes, header_);
  if (!layout_is_sound(header_, file_.size())) return msg::kDataUnrecognizable;
  return load_tables();
}

StatusWord Lpdb::load_tables() {
  // The range and offset are set even when the read fails; the words change only once it succeeds.
  // Numbers 1000 to 1063 need 64 / 32 + 1 = 3 words, so 12 bytes are read.
  auto read_words = [this](PageBitmap& bitmap, int low, int high, std::int32_t offset) {
    bitmap.low = low;
    bitmap.high = high;
    bitmap.file_offset = offset;
    std::vector<std::uint8_t> bytes(4 *
                                    static_cast<std::size_t>(PageBitmap::word_count(low, high)));
    if (!file_.read_at(offset, bytes)) return false;
    bitmap.words = decode_words(bytes);
    return true;
  };
  if (!read_words(lesson_bitmap_, header_.lowest, header_.highest, kLessonBitmapOffset) ||
      !read_words(popup_bitmap_, header_.popup_low, header_.popup_high,
                  header_.popup_bitmap_offset))
    return msg::kDataUnrecognizable;

  std::vector<std::uint8_t> bytes(4 * static_cast<std::size_t>(header_.slot_count));
  if (!file_.read_at(header_.directory_offset, bytes)) return msg::kDataUnrecognizable;
  directory_.resize(bytes.size() / 4);
  for (std::size_t i = 0; i < directory_.size(); ++i) directory_[i] = get_i32(bytes, 4 * i);

  // Cleared before the early return, so that attaching a file without a popup table (offset 0)
  // doesn't keep the slots of the one before.
  popup_slots_.clear();
  if (header_.popup_table_offset == 0) return kOk;
  // A negative capacity counts as zero, as in layout_is_sound.
  bytes.assign(
      kSlotSize * static_cast<std::size_t>(std::max<std::int16_t>(header_.popup_capacity, 0)), 0);
  if (!file_.read_at(header_.popup_table_offset, bytes)) return msg::kDataUnrecognizable;
  popup_slots_.resize(bytes.size() / kSlotSize);
  for (std::size_t i = 0; i < popup_slots_.size(); ++i)
    decode(ConstByteSpan(bytes).subspan(kSlotSize * i, kSlotSize), popup_slots_[i]);
  return kOk;
}

StatusWord Lpdb::create_empty(const std::string& path, const InitSettings& settings,
                              bool journaled) {
  LpdbHeader header = header_from_settings(settings);
  // The file ends where the directory does. With the directory at 588 and 100 slots that is 588 +
  // 400 = 988 bytes. All but the header stays zero, so no page number is marked and the directory
  // is empty.
  std::size_t fixed = static_cast<std::size_t>(header.directory_offset) +
                      4 * static_cast<std::size_t>(header.slot_count);
  std::vector<std::uint8_t> bytes(fixed);
  auto head = encode(header);
  std::copy(head.begin(), head.end(), bytes.begin());
  {
    // The inner scope ends the life of this RecordFile before attach opens the same path.
    RecordFile made;
    made.attach(journaled ? file_id::kLpdb : file_id::kWorkFile, nullptr, &hooks_);
    if (!made.create(path) || !made.write_at(0, bytes)) return msg::kCannotCreateNewFile;
  }
  StatusWord status = attach(path, settings, journaled);
  return status == kOk ? kOk : msg::kCannotCreateNewFile;
}

}  // namespace lp
