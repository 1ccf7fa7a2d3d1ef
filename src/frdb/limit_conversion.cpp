/*
 * Converts the limits of an input value from the units of the frame database to those of the CDB,
 * and replaces the scaling by its inverse. Numbers pass through as texts: they are parsed,
 * computed, written with fixed decimals, trimmed and stored in the catalogue again. Both
 * conversions overwrite the body they read, so running one again on the same body would apply the
 * inverse scaling to limits already converted.
 */
#include "frdb/limit_conversion.h"

#include "cdb/number_text.h"

namespace lp {
namespace {

FrdbText trimmed(CdbCatalog& catalog, double value, int decimals) {
  return catalog.store_text(trim_number_text(fixed_text(value, decimals)));
}

// "%.3f" of a REAL limit, moved by a thousandth when rounding took it past
// the limit in the direction that would widen the range.
FrdbText real_limit(CdbCatalog& catalog, double limit, bool is_minimum) {
  std::string text = fixed_text(limit, 3);
  const double written = real_or_zero(text);
  // A minimum of 1.2344 is written as 1.234, which is too low, so 1.2354 is written instead and
  // gives 1.235. A maximum of 1.2346 likewise goes from 1.235 to 1.234.
  if (is_minimum && written < limit) text = fixed_text(limit + 0.001, 3);
  if (!is_minimum && written > limit) text = fixed_text(limit - 0.001, 3);
  return catalog.store_text(trim_number_text(text));
}

// Compares the value as written, after rounding, and takes over the text of a limit it passes, so
// the stored default cannot differ from that limit by a rounding step.
FrdbText real_default(CdbCatalog& catalog, const ValinpBody& body, double value) {
  std::string text = fixed_text(value, 3);
  const double written = real_or_zero(text);
  if (body.MINIMUM.given() && real_or_zero(body.MINIMUM.view()) > written)
    text = body.MINIMUM.str();
  if (body.MAXIMUM.given() && real_or_zero(body.MAXIMUM.view()) < written)
    text = body.MAXIMUM.str();
  return catalog.store_text(trim_number_text(text));
}

FrdbText integer_default(CdbCatalog& catalog, const ValinpBody& body, double value) {
  if (body.MINIMUM.given() && value < real_or_zero(body.MINIMUM.view()))
    value = real_or_zero(body.MINIMUM.view());
  if (body.MAXIMUM.given() && value > real_or_zero(body.MAXIMUM.view()))
    value = real_or_zero(body.MAXIMUM.view());
  return catalog.store_text(integer_text(truncate_to_int32(value)));
}

}  // namespace

// Drops trailing zeros but keeps one digit after the point: "2.500" becomes "2.5" and "3.000"
// becomes "3.0". A text without a point, such as "1200", is left whole.
std::string trim_number_text(std::string_view text) {
  std::string out(text);
  if (out.find('.') == std::string::npos) return out;
  while (out.size() >= 2 && out.back() == '0' && out[out.size() - 2] != '.') out.pop_back();
  return out;
}

void convert_valinp_limits(CdbCatalog& catalog, ValinpBody& body) {
  const bool real = body.data_type == DataType::REAL;
  if (!real && body.data_type != DataType::INTEGER) return;
  // Both factors are read before their fields are overwritten, as the limits still need the
  // forward values. With scale 2 and translation 10 the fields become 0.5 and -5.0; a minimum of 3
  // becomes 16, and 16 * 0.5 - 5 gives 3 again.
  const double scale = body.SCALE.given() ? real_or_zero(body.SCALE.view()) : 1.0;
  const double translate = body.TRANSLATE.given() ? real_or_zero(body.TRANSLATE.view()) : 0.0;
  if (body.SCALE.given()) body.SCALE = trimmed(catalog, 1.0 / scale, 6);
  if (body.TRANSLATE.given()) body.TRANSLATE = trimmed(catalog, -translate / scale, 6);
  auto to_cdb = [&](const FrdbText& text) { return real_or_zero(text.view()) * scale + translate; };
  if (body.MINIMUM.given()) {
    double m = to_cdb(body.MINIMUM);
    body.MINIMUM = real ? real_limit(catalog, m, true)
                        : catalog.store_text(integer_text(truncate_to_int32(m)));
  }
  if (body.MAXIMUM.given()) {
    double m = to_cdb(body.MAXIMUM);
    body.MAXIMUM = real ? real_limit(catalog, m, false)
                        : catalog.store_text(integer_text(truncate_to_int32(m)));
  }
  // The default comes last because it is held within the limits already converted above.
  if (body.DEFAULT.given()) {
    double d = to_cdb(body.DEFAULT);
    body.DEFAULT = real ? real_default(catalog, body, d) : integer_default(catalog, body, d);
  }
}

void scale_malfunction_limits(CdbCatalog& catalog, ValinpBody& body) {
  if (body.data_type != DataType::REAL || !body.SCALE.given() || !body.MINIMUM.given() ||
      !body.MAXIMUM.given()) {
    return;
  }
  // Computed in single precision, which can show in the six decimals: 100.1 with a scale of 1 is
  // written as 100.099998. TRANSLATE and DEFAULT take no part and stay as they are.
  const float scale = to_float(real_or_zero(body.SCALE.view()));
  const float minimum = scale * to_float(real_or_zero(body.MINIMUM.view()));
  const float maximum = scale * to_float(real_or_zero(body.MAXIMUM.view()));
  const float inverse = 1.0f / scale;
  body.MINIMUM = trimmed(catalog, minimum, 6);
  body.MAXIMUM = trimmed(catalog, maximum, 6);
  body.SCALE = trimmed(catalog, inverse, 6);
}

}  // namespace lp
