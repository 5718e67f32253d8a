// The hand-written collections: sets, arrays and maps of managed objects, kept in native containers of boxes.
//
//   auto walls = gcnew<ElementSetProxy>();
//   walls->Insert(wall);                      // one entry per element id, however many proxies of it
//   for (auto it = walls->ForwardIterator(); it->MoveNext();) use(it->get_Current());
//
// A collection owns its container, which holds each item through a box (a strong reference), so the items
// live while they are in it. A read-only collection refuses every change with "Collection is read-only".
// Each change bumps the collection's version; an iterator made before it, or one whose collection was
// disposed, raises instead of reading a container that moved under it. A collection and its iterators belong
// to the thread that uses them.
#pragma once

#include <cstdint>
#include <type_traits>

#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/native/fundil/containers/Map.h"
#include "tessary/native/fundil/containers/Set.h"
#include "tessary/proxy/core/lifetime/APIObjectProxy.h"
#include "tessary/proxy/foundation/APIUnmanagedBox.h"
#include "tessary/proxy/model/TessaryDBAPIUtilityManaged.h"
#include "tessary/runtime/Enumerable.h"

namespace Norvale::Tessary::Proxy {

// What every collection shares, compiled once.
class CollectionProxyBase : public APIObjectProxy {
 public:
  std::uint64_t version() const noexcept { return version_; }

 protected:
  template <class Container>
  explicit CollectionProxyBase(Container* container) : APIObjectProxy(container, /*autoDestruct*/ true) {}
  explicit CollectionProxyBase(NullReceiverTag tag) noexcept : APIObjectProxy(tag) {}

  // InvalidOperationExceptionProxy "Collection is read-only" for a read-only collection.
  void requireWritable(const FunctionId& member) const;
  void changed() noexcept { ++version_; }
  // The contents, once the collection is known to be alive; a disposed collection raises instead.
  template <class Container>
  Container& alive(Container* container) const {
    (void)getValidPointer();
    return *container;
  }
  [[noreturn]] static void throwNullItem(const FunctionId& member, const char* parameter);

 private:
  std::uint64_t version_ = 0;
};

// What every iterator shares, compiled once.
class IteratorProxyBase : public APIObjectProxy, public System::IEnumerator {
 protected:
  template <class NativeIterator>
  IteratorProxyBase(NativeIterator* iterator, const CollectionProxyBase& collection)
      : APIObjectProxy(iterator, /*autoDestruct*/ true), version_(collection.version()) {}
  explicit IteratorProxyBase(NullReceiverTag tag) noexcept : APIObjectProxy(tag), version_(0) {}

  // Raises unless the collection is alive and unchanged since the iterator was made.
  void requireUnchanged(const CollectionProxyBase& collection, const FunctionId& member) const;
  [[noreturn]] static void throwNoCurrentItem(const FunctionId& member);

  bool started_ = false;

 private:
  std::uint64_t version_;
};

// An iterator over Collection's container. Collection says what an element yields: currentOf, and keyOf for
// maps.
template <class Collection>
class BoxIteratorProxy final : public IteratorProxyBase {
  using Container = typename Collection::Container;
  using NativeIterator = typename Container::const_iterator;

 public:
  explicit BoxIteratorProxy(System::Ref<Collection> collection)
      : IteratorProxyBase(new NativeIterator(), *collection), m_collection(std::move(collection)) {
    m_pIterator = nativeAs<NativeIterator>();
  }
  explicit BoxIteratorProxy(NullReceiverTag tag) noexcept : IteratorProxyBase(tag), m_pIterator(nullptr) {}

