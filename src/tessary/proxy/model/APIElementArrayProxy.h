// ElementArrayProxy: an array of elements in the order they were put in; the same element may appear twice.
#pragma once

#include "tessary/proxy/model/APIBoxCollectionProxy.h"
#include "tessary/proxy/model/APIElementProxy.h"

namespace Norvale::Tessary::Proxy {

class ElementArrayProxy final : public CollectionProxyBase, public System::IEnumerable {
  TESSARY_HANDWRITTEN_CLASS("DB", ElementArrayProxy)

 public:
  using Box = APIUnmanagedBox<ElementProxy, APIUnmanagedBoxComparators::ByIdProperty>;
  using Container = Native::Arr<Box>;
  using Iterator = BoxIteratorProxy<ElementArrayProxy>;

  ElementArrayProxy();
  explicit ElementArrayProxy(NullReceiverTag tag) noexcept : CollectionProxyBase(tag) {}

  int32_t get_Size();
  bool get_IsEmpty();
  // ArgumentExceptionProxy "index is out of range" (parameter "index") outside 0 to Size - 1.
  System::Ref<ElementProxy> get_Item(int32_t index);
  void set_Item(int32_t index, const System::Ref<ElementProxy>& element);
  void Append(const System::Ref<ElementProxy>& element);
  // Inserts before index; index may be Size, which appends.
  void Insert(const System::Ref<ElementProxy>& element, int32_t index);
  void Clear();
  System::Ref<Iterator> ForwardIterator();
  System::Ref<System::IEnumerator> GetEnumerator() override { return ForwardIterator(); }

  Container& container() const { return alive(m_pContainer); }
  static System::Ref<ElementProxy> currentOf(const Box& box) { return apiConvertToManaged(box); }

 private:
  explicit ElementArrayProxy(Container* container) : CollectionProxyBase(container), m_pContainer(container) {}
  void requireIndex(int32_t index, int32_t limit, const FunctionId& member);
  Container* m_pContainer = nullptr;  // owned through the base, which frees it
};
using ElementArrayIteratorProxy = ElementArrayProxy::Iterator;

}  // namespace Norvale::Tessary::Proxy
