// export_page_source's layout: the head, the text boxes in list order and
// the profile statements.
#include "profile/profile_model.h"
#include "source/export_parts.h"
#include "source/export_writer.h"
#include "source/profile_shift.h"
#include "source/writer_parts.h"

namespace lp {
namespace {

// Turns one page into its export text on a stream. generate_export_source copies the request's
// numbers into a write request, builds a writer context on it and writes the head, the boxes and,
// for a profile page, the profile. The geometry has to be in the context before the head, which
// prints the dimension from it. The result pairs the context's error flag with the file's failure
// state.
SourceWriteRequest write_request_of(const ExportRequest& request) {
  SourceWriteRequest write;
  write.file_page = request.file_page;
  write.lesson = request.lesson;
  write.header_page = request.header_page;
  return write;
}

}  // namespace

GenerationResult generate_export_source(Workspace& ws, PageSourceInfo& info,
                                        const ExportRequest& request, std::ostream& out) {
  SourceFile file(out, ws.ui);
  SourceWriteRequest write = write_request_of(request);
  WriteContext context(ws, info, write, file);
  if (!context.popup_page()) context.step_count = count_step_boxes(context.page);
  ProfileShift shift(context);
  context.geometry = source_geometry(context);
  if (context.popup_page()) {
    write_export_popup_header(context);
  } else {
    write_export_header(context);
  }
  for (const TEXTBOX& box : boxes_of(context.page)) write_export_box(context, box);
  if (context.profile_page()) write_export_profile(context);
  // Flushed before failed() is asked, so that a failure during the flush is reported too.
  file.flush();
  return {context.error, file.failed()};
}

}  // namespace lp
