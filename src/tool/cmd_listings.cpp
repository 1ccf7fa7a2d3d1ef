// lptool export | listing directory|page|lesson | history: the export
// layout and the listings, each written exactly as the editor writes it;
// the path is printed, and --show or --print hand it to the viewer.
#include <iostream>
#include <memory>
#include <optional>

#include "listings/directory_listing.h"
#include "listings/history_listing.h"
#include "listings/page_preview.h"
#include "listings/viewer_launch.h"
#include "listings/write_listing.h"
#include "lpdb/lesson_ops.h"
#include "page/dispatch.h"
#include "shell/boxes.h"
#include "shell/message_numbers.h"
#include "source/export_writer.h"
#include "tool/commands.h"
#include "tool/lpdb_session.h"
#include "tool/password_argument.h"

namespace lp::tool {
namespace {

struct ListingArgs {
  int lesson = 0;
  int position = 0;
  bool full = false;
  bool text_only = false;
  bool function_only = false;
  bool show = false;
  // 0 means no printing. The option accepts 1 to 999, so a user cannot ask for 0.
  int copies = 0;  // --print
  std::string out = kDirectoryListingName;
  std::string password;
  // Stays null for the commands that have no --password, and given_password then answers as if
  // none had been typed.
  ToolOption* password_option = nullptr;