  bool MoveNext() override {
    const Container& container = checked(here(Collection::iteratorName));
    if (!started_) {
      *m_pIterator = container.begin();
      started_ = true;
    } else if (*m_pIterator != container.end()) {
      ++*m_pIterator;
    }
    return *m_pIterator != container.end();
  }
  auto get_Current() {
    const Container& container = checked(here(Collection::iteratorName));
    if (!started_ || *m_pIterator == container.end()) throwNoCurrentItem(here(Collection::iteratorName));
    return Collection::currentOf(**m_pIterator);
  }
  auto get_Key() requires requires(const typename Container::value_type& e) { Collection::keyOf(e); }
  {
    const Container& container = checked(here(Collection::iteratorName));
    if (!started_ || *m_pIterator == container.end()) throwNoCurrentItem(here(Collection::iteratorName));
    return Collection::keyOf(**m_pIterator);
  }
  void Reset() override {
    checked(here(Collection::iteratorName));
    started_ = false;
  }
  System::Ref<System::Object> currentObject() override { return get_Current(); }

 private:
  const Container& checked(const FunctionId& member) {
    nativeAs<NativeIterator>();  // an iterator that was disposed
    requireUnchanged(*m_collection, member);
    return m_collection->container();
  }

  System::Ref<Collection> m_collection;
  NativeIterator* m_pIterator;
};

// A set of T, ordered and made unique by the comparator C (ByIdProperty, ByHashCode).
template <class Self, class T, class C>
class BoxSetProxy : public CollectionProxyBase, public System::IEnumerable {
 public:
  using Box = APIUnmanagedBox<T, C>;
  using Container = Native::crs_impl::Set<Box>;
  using Iterator = BoxIteratorProxy<Self>;

  BoxSetProxy() : BoxSetProxy(new Container()) {}

  int32_t get_Size() {
    return TessaryDBAPIUtilityManaged::limit_cast<int, unsigned int>(static_cast<unsigned int>(container().size()),
                                                                     "int", __FILE__, __LINE__);
  }
  bool get_IsEmpty() { return container().empty(); }
  // False when an equal item is there already.
  bool Insert(const System::Ref<T>& item) {
    requireWritable(here(Self::classInfo.name));
    if (item == nullptr) throwNullItem(here(Self::classInfo.name), "item");
    bool inserted = container().insert(apiConvert<Box>(item)).second;
    if (inserted) changed();
    return inserted;
  }
  // The number of items removed: 0 or 1.
  int32_t Erase(const System::Ref<T>& item) {
    requireWritable(here(Self::classInfo.name));
    if (item == nullptr) throwNullItem(here(Self::classInfo.name), "item");
    auto erased = container().erase(apiConvert<Box>(item));
    if (erased) changed();
    return static_cast<int32_t>(erased);
  }
  bool Contains(const System::Ref<T>& item) {
    if (item == nullptr) throwNullItem(here(Self::classInfo.name), "item");
    return container().find(apiConvert<Box>(item)) != container().end();
  }
  void Clear() {
    requireWritable(here(Self::classInfo.name));
    container().clear();
    changed();
  }
  System::Ref<Iterator> ForwardIterator() { return System::gcnew<Iterator>(self()); }
  System::Ref<System::IEnumerator> GetEnumerator() override { return ForwardIterator(); }

  Container& container() const { return alive(m_pContainer); }
  static System::Ref<T> currentOf(const Box& box) { return apiConvertToManaged(box); }

 protected:
  explicit BoxSetProxy(NullReceiverTag tag) noexcept : CollectionProxyBase(tag) {}

 private:
  explicit BoxSetProxy(Container* container) : CollectionProxyBase(container), m_pContainer(container) {}
  Container* m_pContainer = nullptr;  // owned through the base, which frees it
  System::Ref<Self> self() { return System::ref(static_cast<Self*>(this)); }
};

// A map from K to V, ordered and made unique by the key comparator KC.
template <class Self, class K, class KC, class V, class VC>
class BoxMapProxy : public CollectionProxyBase, public System::IEnumerable {
 public:
  using KeyBox = APIUnmanagedBox<K, KC>;
  using ValueBox = APIUnmanagedBox<V, VC>;
  using Container = Native::crs::Map<KeyBox, ValueBox>;
  using Iterator = BoxIteratorProxy<Self>;
  using Key = APIUnmanagedBoxes::Handle<K>;
  using Value = APIUnmanagedBoxes::Handle<V>;

