#pragma once
#include <streambuf>

namespace lp {

// Passes text on to another stream buffer with every line feed written as
// carriage return and line feed, so that a text file written through it
// has the same line ends on every platform.
class CrlfStreamBuf : public std::streambuf {
 public:
  explicit CrlfStreamBuf(std::streambuf& target) : target_(target) {}

 protected:
  int_type overflow(int_type c) override;
  int sync() override { return target_.pubsync(); }

 private:
  std::streambuf& target_;
};

}  // namespace lp
