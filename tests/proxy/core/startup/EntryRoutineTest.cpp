#include <gtest/gtest.h>

#include "tessary/native/fundil/ExtensionModule.h"
#include "tessary/proxy/core/startup/EntryRoutine.h"

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using P::EntryReason;

namespace {
int instance;  // the module handle the loader would pass
}

TEST(EntryRoutine, TheLibraryJoinedTheChainWhenItWasLoaded) {
  EXPECT_TRUE(P::libraryAttached());
  EXPECT_GE(N::attachedLibraryCount(), 1u);
}

TEST(EntryRoutine, DetachLeavesAndAttachRejoinsUnlessRefused) {
  N::AFX_EXTENSION_MODULE neighbour;  // another library in the host's chain
  ASSERT_TRUE(N::AfxInitExtensionModule(neighbour, nullptr));
  new N::CDynLinkLibrary(neighbour);
  const std::size_t attached = N::attachedLibraryCount();
  for (EntryReason thread : {EntryReason::ThreadAttach, EntryReason::ThreadDetach}) {
    EXPECT_TRUE(P::TessaryDBAPIEntryRoutine(&instance, thread));
    EXPECT_EQ(N::attachedLibraryCount(), attached) << "thread reasons do nothing";
  }

  EXPECT_TRUE(P::TessaryDBAPIEntryRoutine(&instance, EntryReason::ProcessDetach));
  EXPECT_EQ(N::attachedLibraryCount(), attached - 1) << "this module leaves, and only this one";
  EXPECT_TRUE(N::isAttached(neighbour));

  N::refuseNextExtensionModule();
  EXPECT_FALSE(P::TessaryDBAPIEntryRoutine(&instance, EntryReason::ProcessAttach));
  EXPECT_EQ(N::attachedLibraryCount(), attached - 1) << "a refused attach leaves nothing attached";

  EXPECT_TRUE(P::TessaryDBAPIEntryRoutine(&instance, EntryReason::ProcessAttach));
  EXPECT_EQ(N::attachedLibraryCount(), attached) << "back in the chain, as the loader left it";
  N::AfxTermExtensionModule(neighbour);
}
