// The running application: the native object behind ApplicationProxy. A host makes one, and it runs
// until destroyed; at most one runs at a time.
//
//   TessaryApplication app({.hospiceSlots = 64});
//   TessaryApplication::getApplication_() == &app;
//
// The application drains its hospice on a thread of its own, every drainInterval and whenever asked.
// Destruction first stops publishing the application (waiting for every Lease to end), then drains the
// hospice and stops the thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include "tessary/native/database/model/DiscardedObjectsHospice.h"
#include "tessary/native/fundil/RuntimeClass.h"
#include "tessary/native/fundil/WeakLink.h"

namespace Norvale::Tessary::Native {

struct ApplicationSettings {
  std::size_t hospiceSlots = 1024;
  std::chrono::milliseconds drainInterval{50};
};

class TessaryApplication : public AObject, public ReferenceableClass {
  TESSARY_NATIVE_CLASS(TessaryApplication, AObject)

 public:
  explicit TessaryApplication(ApplicationSettings settings = {});
  ~TessaryApplication() override;
  TessaryApplication(const TessaryApplication&) = delete;
  TessaryApplication& operator=(const TessaryApplication&) = delete;

  // The running application, or null. The pointer stays valid while a Lease is held.
  static TessaryApplication* getApplication_() noexcept;
  DiscardedObjectsHospice& getDiscardedObjectsHospice() noexcept { return hospice_; }

  // Keeps the running application, if any, from being destroyed while held. Finalizers hold one while they
  // hand an object over.
  class Lease {
   public:
    Lease();
    TessaryApplication* application() const noexcept { return application_; }

   private:
    std::shared_lock<std::shared_mutex> lock_;
    TessaryApplication* application_;
  };

  // Asks the drain thread to free what the hospice holds now; drainHospice does it on the calling thread.
  void requestDrain();
  std::size_t drainHospice() { return hospice_.drain(); }

 private:
  void drainLoop(std::chrono::milliseconds interval);

  DiscardedObjectsHospice hospice_;
  std::mutex drainMutex_;
  std::condition_variable drainWake_;
  bool stopping_ = false;
  bool drainRequested_ = false;
  std::thread drainThread_;
};

}  // namespace Norvale::Tessary::Native
