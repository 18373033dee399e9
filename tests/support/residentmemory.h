#pragma once

namespace testsupport {

// This process's resident memory now, in megabytes (0 where unknown).
double residentMegabytes();

}  // namespace testsupport
