/*
 * Raises the errors that the collection templates report, one function for each kind of failure.
 * All of them end in a throw and are declared noreturn, so a caller needs no return value or
 * fallback after the call.
 */
#include "tessary/runtime/Collections.h"

#include "tessary/runtime/Exception.h"

namespace System::detail {

void throwIndexOutOfRange(const char* paramName) {
  throw ArgumentOutOfRangeException(paramName,
                                    "Index was out of range. Must be non-negative and less than the size of the "
                                    "collection.");
}

void throwTooManyElements() { throw OutOfMemoryException("Array dimensions exceeded supported range."); }

void throwNullKey() { throw ArgumentNullException("key"); }

void throwNegativeCapacity() { throw ArgumentOutOfRangeException("capacity", "Non-negative number required."); }

void throwCollectionModified() {
  throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
}

void throwDuplicateKey(const String& key) {
  // The key arrives already turned into text, so this needs no template; a key 42 ends the message
  // with "Key: 42".
  throw ArgumentException(String("An item with the same key has already been added. Key: ") + key);
}

void throwKeyNotFound(const String& key) {
  throw KeyNotFoundException(String::Concat({u"The given key '", key.view(), u"' was not present in the dictionary."}));
}

}  // namespace System::detail
