// lptool settings: prints InitSettings as JSON.
#include <iostream>

#include "shell/boxes.h"
#include "shell/init_reader.h"
#include "tool/commands.h"
#include "tool/json_text.h"
#include "tool/json_value.h"

namespace lp::tool {
namespace {

// Setting texts go through here before they enter the tree, because the JSON library throws on
// bytes that are not valid UTF-8 when it prints. The byte 0xE9, for example, becomes the two bytes
// 0xC3 0xA9.
Json text(const std::string& bytes) {
  return latin1_to_utf8(bytes);
}

// Each inner brace is a pair that starts with a text, so the whole list becomes an object. The
// keys print in the order written here, so moving a line changes the output.
Json flags_json(const PageFlags& f) {
  return Json{{"PROFILE_POPUP", f.PROFILE_POPUP},   {"MULTI_PAGE", f.MULTI_PAGE},
              {"DISPLAY_SET", f.DISPLAY_SET},       {"SRC_NUMBER", f.SRC_NUMBER},
              {"ALLOW_RELATIVE", f.ALLOW_RELATIVE}, {"USER_DELAYSET", f.USER_DELAYSET},
              {"SIM_TOUCH", f.SIM_TOUCH},           {"NO_CONDITION", f.NO_CONDITION},
              {"DEFAULT_SET", f.DEFAULT_SET},       {"NO_AUTO_SEQ", f.NO_AUTO_SEQ},
              {"NO_VARMALF", f.NO_VARMALF},         {"NO_LESSON", f.NO_LESSON},
              {"ONE_ROW_AREA", f.ONE_ROW_AREA},     {"GEN_AUTO_TEXT", f.GEN_AUTO_TEXT},
              {"USE_DEF_COLOR", f.USE_DEF_COLOR},   {"CRIT_NOTEQUAL", f.CRIT_NOTEQUAL},
              {"SHOW_NEXTSTEP", f.SHOW_NEXTSTEP},   {"DISPLAY_DATE", f.DISPLAY_DATE},
              {"LATLON_FORMAT", f.LATLON_FORMAT},   {"SLASH_DISABLE", f.SLASH_DISABLE},
              {"SINGLE_COLUMN", f.SINGLE_COLUMN},   {"PAGE_LEVEL", f.PAGE_LEVEL},
              {"SPLIT_RANGES", f.SPLIT_RANGES},     {"VG45_PAGES", f.VG45_PAGES},
              {"CENTERING", f.CENTERING},           {"AUTO_PROFILE_OFF", f.AUTO_PROFILE_OFF}};
}

// The texts are converted one by one, while given_mask stays a plain number and prints in decimal:
// a mask with bits 0 and 2 set comes out as 5.
Json step_json(const StepAttrib& s) {
  return Json{{"ACTIVE", text(s.ACTIVE)},       {"INACTIVE", text(s.INACTIVE)},
              {"CURRENT", text(s.CURRENT)},     {"CONDITION", text(s.CONDITION)},
              {"ACT_LABEL", text(s.ACT_LABEL)}, {"PRESELECT", text(s.PRESELECT)},
              {"given_mask", s.given_mask}};
}

// Used for the AREA member of the profile attributes, where it becomes a nested object of four
// numbers.
Json area_json(const ProfileArea& a) {
  return Json{{"STCOL", a.STCOL}, {"STROW", a.STROW}, {"ENDCOL", a.ENDCOL}, {"ENDROW", a.ENDROW}};
}

// Colors, labels and the icon are texts and need the conversion; the other members go in as they
// are, with AREA nested one level deeper.
Json prof_json(const ProfAttrib& p) {
  return Json{{"BCKGRD_COLOR", text(p.BCKGRD_COLOR)},
              {"LINE_COLOR", text(p.LINE_COLOR)},
              {"ARROW_COLOR", text(p.ARROW_COLOR)},
              {"BORDER_COLOR", text(p.BORDER_COLOR)},
              {"GRID_COLOR", text(p.GRID_COLOR)},
              {"TIME_BAR", p.TIME_BAR},
              {"TIME_BAR2", p.TIME_BAR2},
              {"TIME_BAR_COLOR", text(p.TIME_BAR_COLOR)},
              {"TIME_BAR_COLOR2", text(p.TIME_BAR_COLOR2)},
              {"TIME_BAR_LABEL", text(p.TIME_BAR_LABEL)},
              {"TIME_BAR_LABEL2", text(p.TIME_BAR_LABEL2)},
              {"TIME_BAR_WIDTH", p.TIME_BAR_WIDTH},
              {"AC_ICON", text(p.AC_ICON)},
              {"ALTITUDE_LABEL", text(p.ALTITUDE_LABEL)},
              {"LINE_WIDTH", p.LINE_WIDTH},
              {"ARROW_WIDTH", p.ARROW_WIDTH},
              {"TIME_ALT_REMIND", p.TIME_ALT_REMIND},
              {"USE_FLVL", p.USE_FLVL},
              {"AREA", area_json(p.AREA)}};
}

Json ranges_json(const PageRangeList& list) {
  // Starting from an explicit array makes an empty list print as [] and not as null.
  Json ranges = Json::array();
  // Both limits count: the loop stops at the stored count or at the end of the fixed slots,
  // whichever comes first. The count member below still prints the stored number, so it can be
  // larger than the number of ranges listed.
  for (int i = 0; i < list.count && i < kRangeSlots; ++i) {
    const PageRange& r = list.ranges[static_cast<std::size_t>(i)];
    // A range from 1 to 50 prints as [1, 50]. Two numbers never pass for a member, since the first
    // part of a member must be a text.
    ranges.push_back(Json::array({r.low, r.high}));
  }
  return Json{{"count", list.count}, {"overlap", list.overlap}, {"ranges", ranges}};
}

Json malf_frame_json(const InitSettings& s) {
  // With a frame count of zero this value is returned unchanged and prints as [].
  Json numbers = Json::array();
  for (int i = 0; i < s.malf_frame_count; ++i) {
    numbers.push_back(s.MALF_FRAME[static_cast<std::size_t>(i)]);
  }
  return numbers;
}

// Builds the grouped attributes as one object whose members settings_json then lifts to the top
// level. The groups written in place rely on nested braces: a list of pairs inside a pair becomes
// an object as the value of that pair.
Json attrib_json(const InitSettings& s) {
  const TouchBlock& t = s.TOUCH_BLOCK;
  const PopupAttrib& p = s.POPUP_ATTRIB;
  return Json{
      {"STEP_ATTRIB", step_json(s.STEP_ATTRIB)},
      {"ATIS_ATTRIB", {{"COLOR", text(s.ATIS_ATTRIB.COLOR)}, {"LABEL", text(s.ATIS_ATTRIB.LABEL)}}},
      {"TOUCH_BLOCK",
       {{"WIDTH", t.WIDTH}, {"HEIGHT", t.HEIGHT}, {"STCOL", t.STCOL}, {"TYPE", t.TYPE}}},
      {"PROF_ATTRIB", prof_json(s.PROF_ATTRIB)},
      {"POPUP_ATTRIB",
       {{"ACTIVE", text(p.ACTIVE)},
        {"INACTIVE", text(p.INACTIVE)},
        {"WIDTH", p.WIDTH},
        {"HEIGHT", p.HEIGHT},
        {"TYPE", p.TYPE}}},
      {"HELP_ATTRIB", {{"WIDTH", s.HELP_ATTRIB.WIDTH}, {"HEIGHT", s.HELP_ATTRIB.HEIGHT}}},
  };
}

// The order of the steps is the order of the output: the plain settings and flags first, then the
// attribute groups, then the malfunction frames and the three range lists. A reader that compares
// printed texts depends on it.
Json settings_json(const InitSettings& s) {
  Json json{{"TELVO2_SRCPATH", text(s.TELVO2_SRCPATH)},
            {"SRCPATH", text(s.SRCPATH)},
            {"LPDBPATH", text(s.LPDBPATH)},
            {"FRDBPATH", text(s.FRDBPATH)},
            {"NEWSTEP_LABEL", text(s.NEWSTEP_LABEL)},
            {"DUMMY_LABEL", text(s.DUMMY_LABEL)},
            {"USE_FREEPAGE", s.USE_FREEPAGE},
            {"ROW", s.ROW},
            {"COLUMN", s.COLUMN},
            {"MAX_CRITERIA", s.MAX_CRITERIA},
            {"MAXCRITEMS", s.MAXCRITEMS},
            {"MAX_LESSON", s.MAX_LESSON},
            {"MAX_PAGE", s.MAX_PAGE},
            {"HEADER", s.HEADER},
            {"CHARSIZE", s.CHARSIZE},
            {"CHARWIDTH", s.CHARWIDTH},
            {"CHARHEIGHT", s.CHARHEIGHT},
            {"SIZE", s.SIZE},
            {"AUTOSAVE", s.AUTOSAVE},
            {"MAX_AUTO_TEXT", s.MAX_AUTO_TEXT},
            {"STATIC_COLOR", text(s.STATIC_COLOR)},
            {"TITLE_COLOR", text(s.TITLE_COLOR)},
            {"TEXT_COLOR", text(s.TEXT_COLOR)},
            {"DEFAULT_ACT", text(s.DEFAULT_ACT)},
            {"DEFAULT_INA", text(s.DEFAULT_INA)},
            {"PREFIX", text(s.PREFIX)},
            {"profile_mode", s.profile_mode},
            {"flags", flags_json(s.flags)}};
  Json attribs = attrib_json(s);
  // items() returns a list of copies, which lives until the loop ends. Each group is a key not
  // used above, so it is appended at the end; an existing key would have its value replaced in
  // place.
  for (auto& [key, value] : attribs.items()) json[key] = value;
  json["MALF_FRAME"] = malf_frame_json(s);
  json["LessonRangeList"] = ranges_json(s.LessonRangeList);
  json["PopupRangeList"] = ranges_json(s.PopupRangeList);
  json["ProfilePopupRangeList"] = ranges_json(s.ProfilePopupRangeList);
  return json;
}

// The settings as the file gives them: reader, defaults, statements and
// final checks, without the start-up adjustments.
void run_settings(ToolContext& context) {
  ConsoleUiPort& ui = context.console();
  InitSettings settings;
  StatusWord status = read_init_file(context.options.init, settings, ui);
  // On failure standard output stays empty and the error goes to the console port with the file's
  // name, so a program reading the output never gets half a JSON text.
  if (status != kOk) {
    show_error(ui, status, context.options.init);
  } else {
    // dump leaves out the final line end, so it is added here.
    std::cout << settings_json(settings).dump(2) << '\n';
  }
  context.exit_code = context.exit_for(status);
}

}  // namespace

void add_settings_command(ToolCommand& app, ToolContext& context) {
  auto* cmd = app.add_subcommand("settings", "read the initialization file and print the settings");
  // The callback keeps a reference to the context, which must therefore outlive the run of the
  // command.
  cmd->callback([&context] { run_settings(context); });
}

}  // namespace lp::tool
