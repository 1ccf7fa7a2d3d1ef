// lptool page create | delete | copy | move: the Lesson Plan Sub-Index flows
// on one page.
#include <memory>

#include "flows/transfer_flows.h"
#include "tool/commands.h"
#include "tool/lpdb_session.h"
#include "tool/password_argument.h"

namespace lp::tool {
namespace {

// Creates, deletes, copies or moves one lesson page through the flows used by the Sub-Index. The
// parser fills a shared PageArgs, then the command's callback opens a session, checks the password
// if one was given, calls the chosen Flow and lets finish_flow turn its result into the exit code.
// Answers that a flow would ask the user for are placed in session.questions before the flow
// starts. Positions are 1-based in PageArgs and become 0-based as they are passed to the flows.
struct PageArgs {
  int lesson = 0;
  int position = 0;
  int to_lesson = 0;  // copy and move: where the page is pasted
  int to_position = 0;
  std::string title;
  std::string password;
  bool password_given = false;
};

// Stores the password first, so that it is already in s.questions when open_lesson_pages runs.
FlowResult open_args_lesson(LpdbSession& s, const PageArgs& args) {
  if (args.password_given) s.questions.password = args.password;
  return open_lesson_pages(s.flows, slot_of(s, args.lesson));
}

// The Sub-Index's create, then its open of the new page, which writes the
// page's source file.
FlowResult create(LpdbSession& s, const PageArgs& args) {
  FlowResult opened = open_args_lesson(s, args);
  if (!opened.done()) return opened;
  // The title has to be in place before create_page_flow runs, since the flow gets only the
  // position as an argument.
  s.questions.create = CreateAnswer{args.title, false};
  FlowResult created = create_page_flow(s.flows, args.position - 1, false);
  if (!created.done()) return created;
  // Uses the same index as the creation, so POS 1 creates and then opens position 0. It is reached
  // only when the creation was done.
  return open_page_flow(s.flows, args.position - 1);
}

FlowResult remove(LpdbSession& s, const PageArgs& args) {
  FlowResult opened = open_args_lesson(s, args);
  if (!opened.done()) return opened;
  return remove_page_flow(s.flows, args.position - 1, false);
}

// Does not open the lesson first, as create and remove do, but hands both slots to the flow; so it
// must store the password itself. With POS 3 and POS2 1 the flow gets positions 2 and 0.
FlowResult transfer(LpdbSession& s, const PageArgs& args, bool move) {
  if (args.password_given) s.questions.password = args.password;
  int from = slot_of(s, args.lesson);
  int to = slot_of(s, args.to_lesson);
  if (move) return move_page_to(s.flows, from, args.position - 1, to, args.to_position - 1);
  return copy_page_to(s.flows, from, args.position - 1, to, args.to_position - 1);
}

using Flow = FlowResult (*)(LpdbSession&, const PageArgs&);

// Returns the command so that the caller can add options of its own. The callback holds a copy of
// args, which keeps the parsed values alive until it runs.
ToolCommand* add_page_operation(ToolCommand& page, ToolContext& context, const char* name,
                                const char* help, Flow flow,
                                const std::shared_ptr<PageArgs>& args) {
  auto* command = page.add_subcommand(name, help);
  command->add_option("N", args->lesson, "lesson number (1-based)")->required();
  command->add_option("POS", args->position, "page position (1-based)")->required();
  auto* password = command->add_option("--password", args->password, kPasswordHelp);
  command->callback([&context, args, password, flow] {
    // The count tells an option that was given from one that was left out, which the string alone
    // could not do.
    args->password_given = password->count() > 0;
    LpdbSession session(context);
    StatusWord status = open_session(context, session);
    if (status == kOk && args->password_given && !take_password(context.console(), args->password))
      status = msg::kInputOutOfRange;
    // Neither a session that failed to open nor a refused password reaches the flow.
    if (status != kOk) {
      context.exit_code = context.exit_for(status);
      return;
    }
    context.exit_code = finish_flow(context, session, flow(session, *args));
  });
  return command;
}

void add_transfer(ToolCommand& page, ToolContext& context, const char* name, const char* help,
                  Flow flow) {
  auto args = std::make_shared<PageArgs>();
  auto* command = add_page_operation(page, context, name, help, flow, args);
  // Positional arguments are filled in the order they were added: N and POS come from
  // add_page_operation, so M and POS2 have to follow it.
  command->add_option("M", args->to_lesson, "lesson number to paste in (1-based)")->required();
  command->add_option("POS2", args->to_position, "page position to paste at (1-based)")->required();
}

}  // namespace

void add_page_command(ToolCommand& app, ToolContext& context) {
  ToolCommand& page = command_group(app, "page", "lesson pages and page source files");
  page.require_subcommand(1);
  auto create_args = std::make_shared<PageArgs>();
  add_page_operation(page, context, "create", "create a page of lesson N at POS", create,
                     create_args)
      ->add_option("--title", create_args->title, "page title")
      ->required();
  add_page_operation(page, context, "delete", "delete the page of lesson N at POS", remove,
                     std::make_shared<PageArgs>());
  // Flow is a plain function pointer, so these lambdas cannot capture anything; the choice between
  // copy and move is written into each body.
  add_transfer(page, context, "copy", "copy the page of lesson N at POS and paste it at M POS2",
               [](LpdbSession& s, const PageArgs& a) { return transfer(s, a, false); });
  add_transfer(page, context, "move", "cut the page of lesson N at POS and paste it at M POS2",
               [](LpdbSession& s, const PageArgs& a) { return transfer(s, a, true); });
}

}  // namespace lp::tool
