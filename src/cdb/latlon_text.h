#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace lp {

enum class LatLonKind { Latitude, Longitude };

// N45:30:15, S45:30:15.50, E122:05:30; with decimal minutes N45:30.25.
// Seconds of arc, north and east positive.
std::string format_latlon(LatLonKind kind, double seconds, bool decimal_minutes);

// Accepts both forms whatever the setting; none when the text does not
// parse (the caller reports message 71 for a latitude, 70 for a longitude).
std::optional<float> parse_latlon(LatLonKind kind, std::string_view text);

}  // namespace lp
