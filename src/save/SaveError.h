#pragma once
// A save file that cannot be read, deciphered, parsed or written. The message names what went
// wrong (never the key), so that logs and the save tool can show it as one line.
#include <stdexcept>
#include <string>

namespace save {

class SaveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace save
