#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace lp {

class UiPort;

// Capacities of the settings' text fields, in characters. Values that are
// longer are cut to these lengths when they are stored.
inline constexpr std::size_t kNameCapacity16 = 16;
inline constexpr std::size_t kNameCapacity17 = 17;
inline constexpr std::size_t kNameCapacity49 = 49;
inline constexpr std::size_t kPrefixCapacity = 4;

inline constexpr int kRangeSlots = 25;
inline constexpr int kMalfFrameSlots = 10;

struct PageRange {
  std::uint16_t low = 0;
  std::uint16_t high = 0;
  bool operator==(const PageRange&) const = default;
};

struct PageRangeList {
  int count = 0;
  bool overlap = false;
  std::array<PageRange, kRangeSlots> ranges{};
  bool operator==(const PageRangeList&) const = default;
};

// The flag options of PAGE_ATTRIB, named by their keywords.
struct PageFlags {
  bool PROFILE_POPUP = false;
  bool MULTI_PAGE = false;
  bool DISPLAY_SET = false;
  bool SRC_NUMBER = false;
  bool ALLOW_RELATIVE = false;
  bool USER_DELAYSET = false;
  bool SIM_TOUCH = false;
  bool NO_CONDITION = false;
  bool DEFAULT_SET = false;
  bool NO_AUTO_SEQ = false;
  bool NO_VARMALF = false;
  bool NO_LESSON = false;
  bool ONE_ROW_AREA = false;
  bool GEN_AUTO_TEXT = false;
  bool USE_DEF_COLOR = false;
  bool CRIT_NOTEQUAL = false;
  bool SHOW_NEXTSTEP = false;
  bool DISPLAY_DATE = false;
  bool LATLON_FORMAT = false;
  bool SLASH_DISABLE = false;
  bool SINGLE_COLUMN = false;
  bool PAGE_LEVEL = false;
  bool SPLIT_RANGES = false;
  bool VG45_PAGES = false;
  bool CENTERING = false;
  // True when the option was given: the automatic profile is then off.
  bool AUTO_PROFILE_OFF = false;
  bool operator==(const PageFlags&) const = default;
};

// Bits of StepAttrib::given_mask.
inline constexpr std::uint16_t kStepActiveGiven = 0x0001;
inline constexpr std::uint16_t kStepInactiveGiven = 0x0002;
inline constexpr std::uint16_t kStepCurrentGiven = 0x0004;

struct StepAttrib {
  std::string ACTIVE = "RED";
  std::string INACTIVE = "GREEN";
  std::string CURRENT = "YELLOW";
  std::string CONDITION = "TLSELECT";
  std::string ACT_LABEL = "TLACTN";
  std::string PRESELECT;
  std::uint16_t given_mask = 0;
  bool operator==(const StepAttrib&) const = default;
};

struct AtisAttrib {
  std::string COLOR = "WHITE";
  std::string LABEL = "TLATIS";
  bool operator==(const AtisAttrib&) const = default;
};

struct TouchBlock {
  std::uint8_t WIDTH = 3;
  std::uint8_t HEIGHT = 2;
  std::uint8_t STCOL = 2;
  std::int16_t TYPE = -1;  // -1: not given
  bool operator==(const TouchBlock&) const = default;
};

struct ProfileArea {
  std::int16_t STCOL = 6;
  std::int16_t STROW = 3;
  std::int16_t ENDCOL = 89;
  std::int16_t ENDROW = 45;
  bool operator==(const ProfileArea&) const = default;
};

