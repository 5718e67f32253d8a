// Everything an add-in needs: every folder of the proxy layer, and the runtime beneath it.
#pragma once

#include "tessary/proxy/callbacks/Callbacks.h"
#include "tessary/proxy/core/Core.h"
#include "tessary/proxy/events/Events.h"
#include "tessary/proxy/foundation/Foundation.h"
#include "tessary/proxy/model/Model.h"
#include "tessary/proxy/resources/Resources.h"
#include "tessary/proxy/services/Services.h"
#include "tessary/proxy/steel/Steel.h"
#include "tessary/proxy/values/Values.h"
#include "tessary/runtime/Delegate.h"
#include "tessary/runtime/GCHandle.h"
#include "tessary/runtime/Guid.h"
