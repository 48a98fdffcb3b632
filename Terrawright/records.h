// Terrawright's records, as the shared library sees them in this program's
// build: the library's own, and the square, the databases and msc of UTILS.
#pragma once
#include "Hl_types.h"
#include "UTILS.h"