  BoxMapProxy() : BoxMapProxy(new Container()) {}
  explicit BoxMapProxy(NullReceiverTag tag) noexcept : CollectionProxyBase(tag) {}

  int32_t get_Size() {
    return TessaryDBAPIUtilityManaged::limit_cast<int, unsigned int>(static_cast<unsigned int>(container().size()),
                                                                     "int", __FILE__, __LINE__);
  }
  bool get_IsEmpty() { return container().empty(); }
  // True when the pair was added; false when an equal key is there, which keeps its value.
  bool Insert(const Key& key, const Value& item) {
    requireWritable(here(Self::classInfo.name));
    if (key == nullptr) throwNullItem(here(Self::classInfo.name), "key");
    bool inserted = container().insert({apiConvert<KeyBox>(key), apiConvert<ValueBox>(item)}).second;
    if (inserted) changed();
    return inserted;
  }
  // The value under key; ArgumentExceptionProxy when there is none.
  Value get_Item(const Key& key) {
    if (key == nullptr) throwNullItem(here(Self::classInfo.name), "key");
    auto found = container().find(apiConvert<KeyBox>(key));
    if (found == container().end()) throwMissingKey(here(Self::classInfo.name));
    return apiConvertToManaged(found->second);
  }
  void set_Item(const Key& key, const Value& item) {
    requireWritable(here(Self::classInfo.name));
    if (key == nullptr) throwNullItem(here(Self::classInfo.name), "key");
    container()[apiConvert<KeyBox>(key)] = apiConvert<ValueBox>(item);
    changed();
  }
  bool Contains(const Key& key) {
    if (key == nullptr) throwNullItem(here(Self::classInfo.name), "key");
    return container().find(apiConvert<KeyBox>(key)) != container().end();
  }
  int32_t Erase(const Key& key) {
    requireWritable(here(Self::classInfo.name));
    if (key == nullptr) throwNullItem(here(Self::classInfo.name), "key");
    auto erased = container().erase(apiConvert<KeyBox>(key));
    if (erased) changed();
    return static_cast<int32_t>(erased);
  }
  void Clear() {
    requireWritable(here(Self::classInfo.name));
    container().clear();
    changed();
  }
  System::Ref<Iterator> ForwardIterator() { return System::gcnew<Iterator>(System::ref(static_cast<Self*>(this))); }
  System::Ref<System::IEnumerator> GetEnumerator() override { return ForwardIterator(); }

  Container& container() const { return alive(m_pContainer); }
  static Value currentOf(const typename Container::value_type& entry) { return apiConvertToManaged(entry.second); }
  static Key keyOf(const typename Container::value_type& entry) { return apiConvertToManaged(entry.first); }

 private:
  explicit BoxMapProxy(Container* container) : CollectionProxyBase(container), m_pContainer(container) {}
  [[noreturn]] static void throwMissingKey(const FunctionId& member);
  Container* m_pContainer = nullptr;  // owned through the base, which frees it
};

void throwMissingKeyOf(const FunctionId& member);

template <class Self, class K, class KC, class V, class VC>
void BoxMapProxy<Self, K, KC, V, VC>::throwMissingKey(const FunctionId& member) {
  throwMissingKeyOf(member);
  __builtin_unreachable();
}

}  // namespace Norvale::Tessary::Proxy

// The class info of a hand-written proxy with no native class of its own.
#define TESSARY_HANDWRITTEN_CLASS(ns, Class)                                                                         \
 public:                                                                                                             \
  static constexpr ::Norvale::Tessary::Proxy::ClassInfo classInfo{"Norvale::Tessary::Proxy::" ns "::" #Class, "",    \
                                                                  __FILE__, __LINE__, "API" #Class "TypeConverter"}; \
  static constexpr const char* iteratorName = "Norvale::Tessary::Proxy::" ns "::" #Class "Iterator";                 \
                                                                                                                     \
 private:
