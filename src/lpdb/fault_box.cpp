/*
 * Chooses between the bare status and the recorded file fault when an operation on the database
 * has failed.
 */
#include "lpdb/fault_box.h"

#include "shell/boxes.h"
#include "shell/message_numbers.h"

namespace lp {
namespace {

bool is_file_failure(StatusWord status) {
  return status == msg::kErrorOpeningFile || status == msg::kCannotCreateNewFile ||
         status == msg::kCannotCloseSourceFile || status == msg::kCannotWriteFile;
}

}  // namespace

void show_status(UiPort& ui, Lpdb& db, StatusWord status) {
  FileFault fault = db.take_fault();
  // A file status without a recorded fault still gets its plain message.
  if (is_file_failure(status) && fault.status != kOk) {
    show_error(ui, fault.status, fault.path);
    return;
  }
  show_error(ui, status);
}

}  // namespace lp
