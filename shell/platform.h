// The platform interface lives in platform/platform.h; this name is kept so
// that code written against the old place still builds.
#pragma once

#include "platform/platform.h"
