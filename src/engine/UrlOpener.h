#pragma once
// Opens an address (a web page, a store page, mail) with the machine's default handler. The
// desktop build opens it through SDL; runs without a window only log it. Game code reaches it
// only through the host bridge, after the parental gate.
#include <string>

namespace engine {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    // False when the address could not be handed to the machine's handler.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
