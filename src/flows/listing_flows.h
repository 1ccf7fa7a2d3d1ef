#pragma once
#include <memory>
#include <string>

#include "flows/listing_questions.h"
#include "listings/listing_text.h"
#include "shell/status_word.h"

namespace lp {

class ScreenCommands;
struct Workspace;

// The "preview" rows of the Lesson Plan Index (`lessons`; every occupied
// slot, the row of `selected` chosen, else the first) or of the Sub-Index
// (every page of the CurrentLesson, the row at `selected` chosen).
PreviewRows preview_rows(Workspace& ws, bool lessons, int selected);

// The content flags of a listing: 3 full, 1 text only, 2 function only,
// plus 4 for whole lessons.
int preview_flags(PreviewContent content, bool lessons);

// An OK of "preview": each chosen row (at most 100) is listed through the
// dispatcher (object 21); with "Output to printer" every listing written is
// printed with the copies asked, with "Output to Screen" the last one is
// shown. Copies outside 1 .. 999 are refused with 52 and nothing is
// written. A listing that cannot be written shows 4 and the next row goes
// on.
void run_preview(Workspace& ws, const PreviewRows& rows, const PreviewRequest& request);

// The "hisprint" preset: "P&artial" with the lesson number (from 1) of a
// selected slot, "&Full" without one.
HistoryListingRequest history_listing_preset(int selected_slot);

// An OK of "hisprint": "history.lst" in the current directory for every
// slot or the one given, then shown and printed (one copy) as asked.
void run_history_listing(Workspace& ws, const HistoryListingRequest& request);

// An OK of "dir": an empty file name is refused with 81 "file name";
// otherwise the directory listing is written in LPDBPATH ("lpdir.lst" when
// it goes to the printer) and printed once for "To printer". Answers kOk
// once the dialog may close.
StatusWord run_directory_listing(Workspace& ws, const DirectoryRequest& request,
                                 const ListingClock& clock = local_moment);

// The rows of the listing commands (Directory, Preview, History and Copy to
// Disk) on the two index screens, asking through `questions`.
void add_listing_commands(ScreenCommands& commands, std::shared_ptr<ListingQuestions> questions);

}  // namespace lp
