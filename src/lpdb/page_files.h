#pragma once
#include <string>

#include "lpdb/disk_port.h"
#include "shell/init_settings.h"
#include "shell/ui_port.h"

namespace lp {

// Names of a page's files. The number is printed with at least four digits
// ("0007", "12345"); page numbers are unsigned 16-bit values.
// "page%4.4hd" of the page number read as unsigned 16 bits, so numbers of
// ranges above 32767 name their files as they are shown.
std::string page_base(int number);
std::string page_source_name(const InitSettings& settings,
                             int number);                             // SRCPATH PREFIX pageNNNN.src
std::string page_old_name(const InitSettings& settings, int number);  // SRCPATH PREFIX pageNNNN.old
std::string popup_old_name(const InitSettings& settings, int number);  // SRCPATH pageNNNN.old
std::string page_copy_name(const InitSettings& settings, int number);  // LPDBPATH pageNNNN.cpy
std::string page_checkpoint_name(const InitSettings& settings,
                                 int number);  // SRCPATH PREFIX pageNNNN.ckp
std::string page_backup_name(const InitSettings& settings,
                             int number);  // SRCPATH PREFIX pageNNNN.bak

// Copies a file in blocks, as a safe save writes: the copy is made under a
// temporary name, synced, and renamed over `to` in one step, so that `to`
// holds the old copy or the whole new one at every moment. On failure shows
// error 4 with the path that failed and returns false.
bool copy_file(UiPort& ui, DiskPort& disk, const std::string& from, const std::string& to);
bool copy_to_clipboard_copy(UiPort& ui, DiskPort& disk, const InitSettings& settings, int number);
bool copy_page_file(UiPort& ui, DiskPort& disk, const InitSettings& settings, int from_number,
                    int to_number);

}  // namespace lp
