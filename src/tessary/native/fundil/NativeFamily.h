// Native classes that add nothing to their base but their name: one line each in a family's table.
//
//   TESSARY_NATIVE_ROOT(FilterRule)                  // referenceable: proxies may refer to it weakly
//   TESSARY_NATIVE_SUBCLASS(FilterValueRule, FilterRule)
//   TESSARY_NATIVE_VALUE(SaveOptions)               // a value that proxies only ever own
//   TESSARY_NATIVE_CLONEABLE(TableCellStyle)        // a value handed out as its __cloneForAPIOnly copy
//   TESSARY_NATIVE_COPYABLE(WorksetConfiguration)   // a value handed out as its copy
//
// Every class gets its runtime class; a subclass keeps its base's constructors. Copies start without links.
#pragma once

#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

#define TESSARY_NATIVE_ROOT(Class)                                                                                  \
  class Class : public ::Norvale::Tessary::Native::AObject, public ::Norvale::Tessary::Native::ReferenceableClass { \
    TESSARY_NATIVE_CLASS(Class, ::Norvale::Tessary::Native::AObject)                                                \
  };

#define TESSARY_NATIVE_SUBCLASS(Class, Base) \
  class Class : public Base {                \
    TESSARY_NATIVE_CLASS(Class, Base)        \
                                             \
   public:                                   \
    using Base::Base;                        \
  };

#define TESSARY_NATIVE_VALUE(Class)                                  \
  class Class : public ::Norvale::Tessary::Native::AObject {         \
    TESSARY_NATIVE_CLASS(Class, ::Norvale::Tessary::Native::AObject) \
  };

#define TESSARY_NATIVE_CLONEABLE(Class)                              \
  class Class : public ::Norvale::Tessary::Native::AObject {         \
    TESSARY_NATIVE_CLASS(Class, ::Norvale::Tessary::Native::AObject) \
                                                                     \
   public:                                                           \
    Class* __cloneForAPIOnly() const { return new Class(*this); }    \
  };

#define TESSARY_NATIVE_COPYABLE(Class)                               \
  class Class : public ::Norvale::Tessary::Native::AObject {         \
    TESSARY_NATIVE_CLASS(Class, ::Norvale::Tessary::Native::AObject) \
                                                                     \
   public:                                                           \
    Class* copy() const { return new Class(*this); }                 \
  };
