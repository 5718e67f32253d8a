// A running application with one project document and one family document, for the model proxy tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "proxy/Caught.h"
#include "tessary/native/database/model/FamilyItems.h"
#include "tessary/native/database/model/TessaryApplication.h"
#include "tessary/native/database/model/Transaction.h"
#include "tessary/proxy/model/APIDocumentProxy.h"
#include "tessary/runtime/Object.h"

namespace ModelTests {

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using ::caught;
using System::gcnew;
using System::Ref;
using System::String;

class ModelTest : public ::testing::Test {
 protected:
  ModelTest() {
    project = app.createDocument(N::AString(L"Project"));
    family = app.newFamilyDocument(N::AString(L"/templates/Generic.ftmpl"));
  }
  // Runs body inside a committed transaction of the document.
  void inTransaction(N::ADocument* document, const std::function<void()>& body) {
    N::Transaction transaction(document, N::AString(L"Test"));
    transaction.start();
    body();
    transaction.commit();
  }
  Ref<P::DocumentProxy> proxyOf(N::ADocument* document) { return P::documentProxyOf(document); }

  N::TessaryApplication app{{.hospiceSlots = 16}};
  N::ADocument* project;
  N::ADocument* family;
};

}  // namespace ModelTests
