/*
 * Connects the dispatcher's hooks to the page lifecycle functions, adding the shared PageFileState
 * that the hook signatures do not carry.
 */
#include "pagefiles/page_file_hooks.h"

#include "page/workspace.h"
#include "pagefiles/page_lifecycle.h"

namespace lp {
namespace {

// Exercise/Get reads the file as popup material for its duration.
StatusWord import_page_file(Workspace& ws, PageFileState& state, const std::string& path) {
  EditorFlags& flags = ws.state.flags;
  // Remembers whether the bit was already set, so that an import made while popup material is
  // loading does not switch it off for the outer work.
  bool loading = (flags & editor_flag::kPopupLoading) != 0;
  flags |= editor_flag::kPopupLoading;
  // The set bit makes get_page_file renew the popups. Its status is held back so that the flag is
  // restored after a failure too.
  StatusWord status = get_page_file(ws, state, path);
  if (!loading) flags &= static_cast<EditorFlags>(~editor_flag::kPopupLoading);
  return status;
}

}  // namespace

void install_page_file_hooks(Workspace& ws, PageFileState& state) {
  DispatchHooks& hooks = ws.hooks;
  // Each hook captures state by reference but is handed its workspace on every call.
  hooks.store_page = [&state](Workspace& w) { return save_page(w, state); };
  hooks.get_page_file = [&state](Workspace& w, const std::string& path) {
    return import_page_file(w, state, path);
  };
  hooks.modify_lesson_page = [&state](Workspace& w, std::int16_t position,
                                      const std::string& stamp) {
    // The stamp's address is never null, so even an empty stamp counts as given on this route.
    return modify_lesson_page(w, state, position, &stamp);
  };
  hooks.reprocess_pages = [&state](Workspace& w, std::int16_t position) {
    return reprocess_pages(w, state, position);
  };
  hooks.fill_pasted_page = [&state](Workspace& w, int position, int old_number,
                                    const std::string& stamp) {
    return fill_pasted_page(w, state, position, old_number, stamp);
  };
}

}  // namespace lp
