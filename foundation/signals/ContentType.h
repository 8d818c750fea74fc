#pragma once

// The enumeration lives with the settings that name it; kept here for the signals that carry it.
#include "foundation/settings/ContentType.h"
