#pragma once

// The former name of registration.h, kept until everything that includes it has moved.
#include "livehelp/registration.h"