  // Null means no password was given, which differs from an empty one. The pointer leads into this
  // object, so it is good only while the arguments live.
  const std::string* given_password() const {
    return password_option != nullptr && password_option->count() > 0 ? &password : nullptr;
  }
};

// The content flags of the preview dialog's radio buttons.
int content_flags(const ListingArgs& args) {
  // The full flag is not read: picture and steps are what remains when neither of the other two is
  // set. The option exists so that --full can be typed and can exclude the others.
  if (args.text_only) return listing_flag::kPicture;
  if (args.function_only) return listing_flag::kSteps;
  return listing_flag::kPicture | listing_flag::kSteps;
}

// What a command hands back: the file, and whether its failure has been
// shown already.
struct Written {
  // Filled even when a command fails, since run then uses it as the detail of the error message.
  // It is not always a path: directory_command puts the name of an empty field here.
  std::string path;
  bool shown = false;
};

using Command = StatusWord (*)(ToolContext&, LpdbSession&, const ListingArgs&, Written&);

void hand_to_viewer(ToolContext& context, const ListingArgs& args, const std::string& path) {
  // Prints before showing, when both are asked for. The export command registers neither option,
  // so for it this function does nothing.
  if (args.copies > 0) print_file(context.console(), path, args.copies);
  if (args.show) view_file(context.console(), path);
}

// Each step runs only while the status is still good, so a command can rely on an open session, an
// accepted password and, when frame_database is set, a loaded frame database.
void run(ToolContext& context, ListingArgs& args, bool frame_database, Command command) {
  LpdbSession session(context);
  StatusWord status = open_session(context, session);
  if (status == kOk && args.given_password() && !take_password(context.console(), args.password))
    status = msg::kInputOutOfRange;
  if (status == kOk && frame_database) status = load_frame_database(session);
  Written written;
  if (status == kOk) {
    // Put in before the command, because page and lesson do not call a listing function themselves
    // but go through dispatch.
    install_listing_hooks(session.ws);
    status = command(context, session, args, written);
    // Shows a failure only if the command has not marked it as shown, so the user gets no second
    // message. Failures before the command do not reach this test and are not reported by run.
    if (status != kOk && !written.shown) {
      Detail detail;
      if (!written.path.empty()) detail = written.path;
      show_error(context.console(), status, detail);
    }
  }
  if (status == kOk) {
    // The path goes to stdout only on success, so a script can take that line as the name of a
    // finished file.
    std::cout << written.path << "\n";
    hand_to_viewer(context, args, written.path);
  }
  context.exit_code = context.exit_for(status);
}

// "Export To Telvo II Env" on the page as the Sub-Index opens it.
StatusWord export_command(ToolContext& context, LpdbSession& s, const ListingArgs& args,
                          Written& written) {
  // On failure written.shown is still false, so run shows the status returned here.
  if (StatusWord status =
          open_page_as_screen(context, s, args.lesson, args.position, args.given_password());
      status != kOk)
    return status;
  // The page number comes from the opened page, not from the POS argument, so it can only be read
  // after the open above. The request carries both.
  auto number = static_cast<std::int16_t>(s.lesson.CurrentPageNumber());
  ExportRequest request{number, static_cast<std::int16_t>(args.lesson),
                        static_cast<std::int16_t>(args.position)};
  // Set before the export, so from here on run adds no message of its own whatever status comes
  // back.
  written.shown = true;
  StatusWord status = export_page_source(s.ws, s.page_files.main_info, request);
  written.path = export_file_path(s.settings, number).string();
  return status;
}

StatusWord directory_command(ToolContext&, LpdbSession& s, const ListingArgs& args,
                             Written& written) {
  if (args.out.empty()) {
    // Not a path but the detail for the error: shown is still false, so run reports kFieldEmpty
    // with these words.
    written.path = "file name";
    return msg::kFieldEmpty;
  }
  written.path = directory_listing_path(s.settings, args.out);
  written.shown = true;
  return write_directory_listing(s.db, s.ws.ui, written.path, local_moment());
}

// The preview of a page from the Sub-Index: the item is its position.
StatusWord page_command(ToolContext& context, LpdbSession& s, const ListingArgs& args,
                        Written& written) {
  int slot = slot_of(s, args.lesson);
  if (slot < 0) return msg::kSelectItemToModify;
  // The lesson is opened first, with the password if one was given, so dispatch works on an open
  // lesson.
  if (StatusWord status = open_lesson_as_screen(context, s, slot, args.given_password());
      status != kOk)
    return status;
  // The item travels in the place of the action code and counts from 0, so POS 3 is sent as 2.
  auto number = static_cast<ActionCode>(args.position - 1);
  // The content flags take the place of the index argument, and the listing's path comes back
  // through the pointer for run to print.
  return dispatch(s.ws, number, object_kind::kMessage,
                  static_cast<std::int16_t>(content_flags(args)), &written.path);
}

// The preview of a lesson from the Lesson Plan Index: the item is its number.
StatusWord lesson_command(ToolContext&, LpdbSession& s, const ListingArgs& args, Written& written) {
  // The slot is used only to refuse a number that is not usable. What goes to dispatch is the
  // lesson number itself, still counted from 1, unlike the page position in page_command.
  if (slot_of(s, args.lesson) < 0) return msg::kSelectItemToModify;
  // The kLesson flag is what sets this request apart from a page preview, as both use the same
  // object kind; without it the lesson number would be taken for a page position.
  auto flags = static_cast<std::int16_t>(content_flags(args) | listing_flag::kLesson);
  return dispatch(s.ws, static_cast<ActionCode>(args.lesson), object_kind::kMessage, flags,
                  &written.path);
}

// "P&artial" with the lesson given, "&Full" without one.
StatusWord history_command(ToolContext&, LpdbSession& s, const ListingArgs& args,
                           Written& written) {
  written.path = kHistoryListingName;
  // Left empty when N is absent, which asks for the history of all lessons. Lesson numbers start
  // at 1, so the default 0 can stand for "not given".
  std::optional<int> lesson;
  if (args.lesson != 0) lesson = args.lesson;
  StatusWord status = write_history_listing(s.ws, written.path, lesson);
  // On a failure this keeps run from adding a message of its own.
  written.shown = status != kOk;
  return status;
}

void add_viewer_options(ToolCommand* command, ListingArgs& args) {
  command->add_flag("--show", args.show, "show the listing in the viewer");
  command->add_option("--print", args.copies, "print COPIES of the listing")->range(1, 999);
}

void add_content_options(ToolCommand* command, ListingArgs& args) {
  auto* full = command->add_flag("--full", args.full, "picture and steps (the default)");
  auto* text = command->add_flag("--text", args.text_only, "the page picture only");
  auto* function = command->add_flag("--function", args.function_only, "the steps only");
  // The three exclusions cover each pair of flags, so at most one is set and the order of the
  // tests in content_flags does not matter.
  full->excludes(text)->excludes(function);
  text->excludes(function);
}

void add_password(ToolCommand* command, ListingArgs& args) {
  // The option is kept in the arguments because whether it was typed is known only after parsing;
  // given_password asks it then.
  args.password_option = command->add_option("--password", args.password, kPasswordHelp);
}

// The callback is set before the caller adds its options. That works because it runs only after
// parsing and reads the shared arguments at that time, not now.
ToolCommand* add_listing(ToolCommand& parent, ToolContext& context, const char* name,
                         const char* help, bool frame_database, Command command,
                         const std::shared_ptr<ListingArgs>& args) {
  auto* sub = parent.add_subcommand(name, help);
  sub->callback(
      [&context, args, frame_database, command] { run(context, *args, frame_database, command); });
  return sub;
}

}  // namespace

void add_listings_command(ToolCommand& app, ToolContext& context) {
  // Each command gets arguments of its own, so options of the same name, such as N, do not write
  // into one another's values.
  auto export_args = std::make_shared<ListingArgs>();
  auto* exported =
      add_listing(app, context, "export", "export page POS of lesson N into TELVO2_SRCPATH", true,
                  export_command, export_args);
  exported->add_option("N", export_args->lesson, "lesson number (1-based)")->required();
  exported->add_option("POS", export_args->position, "page position (1-based)")->required();
  add_password(exported, *export_args);

  ToolCommand& listing = command_group(app, "listing", "preview and directory listings");
  listing.require_subcommand(1);
  auto directory_args = std::make_shared<ListingArgs>();
  auto* directory =
      add_listing(listing, context, "directory", "the lesson plan directory in LPDBPATH", false,
                  directory_command, directory_args);
  directory->add_option("--out", directory_args->out, "file name in LPDBPATH (default lpdir.lst)");
  add_viewer_options(directory, *directory_args);

  auto page_args = std::make_shared<ListingArgs>();
  auto* page = add_listing(listing, context, "page", "the preview of page POS of lesson N", true,
                           page_command, page_args);
  page->add_option("N", page_args->lesson, "lesson number (1-based)")->required();
  page->add_option("POS", page_args->position, "page position (1-based)")->required();
  add_content_options(page, *page_args);
  add_viewer_options(page, *page_args);
  add_password(page, *page_args);

  // This command registers no --password, so given_password returns null and run skips the
  // password step.
  auto lesson_args = std::make_shared<ListingArgs>();
  auto* lesson = add_listing(listing, context, "lesson", "the preview of every page of lesson N",
                             true, lesson_command, lesson_args);
  lesson->add_option("N", lesson_args->lesson, "lesson number (1-based)")->required();
  add_content_options(lesson, *lesson_args);
  add_viewer_options(lesson, *lesson_args);

  auto history_args = std::make_shared<ListingArgs>();
  auto* history =
      add_listing(app, context, "history", "history.lst here: lesson N, or every lesson without N",
                  false, history_command, history_args);
  // Not required, unlike N of the other commands: leaving it out keeps lesson at 0, which
  // history_command takes as a request for all lessons.
  history->add_option("N", history_args->lesson, "lesson number (1-based)");
  add_viewer_options(history, *history_args);
}

}  // namespace lp::tool
