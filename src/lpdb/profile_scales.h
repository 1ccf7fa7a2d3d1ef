#pragma once
#include "lpdb/lpdb.h"

namespace lp {

// Profile scale records through the 50-slot table.
StatusWord add_profile_scale(Lpdb& db, ProfileScaleRecord& record);
StatusWord delete_profile_scale(Lpdb& db, int index);
StatusWord read_profile_scale(Lpdb& db, int index, ProfileScaleRecord& out);
StatusWord write_profile_scale(Lpdb& db, int index, ProfileScaleRecord& record);
// The record at `index`'s slot offset, for rebuild and check; 40 for a bad index.
StatusWord profile_scale_offset(Lpdb& db, int index, std::int32_t& offset);

// The time and altitude steps and the normalised start of a scale.
void normalise_profile_scale(ProfileScaleRecord& record);

}  // namespace lp
