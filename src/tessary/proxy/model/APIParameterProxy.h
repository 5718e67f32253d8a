// ParameterProxy: one parameter of one element.
//
//   Ref<ParameterProxy> mark = wall->get_Parameter(BuiltInParameterProxy::ElementMark);
//   mark->Set(String("A-12"));          // inside a transaction
//   mark->AsString() == "A-12";
//
// It refers to the element weakly, so it reads as invalid once the element is deleted or its document closed,
// and owns its own copy of the parameter id and an access object on the element's document, both released
// with the proxy. Hand-written: native failures reach the caller untranslated.
#pragma once

#include "tessary/native/database/model/Element.h"
#include "tessary/proxy/core/lifetime/APIObjectProxy.h"
#include "tessary/proxy/model/APIBuiltInParameterProxy.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace Norvale::Tessary::Proxy {

class ElementProxy;

class ParameterProxy final : public APIObjectProxy {
 public:
  ParameterProxy(Native::Element* element, Native::ElementId parameter);
  explicit ParameterProxy(NullReceiverTag tag) noexcept
      : APIObjectProxy(tag), m_pDocAccess(nullptr), m_pParameterId(nullptr) {}

  bool get_IsValidObject() const {
    requireReceiver();
    return m_wpRefObject.isValid();
  }

  System::Ref<ElementIdProxy> get_Id();
  System::Ref<ElementProxy> get_Element();
  String get_Name();
  StorageTypeProxy get_StorageType();
  // Whether the element holds a value of the parameter.
  bool get_HasValue();
  double AsDouble();
  int32_t AsInteger();
  String AsString();
  System::Ref<ElementIdProxy> AsElementId();
  // Each returns whether the value was taken: the type must be the parameter's.
  bool Set(double value);
  bool Set(int32_t value);
  bool Set(const String& value);
  bool Set(const System::Ref<ElementIdProxy>& value);

 protected:
  void Dispose(bool disposing) override;

 private:
  // Every member reaches the element here. A null receiver has none to reach, and says so as every hand-written
  // member does (NullReferenceException), not as a parameter whose element was deleted.
  Native::Element* element() const {
    requireReceiver();
    return m_wpRefObject.getValidPtr();
  }
  const Native::ParamDef& definition() const;
  Native::ParameterValue value() const;
  bool set(const Native::ParameterValue& value);

  TessaryDBAPIManagedWeakPointer<Native::Element> m_wpRefObject;
  Native::ControlledConstDocAccess* m_pDocAccess;
  Native::ElementId* m_pParameterId;
};

}  // namespace Norvale::Tessary::Proxy
