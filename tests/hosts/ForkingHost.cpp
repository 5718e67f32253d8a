// A host that forks while other threads work the library: converting ids, making and dropping owning proxies
// (which go to the finalizer thread and the hospice), and, on one of them, raising an event that the add-in
// handles. Each
// child uses the library on its own (it converts, drops finalizable objects and waits for their finalizers,
// and runs the add-in's updater) and exits 0. The parent reaps each child and fails if one exits otherwise or
// doesn't exit in time, as a child that inherited a held lock never would.
//
//   forking_host [forks]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "hosts/Scene.h"
#include "proxy/Widgets.h"
#include "tessary/native/fundil/containers/Arr.h"
#include "tessary/proxy/values/APIValueProxies.h"

namespace {

namespace N = Norvale::Tessary::Native;
namespace P = Norvale::Tessary::Proxy;
using System::Ref;

constexpr auto kChildTimeLimit = std::chrono::seconds(20);

// Finalizable, and counts its finalizations.
class Tracked : public System::Object {
 public:
  static inline std::atomic<int> finalized{0};
  Tracked() { registerForFinalize(); }

 protected:
  void Finalize() override { ++finalized; }
};

// Ids there and back through the converters, which take the registries' locks.
bool convertIds(int count) {
  N::Arr<N::ElementId> ids;
  for (int i = 0; i < count; ++i) ids.appendOne(N::ElementId(i), 2);
  Ref<System::IList<Ref<P::ElementIdProxy>>> list;
  P::InternalAPITypeConverter::NativeToManaged(ids, list);
  const P::Descriptor descriptor(P::FunctionId{__FILE__, __LINE__, nullptr, "convertIds"}, "ids",
                                 P::ManagedProxyToNativeOption::NullForbidden);
  N::Arr<N::ElementId> back;
  P::InternalAPITypeConverter::ManagedToNative(list, back, &descriptor);
  return back.size() == count && (count == 0 || back[count - 1] == N::ElementId(count - 1));
}

void dropOwningProxies(int count) {
  for (int i = 0; i < count; ++i) P::WidgetProxy::make(i);
  for (int i = 0; i < count; ++i) System::gcnew<Tracked>();
}

// What a child does with the library; returns its exit status.
int child(Hosts::Scene& scene) {
  const int finalizedBefore = Tracked::finalized.load();
  for (int i = 0; i < 100; ++i) System::gcnew<Tracked>();
  System::GC::WaitForPendingFinalizers();
  if (Tracked::finalized.load() - finalizedBefore < 100) {
    std::fprintf(stderr, "child: %d of 100 finalized\n", Tracked::finalized.load() - finalizedBefore);
    return 1;
  }
  dropOwningProxies(50);
  System::GC::WaitForPendingFinalizers();
  scene.application().drainHospice();
  if (!convertIds(500)) {
    std::fputs("child: ids came back wrong\n", stderr);
    return 1;
  }
  if (const int seen = scene.commitWalls(2); seen != 2) {
    std::fprintf(stderr, "child: the updater saw %d of 2 walls\n", seen);
    return 1;
  }
  return 0;
}

// Waits for the child within the time limit; kills it past that.
bool reaped(pid_t pid, int fork) {
  const auto deadline = std::chrono::steady_clock::now() + kChildTimeLimit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      std::fprintf(stderr, "child %d hung\n", fork);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  std::fprintf(stderr, "child %d ended with status %d\n", fork, status);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int forks = argc > 1 ? std::atoi(argv[1]) : 60;
  Hosts::Scene scene;
  std::atomic<bool> stop{false};
  std::atomic<bool> workersOk{true};
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([&, raises = w == 0] {
      while (!stop.load(std::memory_order_relaxed)) {
        if (!convertIds(64)) workersOk = false;
        dropOwningProxies(16);
        if (raises) scene.raiseSaving();
        // Keeps the finalizer's backlog, which a child inherits and must work off, to what one round drops.
        System::GC::WaitForPendingFinalizers();
      }
    });

  int failed = 0;
  for (int f = 0; f < forks; ++f) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // let the workers get into the thick of it
    const pid_t pid = fork();
    if (pid < 0) {
      std::perror("fork");
      ++failed;
      break;
    }
    if (pid == 0) _exit(child(scene));  // no static destructors: the parent's other threads aren't here
    if (!reaped(pid, f)) ++failed;
  }
  stop = true;
  for (std::thread& worker : workers) worker.join();
  System::GC::WaitForPendingFinalizers();
  scene.application().drainHospice();
  if (!workersOk) std::fputs("a worker's ids came back wrong\n", stderr);
  if (scene.savingsSeen() == 0) std::fputs("the add-in's saving handler never ran\n", stderr);
  const bool ok = failed == 0 && workersOk && scene.savingsSeen() > 0;
  std::printf("%d passed, %d failed\n", forks - failed, failed);
  return ok ? 0 : 1;
}
