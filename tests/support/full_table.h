#pragma once

#include "tables/programming.h"

namespace qav::test {

/// A programming in which all that a memory file keeps is filled in, with valid and varied values.
Programming full_table();

} // namespace qav::test
