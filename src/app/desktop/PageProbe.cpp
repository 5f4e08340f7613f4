#include "app/PageProbe.h"

namespace app {

void InstallPageProbe() {}

}  // namespace app
