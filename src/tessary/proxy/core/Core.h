// Everything of core/: the proxy shapes, their family lines and weak-link holders, the hand-written proxies'
// base, conversions, registration at start-up, the member shell and the bridge shell.
#pragma once

#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/core/MemberShell.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/convert/Tags.h"
#include "tessary/proxy/core/convert/ValueConverters.h"
#include "tessary/proxy/core/lifetime/APIObjectProxy.h"
#include "tessary/proxy/core/lifetime/ProxyFamily.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"
#include "tessary/proxy/core/lifetime/TessaryDBAPIManagedWeakPointer.h"
#include "tessary/proxy/core/startup/EntryRoutine.h"
#include "tessary/proxy/core/startup/Registration.h"
