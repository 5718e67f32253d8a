// The steel engine's library of parameter keys and their descriptions, registered with the manager:
//
//   manager->RegisterExtModelLibrary(gcnew<MyLibrary>());   // native code owns the library's bridge
//
// Every slot returns by value; a null list or string from the library gives native code an empty one. The
// array of ids native code passes in reaches the library as a copy.
#pragma once

#include "tessary/native/database/steel/SteelCallbacks.h"
#include "tessary/proxy/core/BridgeShell.h"
#include "tessary/proxy/steel/APISteelModelManagerProxy.h"

namespace Norvale::Tessary::Proxy {

using KeyGuidList = System::IList<System::Guid>;

// The interface a library author implements, shared by the wrapper and the bridge below. All
// members are pure virtual, so an implementation has to supply both key forms, text and integer,
// even if it works with one of them.
class ISteelModelLibraryBase : public ProxyInterfaceBase {
 public:
  virtual Ref<System::IList<String>> GetKeys(SteelElementParamTypeProxy paramType, Ref<DocumentProxy> doc,
                                             Ref<KeyGuidList> arr) = 0;
  virtual Ref<System::IList<int32_t>> GetIntKeys(SteelElementParamTypeProxy paramType, Ref<DocumentProxy> doc,
                                                 Ref<KeyGuidList> arr) = 0;
  // Describes an integer key, the form GetIntKeys lists; the String overload does the same for the
  // form GetKeys lists.
  virtual String GetParamDescription(SteelElementParamTypeProxy paramType, int32_t key) = 0;
  virtual String GetParamDescription(SteelElementParamTypeProxy paramType, String key) = 0;
};

// The proxy-to-native direction: it implements the interface by calling a library that is already
// native, so a holder of ISteelModelLibraryBase uses native and proxy-side libraries alike.
class ISteelModelLibraryNativeWrapper
    : public NativeWrapperOf<ISteelModelLibraryNativeWrapper, Native::ISteelModelLibrary, ISteelModelLibraryBase> {
  TESSARY_PROXY_CLASS("DB::Steel", ISteelModelLibraryNativeWrapper, ISteelModelLibrary)

 public:
  using NativeWrapperOf::NativeWrapperOf;
  Ref<System::IList<String>> GetKeys(SteelElementParamTypeProxy paramType, Ref<DocumentProxy> doc,
                                     Ref<KeyGuidList> arr) override;
  Ref<System::IList<int32_t>> GetIntKeys(SteelElementParamTypeProxy paramType, Ref<DocumentProxy> doc,
                                         Ref<KeyGuidList> arr) override;
  String GetParamDescription(SteelElementParamTypeProxy paramType, int32_t key) override;
  String GetParamDescription(SteelElementParamTypeProxy paramType, String key) override;
};

// The native-to-proxy direction: each override forwards a native call to the matching interface
// member. A member added to the interface needs an override here as well as a method in the
// wrapper.
class ISteelModelLibraryBridge : public BridgeOf<ISteelModelLibraryBridge, Native::ISteelModelLibrary,
                                                 ISteelModelLibraryBase, ISteelModelLibraryNativeWrapper> {
  TESSARY_BRIDGE_CLASS("DB::Steel", ISteelModelLibrary)

  using Base = ISteelModelLibraryBase;
  using ParamType = Native::SteelElementParamType::Enum;

  // __PRETTY_FUNCTION__ hands slot the full signature, which tells the two getParamDescription_
  // overloads apart where a plain function name could not. The explicit template argument gives
  // the native type that the returned list is converted to.
  Native::Arr<Native::AString> getKeys_(const ParamType& paramType, Native::ADocument* doc,
                                        Native::Arr<Native::GUIDvalue>& arr) override {
    return slot(__PRETTY_FUNCTION__).call<Native::Arr<Native::AString>>(&Base::GetKeys, paramType, doc, arr);
  }
  Native::Arr<int> getIntKeys_(const ParamType& paramType, Native::ADocument* doc,
                               Native::Arr<Native::GUIDvalue>& arr) override {
    return slot(__PRETTY_FUNCTION__).call<Native::Arr<int>>(&Base::GetIntKeys, paramType, doc, arr);
  }
  // The types in select are those of the interface member, not of this native signature, because
  // the address taken belongs to Base.
  Native::AString getParamDescription_(const ParamType& paramType, int key) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::AString>(select<SteelElementParamTypeProxy, int32_t>(&Base::GetParamDescription), paramType, key);
  }
  Native::AString getParamDescription_(const ParamType& paramType, const Native::AString& key) override {
    return slot(__PRETTY_FUNCTION__)
        .call<Native::AString>(select<SteelElementParamTypeProxy, String>(&Base::GetParamDescription), paramType, key);
  }
};

TESSARY_INTERFACE_CONVERTER(ISteelModelLibrary)

}  // namespace Norvale::Tessary::Proxy
