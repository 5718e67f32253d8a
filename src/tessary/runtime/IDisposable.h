// The disposable interface: Dispose releases what an object holds now, on the calling thread, instead of
// leaving it to the finalizer.
#pragma once

#include "tessary/runtime/Object.h"

namespace System {

class IDisposable : public virtual Object {
 public:
  virtual void Dispose() = 0;
};

// The base of every event's argument object.
class EventArgs : public virtual Object {};

}  // namespace System
