/*
 * Holds the checks and exceptions shared by the boxed collections and their iterators, and the
 * array of elements. The array's changing members run their checks before they touch the container
 * and call changed() last, so a refused call leaves both contents and version as they were.
 * Iterators compare that version with the one they were made at.
 */
#include "tessary/proxy/model/APIBoxCollectionProxy.h"

#include "tessary/proxy/model/APIDefinitionBindingMapProxy.h"
#include "tessary/proxy/model/APIElementArrayProxy.h"

namespace Norvale::Tessary::Proxy {

void CollectionProxyBase::requireWritable(const FunctionId& member) const {
  if (get_IsReadOnly()) throw InvalidOperationExceptionProxy(member, "Collection is read-only");
}

void CollectionProxyBase::throwNullItem(const FunctionId& member, const char* parameter) {
  throw ArgumentNullExceptionProxy(member, parameter);
}

// Disposal is tested first because an equal version does not show that the container still exists.
void IteratorProxyBase::requireUnchanged(const CollectionProxyBase& collection, const FunctionId& member) const {
  if (!collection.get_IsValidObject())
    throw InvalidObjectExceptionProxy(member, "The collection of this iterator has been disposed.");
  // An iterator made at version 3 fails on its next use once an Append has raised the collection
  // to 4.
  if (collection.version() != version_)
    throw InvalidOperationExceptionProxy(member, "The collection was changed after the iterator was made.");
}

// Reached before the first MoveNext, after a Reset, and once MoveNext has run past the last item.
void IteratorProxyBase::throwNoCurrentItem(const FunctionId& member) {
  throw InvalidOperationExceptionProxy(member, "The iterator is not on an item.");
}

// An ordinary function, so the instantiations of the map template share one copy of this throw.
void throwMissingKeyOf(const FunctionId& member) {
  throw ArgumentExceptionProxy(member, "The key is not in the map.", "key");
}

BindingProxy::BindingProxy(System::Ref<CategorySetProxy> categories) : categories_(std::move(categories)) {}

// --- ElementArrayProxy ----------------------------------------------------------------------------------------

ElementArrayProxy::ElementArrayProxy() : ElementArrayProxy(new Container()) {}

int32_t ElementArrayProxy::get_Size() {
  return TessaryDBAPIUtilityManaged::limit_cast<int, int>(container().size(), "int", __FILE__, __LINE__);
}

bool ElementArrayProxy::get_IsEmpty() { return container().empty(); }

// The limit is inclusive. With three items, reading and replacing pass 2 and accept 0 to 2, while
// Insert passes 3 and so also accepts the position after the last item. On an empty array the
// limit for reading is -1, which refuses every index.
void ElementArrayProxy::requireIndex(int32_t index, int32_t limit, const FunctionId& member) {
  if (index < 0 || index > limit) throw ArgumentExceptionProxy(member, "index is out of range", "index");
}

System::Ref<ElementProxy> ElementArrayProxy::get_Item(int32_t index) {
  requireIndex(index, get_Size() - 1, here(classInfo.name));
  return apiConvertToManaged(container()[index]);
}

void ElementArrayProxy::set_Item(int32_t index, const System::Ref<ElementProxy>& element) {
  requireWritable(here(classInfo.name));
  if (element == nullptr) throwNullItem(here(classInfo.name), "element");
  requireIndex(index, get_Size() - 1, here(classInfo.name));
  container()[index] = apiConvert<Box>(element);
  // Replacing an item counts as a change although the size stays the same, so open iterators stop
  // working.
  changed();
}

void ElementArrayProxy::Append(const System::Ref<ElementProxy>& element) {
  requireWritable(here(classInfo.name));
  if (element == nullptr) throwNullItem(here(classInfo.name), "element");
  container().appendOne(apiConvert<Box>(element), 2);
  changed();
}

// Unlike Append and the indexer, Insert boxes whatever it is given: a box may hold null.
void ElementArrayProxy::Insert(const System::Ref<ElementProxy>& element, int32_t index) {
  requireWritable(here(classInfo.name));
  requireIndex(index, get_Size(), here(classInfo.name));
  container().insertOne(apiConvert<Box>(element), index, 2);
  changed();
}

// Bumps the version even if the array was already empty.
void ElementArrayProxy::Clear() {
  requireWritable(here(classInfo.name));
  container().clear();
  changed();
}

// The iterator takes a reference to this array, which keeps the array alive while the iterator is.
// It starts before the first item, so MoveNext must come before get_Current.
System::Ref<ElementArrayProxy::Iterator> ElementArrayProxy::ForwardIterator() {
  return System::gcnew<Iterator>(System::ref(this));
}

}  // namespace Norvale::Tessary::Proxy
