/*
 * Turns the real user id from getuid() into decimal text.
 */
#include "platform/user_id.h"

#include <unistd.h>

namespace lp {

std::string current_user_id() {
  return std::to_string(static_cast<unsigned long>(::getuid()));
}

}  // namespace lp
