// The steel-fabrication engine's side of the model: its callback, element and library bridges, the steel model
// manager with its geometry carriers, and each document's steel model information.
#pragma once

#include "tessary/proxy/steel/APIISteelElementProxy.h"
#include "tessary/proxy/steel/APIISteelModelCallbackProxy.h"
#include "tessary/proxy/steel/APIISteelModelLibraryProxy.h"
#include "tessary/proxy/steel/APISteelModelInfoProxy.h"
#include "tessary/proxy/steel/APISteelModelManagerProxy.h"
