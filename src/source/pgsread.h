#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

namespace lp {

struct PageRecord;
struct PageSourceInfo;
struct Workspace;

inline constexpr int kPopupTableSize = 50;

// A popup as a TEXT record of the page gave it.
struct PopupTableEntry {
  std::int16_t page = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::int16_t page_level = 0;
};

// The page's popup table: the popups of the page in reading order, in which
// the bulk update looks up the lesson's popup pages. It holds 50; the
// reader never adds past its end.
struct PopupTable {
  int count = 0;
  std::array<PopupTableEntry, kPopupTableSize> entries{};

  bool full() const { return count >= kPopupTableSize; }
  // The entry of that popup page, or null.
  const PopupTableEntry* find(int page) const;
};

struct SourceReadOptions {
  // The log of a bulk update, when one is open: the count of replaced
  // nodes goes there instead of to a message box.
  std::ostream* update_log = nullptr;
};

// read_page_source answers 0, kSourceNotOpened or kSourceReadFailed.
inline constexpr int kSourceNotOpened = 6;
inline constexpr int kSourceReadFailed = -1;

// Rebuilds `page` (and on a profile page the workspace's profile model)
// from a page source file, detecting its layout (current or older). The
// page kind is the workspace's: a popup page while EditorFlags 0x0200 is
// set or the popup page is current, a profile page with 0x0100. `info`
// receives the creation stamp, page level, profile-text value and revision
// history; `popups` the page's popup table. Every failure has shown its
// message; after one the page holds what was read up to it.
int read_page_source(Workspace& ws, const std::filesystem::path& path, PageRecord& page,
                     PageSourceInfo& info, PopupTable& popups,
                     const SourceReadOptions& options = {});

// The same for the bytes of a file already in memory; `name` stands for the
// file in messages and names an older layout's source number.
int read_page_source_bytes(Workspace& ws, std::string bytes, const std::filesystem::path& name,
                           PageRecord& page, PageSourceInfo& info, PopupTable& popups,
                           const SourceReadOptions& options = {});

}  // namespace lp
