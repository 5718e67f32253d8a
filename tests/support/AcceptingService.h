// A single-server service that takes every server and reports every run as done: for the tests and the walk
// parts whose subject is the servers, not the service.
#pragma once

#include <utility>

#include "tessary/proxy/services/APIISingleServerServiceProxy.h"

namespace Support {

// Answers the service callbacks with fixed values, whatever it is passed. The constructor sets the
// identity, the getters hand it back, and the other overrides ignore their arguments and keep no
// record. No call depends on an earlier one, so they may come in any order.
class AcceptingService : public Norvale::Tessary::Proxy::ISingleServerServiceBase {
 public:
  using IdProxy = Norvale::Tessary::Proxy::ExternalServiceIdProxy;
  using DocumentProxy = Norvale::Tessary::Proxy::DocumentProxy;
  using GuidList = Norvale::Tessary::Proxy::GuidList;

  // The id proxy is created once here, so repeated GetServiceId calls return the same reference
  // unless the public field is reassigned. Inside the initializer, std::move(name) refers to the
  // parameter, which hides the field.
  AcceptingService(System::Guid serviceId, System::String name)
      : id(System::gcnew<IdProxy>(serviceId)), name(std::move(name)) {}
  System::Ref<IdProxy> GetServiceId() override { return id; }
  System::String GetName() override { return name; }
  System::String GetVendorId() override { return "ACME"; }
  // The string is built from nullptr rather than from text, so code that reads the description has
  // to cope with that.
  System::String GetDescription() override { return nullptr; }
  bool IsValidServer(System::Ref<Norvale::Tessary::Proxy::IExternalServerBase>) override { return true; }
  bool Execute(System::Ref<Norvale::Tessary::Proxy::IExternalServerBase>, System::Ref<DocumentProxy>,
               System::Ref<Norvale::Tessary::Proxy::IExternalDataBase>) override {
    // The document and the data argument stay untouched, so neither shows that a run took place.
    return true;
  }
  Norvale::Tessary::Proxy::DisparityResponseProxy OnServersDisparity(System::Ref<DocumentProxy>,
                                                                     System::Ref<GuidList>) override {
    // The answer is the same for any list of ids, including an empty one.
    return Norvale::Tessary::Proxy::DisparityResponseProxy::ApplyDefaults;
  }
  void OnServersChanged(System::Ref<DocumentProxy>, Norvale::Tessary::Proxy::ServerChangeCauseProxy,
                        System::Ref<GuidList>) override {}

  System::Ref<IdProxy> id;
  System::String name;
};

}  // namespace Support