struct ProfAttrib {
  std::string BCKGRD_COLOR = "REGULAR_INA";
  std::string LINE_COLOR = "REGULAR_INA";
  std::string ARROW_COLOR = "REGULAR_INA";
  std::string BORDER_COLOR = "REGULAR_INA";
  std::string GRID_COLOR = "REGULAR_INA";
  bool TIME_BAR = false;
  bool TIME_BAR2 = false;
  std::string TIME_BAR_COLOR = "REGULAR_INA";
  std::string TIME_BAR_COLOR2 = "REGULAR_INA";
  std::string TIME_BAR_LABEL;
  std::string TIME_BAR_LABEL2;
  std::int16_t TIME_BAR_WIDTH = 5;
  std::string AC_ICON;
  std::string ALTITUDE_LABEL;
  std::int16_t LINE_WIDTH = 1;
  std::int16_t ARROW_WIDTH = 1;
  ProfileArea AREA;
  bool TIME_ALT_REMIND = false;
  bool USE_FLVL = false;
  bool operator==(const ProfAttrib&) const = default;
};

struct PopupAttrib {
  std::string ACTIVE = "REGULAR_ACT";
  std::string INACTIVE = "REGULAR_INA";
  std::int16_t WIDTH = 10;
  std::int16_t HEIGHT = 10;
  std::int16_t TYPE = 2000;
  bool operator==(const PopupAttrib&) const = default;
};

struct HelpAttrib {
  std::int16_t WIDTH = 0;
  std::int16_t HEIGHT = 0;
  bool operator==(const HelpAttrib&) const = default;
};

// The one settings record, filled from the initialization file at start-up
// and read-only afterwards. Paths end with a directory separator when set.
struct InitSettings {
  std::string TELVO2_SRCPATH;
  std::string SRCPATH;
  std::string LPDBPATH;
  std::string FRDBPATH;
  std::string NEWSTEP_LABEL = "TLNST";
  std::string DUMMY_LABEL = "TLDUMGEN";
  bool USE_FREEPAGE = true;

  std::int16_t ROW = 40;
  std::int16_t COLUMN = 64;
  std::int16_t MAX_CRITERIA = 3;
  std::int16_t MAXCRITEMS = -1;
  std::int16_t MAX_LESSON = 100;
  std::int16_t MAX_PAGE = 40;
  std::int16_t HEADER = -1;
  std::int16_t CHARSIZE = -1;
  std::int16_t CHARWIDTH = -1;
  std::int16_t CHARHEIGHT = -1;
  std::int16_t SIZE = -1;
  std::int32_t AUTOSAVE = 0;
  std::int16_t MAX_AUTO_TEXT = 8;
  std::string STATIC_COLOR = "GREEN";
  std::string TITLE_COLOR = "WHITE";
  std::string TEXT_COLOR;
  std::string DEFAULT_ACT;
  std::string DEFAULT_INA;
  std::string PREFIX;
  int profile_mode = 0;  // 0 none, 1 STD_PROFILE, 2 VERTICAL_PROFILE
  PageFlags flags;

  StepAttrib STEP_ATTRIB;
  AtisAttrib ATIS_ATTRIB;
  TouchBlock TOUCH_BLOCK;
  ProfAttrib PROF_ATTRIB;
  PopupAttrib POPUP_ATTRIB;
  HelpAttrib HELP_ATTRIB;
  std::array<std::int16_t, kMalfFrameSlots> MALF_FRAME{};
  int malf_frame_count = 0;

  PageRangeList LessonRangeList;
  PageRangeList PopupRangeList;
  PageRangeList ProfilePopupRangeList;
  bool operator==(const InitSettings&) const = default;
};

// Every setting back to its default; the range lists empty.
void set_default_settings(InitSettings& settings);

// After the last statement: orders the range lists, warns (200) once when
// ranges overlap, in profile mode clears MULTI_PAGE (unless PROFILE_POPUP)
// and DISPLAY_SET, then checks the page settings (settings_checks.h).
void finish_settings(InitSettings& settings, UiPort& ui);

// What start-up derives before lpdb.dat is opened, so that every program
// opens it with the same settings: PROFILE_POPUP implies profile mode 1 and
// takes the profile popup ranges as popup ranges; in profile mode the
// profile area spans a multiple of 12 columns.
void adjust_settings_for_startup(InitSettings& settings);

}  // namespace lp
