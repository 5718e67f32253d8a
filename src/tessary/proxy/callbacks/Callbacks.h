// Callbacks that add-ins implement for native code to call.
#pragma once

#include "tessary/proxy/callbacks/APIUpdaterProxy.h"
