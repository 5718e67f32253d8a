// The library's native entry routine: it joins the library to the host's module chain when the process
// loads it and leaves the chain when the process lets it go. The loader calls it; tests may too.
#pragma once

namespace Norvale::Tessary::Proxy {

enum class EntryReason : unsigned { ProcessDetach = 0, ProcessAttach = 1, ThreadAttach = 2, ThreadDetach = 3 };

// True for success. A failed attach leaves nothing attached, and the library must not be used.
bool TessaryDBAPIEntryRoutine(void* instance, EntryReason reason);
// Whether the load-time attach succeeded.
bool libraryAttached() noexcept;

}  // namespace Norvale::Tessary::Proxy
