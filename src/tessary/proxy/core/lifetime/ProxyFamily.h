// Proxy classes with no members of their own: one line each in a family's table, with the converter forms
// of the class at the end of the line.
//
//   TESSARY_WEAK_OR_OWNED_PROXY(FilterRuleProxy, FilterRule, "DB", OwnerThroughCreator)
//   TESSARY_OWNED_ONLY_PROXY(SaveOptionsProxy, SaveOptions, "DB")             // managed-to-native only
//   TESSARY_DERIVED_PROXY(ViewProxy, DBView, ElementProxy, "DB", Registry)
//
// Each line pastes the class (its shape, TESSARY_PROXY_CLASS and its shape's constructors) and its converter,
// API<Native>ProxyTypeConverter. Such a class has lifetime and identity and nothing else; a class that grows
// members leaves the table for files of its own. Registrations stand in the family's .cpp (Registration.h).
// The lines are written inside namespace Norvale::Tessary::Proxy.
#pragma once

#include "tessary/proxy/core/convert/ObjectConverter.h"
#include "tessary/proxy/core/lifetime/ProxyObject.h"

#define TESSARY_FAMILY_CONVERTER(Class, NativeName, ...)                                                        \
  struct API##NativeName##ProxyTypeConverter                                                                    \
      : ::Norvale::Tessary::Proxy::ObjectConverter<Class, ::Norvale::Tessary::Native::NativeName __VA_OPT__(, ) \
                                                              __VA_ARGS__> {};                                  \
  TESSARY_CONVERTER(NativeName, API##NativeName##ProxyTypeConverter)

#define TESSARY_WEAK_OR_OWNED_PROXY(Class, NativeName, ns, ...)                                                     \
  class Class : public ::Norvale::Tessary::Proxy::WeakOrOwnedProxy<Class, ::Norvale::Tessary::Native::NativeName> { \
    TESSARY_PROXY_CLASS(ns, Class, NativeName)                                                                      \
                                                                                                                    \
   public:                                                                                                          \
    using WeakOrOwnedProxy::WeakOrOwnedProxy;                                                                       \
  };                                                                                                                \
  TESSARY_FAMILY_CONVERTER(Class, NativeName __VA_OPT__(, ) __VA_ARGS__)

#define TESSARY_OWNED_ONLY_PROXY(Class, NativeName, ns, ...)                                                      \
  class Class : public ::Norvale::Tessary::Proxy::OwnedOnlyProxy<Class, ::Norvale::Tessary::Native::NativeName> { \
    TESSARY_PROXY_CLASS(ns, Class, NativeName)                                                                    \
                                                                                                                  \
   public:                                                                                                        \
    using OwnedOnlyProxy::OwnedOnlyProxy;                                                                         \
  };                                                                                                              \
  TESSARY_FAMILY_CONVERTER(Class, NativeName __VA_OPT__(, ) __VA_ARGS__)

#define TESSARY_DERIVED_PROXY(Class, NativeName, Parent, ns, ...)                                               \
  class Class                                                                                                   \
      : public ::Norvale::Tessary::Proxy::DerivedProxy<Class, ::Norvale::Tessary::Native::NativeName, Parent> { \
    TESSARY_PROXY_CLASS(ns, Class, NativeName)                                                                  \
                                                                                                                \
   public:                                                                                                      \
    using DerivedProxy::DerivedProxy;                                                                           \
  };                                                                                                            \
  TESSARY_FAMILY_CONVERTER(Class, NativeName __VA_OPT__(, ) __VA_ARGS__)
