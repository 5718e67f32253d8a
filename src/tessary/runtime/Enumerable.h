// Enumeration: what a collection hands out to be walked, one item at a time.
//
//   Ref<IEnumerator> items = collection->GetEnumerator();
//   while (items->MoveNext()) use(items->currentObject());
//
// An enumerator belongs to the thread that walks it.
#pragma once

#include "tessary/runtime/Object.h"

namespace System {

class IEnumerator : public virtual Object {
 public:
  // Steps to the next item; false once past the last.
  virtual bool MoveNext() = 0;
  // The item stepped to, as an object (typed enumerators also offer it typed, as get_Current).
  virtual Ref<Object> currentObject() = 0;
  // Back to before the first item.
  virtual void Reset() = 0;
};

class IEnumerable : public virtual Object {
 public:
  virtual Ref<IEnumerator> GetEnumerator() = 0;
};

}  // namespace System
