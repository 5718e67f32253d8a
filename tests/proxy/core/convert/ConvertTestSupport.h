// What the conversion tests share: descriptors of each option, and catching an exception to look at it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "proxy/Caught.h"
#include "tessary/proxy/core/convert/InternalAPITypeConverter.h"
#include "tessary/proxy/foundation/ExceptionProxies.h"

namespace ConvertTests {

namespace P = Norvale::Tessary::Proxy;

// The descriptor a member builds for its argument "arg".
inline const P::Descriptor kForbidden(P::at("Members.cpp", 10, "Norvale::Tessary::Proxy::DB::WidgetProxy::Attach"),
                                      "arg", P::ManagedProxyToNativeOption::NullForbidden);
inline const P::Descriptor kAllowed(P::at("Members.cpp", 20, "Norvale::Tessary::Proxy::DB::WidgetProxy::Attach"), "arg",
                                    P::ManagedProxyToNativeOption::NullAllowed);

// An ArgumentNullExceptionProxy raised for kForbidden by the converter at file:line named name.
inline void expectNullRefused(const std::function<void()>& convert, const std::string& file, int line,
                              const std::string& name) {
  auto e = caught<P::ArgumentNullExceptionProxy>(convert);
  EXPECT_EQ(e.get_FunctionId().get_File(), file.c_str());
  EXPECT_EQ(e.get_FunctionId().get_Line(), line) << name;
  EXPECT_EQ(e.get_FunctionId().get_Name(), name.c_str());
  EXPECT_EQ(e.get_ParamName(), "arg");
  EXPECT_EQ(e.get_Message(), kForbidden.ToString());
}

}  // namespace ConvertTests
